// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestBench.h"

namespace {

// Position of an entry in the log, or -1.
long IndexIn(const std::vector<std::string>& log, const std::string& entry) {
    const auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : it - log.begin();
}

TEST(VesselSteps, HundredMillilitresFromBeakerToBeakerIn200Ticks) {
    TestVessel source(VesselKind::Beaker), beaker(VesselKind::Beaker);
    Fill(source, ContentCode::Water, 100);
    ASSERT_TRUE(StartPour(beaker, source));
    EXPECT_EQ(source.model.Mode(), PourMode::OutLiquid);
    Ticks(beaker, 199);
    // Exactly one step left counts as running out: this tick moves it and ends the pour.
    EXPECT_EQ(source.model.LiquidVolume(), 0.5L);
    EXPECT_TRUE(beaker.host.partner.IsSet());
    beaker.model.PourTick();
    EXPECT_FALSE(beaker.host.partner.IsSet());
    EXPECT_EQ(beaker.model.Volume(), 100);
    EXPECT_EQ(beaker.model.Mass(), 200);
    EXPECT_EQ(beaker.model.Density(), 1);
    EXPECT_EQ(source.model.Volume(), 0);
    EXPECT_EQ(source.model.Mass(), 100);
    EXPECT_EQ(source.model.Matterial().Code, ContentCode::Empty);
    EXPECT_EQ(source.model.Matterial().Phase, MatterPhase::None);
    EXPECT_FALSE(source.model.ShowHint());
    EXPECT_EQ(source.model.Hint(), "Νερό");
    EXPECT_EQ(source.model.Mode(), PourMode::None);
}

TEST(VesselSteps, WaterWithEthanolKeepsItsConcentrationInAnEmptyBeaker) {
    TestVessel source(VesselKind::Beaker), beaker(VesselKind::Beaker);
    Fill(source, ContentCode::WaterEthanol, 60, 20);
    ASSERT_TRUE(StartPour(beaker, source));
    for (int tick = 1; tick <= 50; ++tick) {
        beaker.model.PourTick();
        ASSERT_NEAR(beaker.model.EthanolVolume(), tick / 6.0L, 1e-12);
        ASSERT_NEAR(beaker.model.Concentration(), 100 / 3.0L, 1e-12);
    }
    EXPECT_EQ(PourToEnd(beaker), 70);
    EXPECT_NEAR(beaker.model.EthanolVolume(), 20, 1e-12);
    EXPECT_NEAR(beaker.model.Mass(), 100 + 40 + 20 * 0.79L, 1e-12);
    EXPECT_EQ(source.model.EthanolVolume(), 0);
}

// Salt water with undissolved salt: the liquid goes first with its dissolved salt, then the
// source turns into salt and goes on pouring 0.2 ml of solid a tick with the solid sound.
TEST(VesselSteps, SaltWaterWithUndissolvedSaltTurnsIntoASolidPour) {
    TestVessel source(VesselKind::Beaker), beaker(VesselKind::Beaker);
    Fill(source, ContentCode::WaterSalt, 50, 0, 5, 2);
    ASSERT_TRUE(StartPour(beaker, source));
    EXPECT_EQ(beaker.model.Mode(), PourMode::InMixture);
    EXPECT_EQ(source.model.Mode(), PourMode::OutMixture);
    Ticks(beaker, 99);
    EXPECT_NEAR(beaker.model.SolidAdded(), 99 * 0.03L, 1e-12);
    beaker.host.log.clear();
    beaker.model.PourTick();

    EXPECT_TRUE(beaker.host.partner.IsSet());
    EXPECT_EQ(source.model.Matterial().Code, ContentCode::Salt);
    EXPECT_EQ(source.model.Matterial().Phase, MatterPhase::Solid);
    EXPECT_EQ(source.model.Hint(), "Αλάτι");
    EXPECT_EQ(source.model.Mode(), PourMode::OutSolid);
    EXPECT_EQ(source.model.Volume(), 2);
    EXPECT_EQ(source.model.SolidAdded(), 2);
    EXPECT_NEAR(beaker.model.SolidAdded(), 3, 1e-12);
    EXPECT_EQ(beaker.model.Mode(), PourMode::InMixture);
    const long liquid = IndexIn(beaker.host.log, "sound:pourliq.wav");
    const long solid = IndexIn(beaker.host.log, "sound:poursol.wav");
    EXPECT_GE(liquid, 0);
    EXPECT_GT(solid, liquid) << "the solid sound is the one left playing";

    source.host.log.clear();
    const int solidTicks = PourToEnd(beaker);
    EXPECT_GE(solidTicks, 10);
    EXPECT_LE(solidTicks, 11);
    EXPECT_NEAR(beaker.model.SolidAdded(), 5, 1e-12);
    EXPECT_EQ(beaker.model.SolidVolume(), 0) << "50 ml of water hold all 10.8 g";
    EXPECT_NEAR(beaker.model.Volume(), 50, 1e-12);
    EXPECT_NEAR(beaker.model.Mass(), 160.8L, 1e-12);
    EXPECT_NEAR(beaker.model.Concentration(), 21.6L, 1e-12);
    EXPECT_EQ(source.model.Matterial().Code, ContentCode::Empty);
    EXPECT_EQ(source.model.Mass(), 100);
    EXPECT_EQ(source.model.Volume(), 0);
}

struct FillingCase {
    const char* name;
    ContentCode code;
    Real ethanol, solidAdded;
    Real ethanolGain, solidGain;
};

// The beaker has room for 0.25 ml: only that much liquid and mass move, and with them only their
// share of the ethanol and the dissolved solid.
TEST(VesselSteps, AFillingBeakerTakesTheSharesOfTheLiquidItTakes) {
    const FillingCase cases[] = {
        {"salt water", ContentCode::WaterSalt, 0, 2, 0, 0.025L},
        {"water and ethanol", ContentCode::WaterEthanol, 10, 0, 0.125L, 0},
    };
    for (const FillingCase& c : cases) {
        TestVessel source(VesselKind::Beaker), beaker(VesselKind::Beaker);
        Fill(source, c.code, 20, c.ethanol, c.solidAdded);
        Fill(beaker, ContentCode::Water, 249.75L);
        ASSERT_TRUE(StartPour(beaker, source)) << c.name;
        const Real density = source.model.Density(), mass = beaker.model.Mass();
        beaker.model.PourTick();
        EXPECT_FALSE(beaker.host.partner.IsSet()) << c.name;
        EXPECT_EQ(beaker.model.Volume(), 250) << c.name;
        EXPECT_EQ(beaker.model.LiquidVolume(), 250) << c.name;
        EXPECT_NEAR(beaker.model.Mass() - mass, 0.25L * density, 1e-12) << c.name;
        EXPECT_NEAR(beaker.model.EthanolVolume(), c.ethanolGain, 1e-12) << c.name;
        EXPECT_NEAR(beaker.model.SolidAdded(), c.solidGain, 1e-12) << c.name;
        EXPECT_EQ(source.model.LiquidVolume(), 19.75L) << c.name;
        EXPECT_NEAR(source.model.EthanolVolume(), c.ethanol - c.ethanolGain, 1e-12) << c.name;
    }
}

// The last liquid fits the room left: it fills the beaker, and the solid left behind follows as
// a solid pour, which finds the beaker full and ends.
TEST(VesselSteps, ALastDropThatFillsTheBeakerTurnsToSolid) {
    TestVessel source(VesselKind::Beaker), beaker(VesselKind::Beaker);
    Fill(source, ContentCode::EthanolSugar, 0.25L, 0.25L, 2, 2);
    Fill(beaker, ContentCode::Ethanol, 249.75L, 249.75L);
    ASSERT_TRUE(StartPour(beaker, source));
    beaker.model.PourTick();
    EXPECT_TRUE(beaker.host.partner.IsSet());
    EXPECT_EQ(beaker.model.Volume(), 250);
    EXPECT_EQ(beaker.model.LiquidVolume(), 250);
    EXPECT_EQ(beaker.model.EthanolVolume(), 250);
    EXPECT_EQ(beaker.model.SolidAdded(), 0);
    EXPECT_EQ(source.model.Matterial().Code, ContentCode::Sugar);
    EXPECT_EQ(source.model.Hint(), "Ζάχαρη");
    EXPECT_EQ(source.model.Mode(), PourMode::OutSolid);
    EXPECT_EQ(beaker.host.log.back(), "balance");
    EXPECT_GE(IndexIn(beaker.host.log, "sound:poursol.wav"), 0);

    EXPECT_EQ(PourToEnd(beaker), 1);  // no room for solid
    EXPECT_EQ(beaker.model.Volume(), 250);
    EXPECT_EQ(beaker.model.SolidAdded(), 0);
    EXPECT_EQ(source.model.Volume(), 2);
    EXPECT_EQ(source.model.Matterial().Code, ContentCode::Sugar);
}

// The mass comes in before the solid is set, so the density is that of the liquid after every
// step, even over a little ethanol, where the other order would make it negative.
TEST(VesselSteps, SolidPourFromABeakerKeepsTheDensityOfTheLiquid) {
    struct Case {
        const char* name;
        Real ethanol, sugar;
        int ticks;  // at most: 0.2 is not exact in binary, so a last speck may need one more
    };
    const Case cases[] = {{"10 ml of ethanol", 10, 1, 6}, {"half a millilitre", 0.5L, 0.6L, 4}};
    for (const Case& c : cases) {
        TestVessel source(VesselKind::Beaker), beaker(VesselKind::Beaker);
        Fill(source, ContentCode::Sugar, 0, 0, c.sugar, c.sugar);
        Fill(beaker, ContentCode::Ethanol, c.ethanol, c.ethanol);
        ASSERT_TRUE(StartPour(beaker, source)) << c.name;
        ASSERT_EQ(beaker.model.Matterial().Code, ContentCode::EthanolSugar) << c.name;
        const VesselModel& m = beaker.model;
        for (int tick = 1; beaker.host.partner.IsSet(); ++tick) {
            ASSERT_LE(tick, c.ticks) << c.name;
            beaker.model.PourTick();
            EXPECT_EQ(source.model.SolidAdded(), source.model.SolidVolume()) << c.name;
            EXPECT_NEAR(source.model.Mass(), 100 + source.model.Volume() * 1.58L, 1e-12) << c.name;
            EXPECT_NEAR(m.Density(), 0.79L, 1e-12) << c.name << ", tick " << tick;
        }
        EXPECT_NEAR(m.Volume(), c.ethanol + c.sugar, 1e-12) << c.name;
        EXPECT_NEAR(m.Mass(), 100 + c.ethanol * 0.79L + c.sugar * 1.58L, 1e-12) << c.name;
        EXPECT_EQ(source.model.Mass(), 100) << c.name;
        EXPECT_EQ(source.model.Matterial().Code, ContentCode::Empty) << c.name;
    }
}

TEST(VesselSteps, ACylinderPoursIntoABeakerUntilEmpty) {
    TestVessel cylinder(VesselKind::Cylinder), beaker(VesselKind::Beaker);
    Fill(cylinder, ContentCode::WaterSalt, 10, 0, 1);
    Fill(beaker, ContentCode::Water, 10);
    ASSERT_TRUE(StartPour(beaker, cylinder));
    EXPECT_EQ(cylinder.model.Mode(), PourMode::OutLiquid);
    EXPECT_EQ(PourToEnd(beaker), 20);
    EXPECT_EQ(beaker.model.LiquidVolume(), 20);
    EXPECT_NEAR(beaker.model.SolidAdded(), 1, 1e-12);
    EXPECT_NEAR(beaker.model.Concentration(), 2.16L * 100 / 20, 1e-12);
    EXPECT_EQ(cylinder.model.Matterial().Code, ContentCode::Empty);
    EXPECT_EQ(cylinder.model.SolidAdded(), 0);
}

}  // namespace
