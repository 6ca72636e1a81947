// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "TestBench.h"

namespace {

// Steps a measuring cylinder through pour ticks and compares its volume, mass, density and
// concentration, and what the source keeps, with figures worked out by hand. Apart from the last
// test, which sets partner and mode directly, the vessels are filled first and StartPour then
// opens the pour. A full tick moves 0.5 ml, so tick counts follow from volumes: 50 ml take 100
// ticks. When the source or the room holds less than that, the tick moves what it can and closes
// the pour in the same call. The host's partner tells whether the pour is still open, and its log
// holds the effects of the ticks.
struct FullBottleCase {
    ItemKind bottle;
    Real mass, ethanol, concentration, density;
};

// 200 full steps fill the cylinder; the 201st finds no room, moves nothing and ends the pour.
TEST(CylinderSteps, AFullBottleFillsAnEmptyCylinder) {
    // The masses include 100 g for the empty vessel: 100 ml of water give 200, 100 ml of ethanol
    // at 0.79 give 179.
    const FullBottleCase cases[] = {
        {ItemKind::WaterBottle, 200, 0, 0, 1.0L},
        {ItemKind::EthanolBottle, 179, 100, 100, 0.79L},
    };
    for (const FullBottleCase& c : cases) {
        TestVessel cylinder(VesselKind::Cylinder);
        TestContainer bottle(c.bottle);
        ASSERT_TRUE(StartPour(cylinder, bottle));
        Ticks(cylinder, 200);
        EXPECT_EQ(cylinder.model.Volume(), 100);
        EXPECT_EQ(cylinder.model.LiquidVolume(), 100);
        EXPECT_TRUE(cylinder.host.partner.IsSet());
        // The log is emptied so that the count of draws below covers the 201st tick alone.
        cylinder.host.log.clear();
        cylinder.model.PourTick();
        EXPECT_FALSE(cylinder.host.partner.IsSet());
        EXPECT_EQ(cylinder.host.Count("draw"), 0) << "nothing moved";
        EXPECT_EQ(bottle.model.Amount(), 150);
        EXPECT_NEAR(cylinder.model.Mass(), c.mass, 1e-12);
        EXPECT_EQ(cylinder.model.EthanolVolume(), c.ethanol);
        EXPECT_EQ(cylinder.model.Concentration(), c.concentration);
        EXPECT_EQ(cylinder.model.Density(), c.density);
    }
}

// 60 ml of water leave room for 40 ml, which is 80 ticks. The cylinder is then full but the pour
// is still open, so PourToEnd needs one more tick to close it.
TEST(CylinderSteps, EthanolOntoSixtyMillilitresOfWaterStopsAtHundred) {
    TestVessel cylinder(VesselKind::Cylinder);
    Fill(cylinder, ContentCode::Water, 60);
    TestContainer ethanol(ItemKind::EthanolBottle);
    ASSERT_TRUE(StartPour(cylinder, ethanol));
    EXPECT_EQ(cylinder.model.Matterial().Code, ContentCode::WaterEthanol);
    Ticks(cylinder, 80);
    // The liquid is set before the tick's mass: the density is one step behind.
    const VesselModel& m = cylinder.model;
    // 0.395 g is the mass of the last 0.5 ml of ethanol. The mass is 191.6 by now, so the density
    // reads (191.6 - 0.395 - 100) / 100 = 0.91205, while the finished step would give 0.916.
    EXPECT_NEAR(m.Density(), (m.Mass() - 0.395L - 100) / m.LiquidVolume(), 1e-15);
    EXPECT_EQ(PourToEnd(cylinder), 1);
    EXPECT_EQ(m.Volume(), 100);
    EXPECT_EQ(m.EthanolVolume(), 40);
    EXPECT_EQ(m.Concentration(), 40);
    EXPECT_EQ(ethanol.model.Amount(), 210);
}

// One tick with a short source or a nearly full cylinder: amount is what the water bottle holds
// before it, the last three fields are what must be found after it.
struct BottleCase {
    const char* name;
    Real before, amount;
    Real volume, liquid, amountAfter;
};

TEST(CylinderSteps, BottleStepCases) {
    // The tick moves the smallest of 0.5 ml, the bottle's amount and the room. In the last row
    // that is the room: 0.375 ml are offered, 0.25 ml go over and 0.125 ml stay in the bottle.
    const BottleCase cases[] = {
        {"B: the bottle runs out", 50, 0.25L, 50.25L, 50.25L, 0},
        {"C: the cylinder fills", 99.75L, 10, 100, 100, 9.75L},
        {"the rest fits in the room", 99.75L, 0.125L, 99.875L, 99.875L, 0},
        {"the rest is more than the room", 99.75L, 0.375L, 100, 100, 0.125L},
    };
    for (const BottleCase& c : cases) {
        TestVessel cylinder(VesselKind::Cylinder);
        Fill(cylinder, ContentCode::WaterEthanol, c.before, 10);
        TestContainer water(ItemKind::WaterBottle, c.amount);
        ASSERT_TRUE(StartPour(cylinder, water));
        // Read before the tick, so that the difference below is what this one step added.
        const Real mass = cylinder.model.Mass();
        cylinder.model.PourTick();
        EXPECT_FALSE(cylinder.host.partner.IsSet()) << c.name;
        EXPECT_EQ(cylinder.model.Volume(), c.volume) << c.name;
        EXPECT_EQ(cylinder.model.LiquidVolume(), c.liquid) << c.name;
        EXPECT_EQ(water.model.Amount(), c.amountAfter) << c.name;
        const Real moved = c.liquid - c.before;
        // Only water is poured, at 1 g per ml, so the mass gained equals the volume moved.
        EXPECT_NEAR(cylinder.model.Mass() - mass, moved, 1e-15) << c.name;
        const VesselModel& m = cylinder.model;
        EXPECT_NEAR(m.Density(), (m.Mass() - moved - 100) / m.LiquidVolume(), 1e-15) << c.name;
    }
}

// The liquid goes over with its dissolved salt; the undissolved salt stays in the beaker, which
// goes home holding it alone.
TEST(CylinderSteps, SaltWaterFromABeakerLeavesTheUndissolvedSaltBehind) {
    // Of the 5 ml of salt added, 2 ml lie undissolved, so 3 ml are in solution. Spread over 50 ml
    // of liquid, that is 0.03 ml of salt with each tick of 0.5 ml.
    TestVessel beaker(VesselKind::Beaker), cylinder(VesselKind::Cylinder);
    Fill(beaker, ContentCode::WaterSalt, 50, 0, 5, 2);
    ASSERT_TRUE(StartPour(cylinder, beaker));
    EXPECT_EQ(cylinder.model.Matterial().Phase, MatterPhase::LiquidSolid);
    EXPECT_EQ(beaker.model.Mode(), PourMode::OutMixture);
    Ticks(cylinder, 99);
    EXPECT_NEAR(cylinder.model.SolidAdded(), 99 * 0.03L, 1e-12);
    EXPECT_TRUE(cylinder.host.partner.IsSet());
    cylinder.host.log.clear();
    // The 100th tick brings the last 0.5 ml and closes the pour itself; a pour that ends with an
    // exactly full cylinder needs one tick more.
    cylinder.model.PourTick();
    EXPECT_FALSE(cylinder.host.partner.IsSet());
    EXPECT_EQ(cylinder.host.Count("sound:poursol.wav"), 0);
    EXPECT_EQ(cylinder.model.Volume(), 50);
    EXPECT_EQ(cylinder.model.LiquidVolume(), 50);
    EXPECT_NEAR(cylinder.model.SolidAdded(), 3, 1e-12);
    EXPECT_NEAR(cylinder.model.Concentration(), 3 * 2.16L * 100 / 50, 1e-12);
    EXPECT_NEAR(cylinder.model.Mass(), 100 + 50 + 3 * 2.16L, 1e-12);
    EXPECT_EQ(beaker.model.Matterial().Code, ContentCode::Salt);
    EXPECT_EQ(beaker.model.Matterial().Phase, MatterPhase::Solid);
    EXPECT_EQ(beaker.model.Hint(), "Αλάτι");
    EXPECT_EQ(beaker.model.Volume(), 2);
    EXPECT_EQ(beaker.model.SolidAdded(), 2);
    EXPECT_NEAR(beaker.model.Mass(), 100 + 2 * 2.16L, 1e-12);
    EXPECT_EQ(beaker.model.Mode(), PourMode::None);
}

// Only the room's worth of liquid moves, and with it only that much of its dissolved salt.
TEST(CylinderSteps, AFillingCylinderTakesTheSharesOfTheLiquidItTakes) {
    // The room is 0.25 ml. With 2 ml of salt in 20 ml of liquid, 0.025 ml of salt goes along and
    // 1.975 ml stays.
    TestVessel beaker(VesselKind::Beaker), cylinder(VesselKind::Cylinder);
    Fill(beaker, ContentCode::WaterSalt, 20, 0, 2);
    Fill(cylinder, ContentCode::Water, 99.75L);
    ASSERT_TRUE(StartPour(cylinder, beaker));
    cylinder.model.PourTick();
    EXPECT_FALSE(cylinder.host.partner.IsSet());
    EXPECT_EQ(cylinder.model.Volume(), 100);
    EXPECT_EQ(cylinder.model.LiquidVolume(), 100);
    EXPECT_NEAR(cylinder.model.SolidAdded(), 0.025L, 1e-15);
    EXPECT_EQ(beaker.model.LiquidVolume(), 19.75L);
    EXPECT_NEAR(beaker.model.SolidAdded(), 1.975L, 1e-15);
}

struct LastDropCase {
    const char* name;
    Real liquid;  // left over the sugar in the beaker
    Real beakerLiquidAfter;
    ContentCode beakerCodeAfter;
};

// The beaker's last liquid over undissolved sugar, into a cylinder with 0.25 ml of room: what
// fits comes over and fills the cylinder; liquid that does not fit stays with the sugar.
TEST(CylinderSteps, TheLastDropsOverSugarFillTheCylinderAndEndThePour) {
    const LastDropCase cases[] = {
        {"as much as the room", 0.25L, 0, ContentCode::Sugar},
        {"more than the room", 0.375L, 0.125L, ContentCode::WaterSugar},
    };
    for (const LastDropCase& c : cases) {
        TestVessel beaker(VesselKind::Beaker), cylinder(VesselKind::Cylinder);
        // 3 ml of sugar added less 2 ml undissolved leave 1 ml in solution. The share that moves
        // is 0.25 / liquid: all of it from 0.25 ml, two thirds of it from 0.375 ml.
        Fill(beaker, ContentCode::WaterSugar, c.liquid, 0, 3, 2);
        Fill(cylinder, ContentCode::Water, 99.75L);
        ASSERT_TRUE(StartPour(cylinder, beaker)) << c.name;
        cylinder.model.PourTick();
        EXPECT_FALSE(cylinder.host.partner.IsSet()) << c.name;
        EXPECT_EQ(cylinder.model.Volume(), 100) << c.name;
        EXPECT_EQ(cylinder.model.LiquidVolume(), 100) << c.name;
        EXPECT_NEAR(cylinder.model.SolidAdded(), 0.25L / c.liquid, 1e-15) << c.name;
        EXPECT_EQ(beaker.model.LiquidVolume(), c.beakerLiquidAfter) << c.name;
        EXPECT_EQ(beaker.model.Volume(), 2 + c.beakerLiquidAfter) << c.name;
        EXPECT_EQ(beaker.model.Matterial().Code, c.beakerCodeAfter) << c.name;
    }
}

// With no undissolved solid in the source nothing stays behind. 20 ml take 40 ticks, and the last
// of them both empties the source and closes the pour.
TEST(CylinderSteps, ACylinderPouredIntoAnotherEndsEmpty) {
    TestVessel source(VesselKind::Cylinder), cylinder(VesselKind::Cylinder);
    Fill(source, ContentCode::WaterSugar, 20, 0, 4);
    ASSERT_TRUE(StartPour(cylinder, source));
    EXPECT_EQ(cylinder.model.Hint(), "Νερό, Ζάχαρη");
    EXPECT_EQ(PourToEnd(cylinder), 40);
    EXPECT_NEAR(cylinder.model.SolidAdded(), 4, 1e-12);
    EXPECT_NEAR(cylinder.model.Concentration(), 4 * 1.58L * 100 / 20, 1e-12);
    EXPECT_EQ(source.model.Matterial().Code, ContentCode::Empty);
    EXPECT_EQ(source.model.Volume(), 0);
    EXPECT_EQ(source.model.SolidAdded(), 0);
    EXPECT_FALSE(source.model.ShowHint());
}

TEST(CylinderSteps, OnlyReceivingModesMove) {
    for (PourMode mode : {PourMode::None, PourMode::InSolid, PourMode::OutLiquid}) {
        TestVessel cylinder(VesselKind::Cylinder);
        TestContainer water(ItemKind::WaterBottle);
        // The partner is set directly instead of through StartPour, so that a mode can be forced
        // on the cylinder that does not fit the pour.
        cylinder.host.partner = {PourPartnerRef::Kind::Container, &water.model, nullptr};
        SetMode(cylinder.model, mode);
        cylinder.model.PourTick();
        EXPECT_EQ(cylinder.model.Volume(), 0);
        // The tick still reports to the balance, but it draws nothing and plays no sound.
        EXPECT_EQ(cylinder.host.log, std::vector<std::string>{"balance"});
    }
}

}  // namespace
