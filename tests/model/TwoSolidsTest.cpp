// SPDX-License-Identifier: GPL-3.0-or-later
// Salt and sugar together in one beaker of water: each dissolves up to its own saturation, and
// the hint, the density and the meter's reading come from both.
#include <gtest/gtest.h>

#include "TestBench.h"

namespace {

const Substance& Salt = SubstanceNamed("salt");
const Substance& Sugar = SubstanceNamed("sugar");

Solutes SaltAndSugar(Real salt, Real sugar) {
    Solutes solids;
    *solids.Take(Salt) = {&Salt, salt, salt};
    *solids.Take(Sugar) = {&Sugar, sugar, sugar};
    return solids;
}

// Dissolves for longer than any of the cases needs: 0.5 ml a tick of each solid.
void DissolveToRest(TestVessel& beaker) {
    for (int tick = 0; tick < 400; ++tick) beaker.model.Dissolve();
}

Real Left(const VesselModel& v, const Substance& solid) {
    const SoluteAmount* amount = v.SoluteAmounts().Of(solid);
    return amount ? amount->undissolved : -1;
}

TEST(TwoSolids, EachSaturatesAtItsOwnFigure) {
    // 100 ml of water hold 36 g of salt (16.67 ml) and 100 g of sugar (63.29 ml).
    struct Case {
        const char* name;
        Real salt, sugar;          // ml put in
        Real saltLeft, sugarLeft;  // ml undissolved at rest
        Real reading;              // g dissolved per 100 ml, both together
    };
    const Case cases[] = {
        {"both dissolve", 10, 20, 0, 0, 10 * 2.16L + 20 * 1.58L},
        {"the salt saturates, the sugar dissolves", 25, 40, 25 - 36 / 2.16L, 0, 36 + 40 * 1.58L},
        {"the sugar saturates, the salt dissolves", 10, 80, 0, 80 - 100 / 1.58L, 21.6L + 100},
        {"both saturate", 20, 70, 20 - 36 / 2.16L, 70 - 100 / 1.58L, 136},
    };
    for (const Case& c : cases) {
        TestVessel beaker(VesselKind::Beaker);
        beaker.model.Fill(ContentCode::WaterSalt, 100, 0, SaltAndSugar(c.salt, c.sugar));
        DissolveToRest(beaker);
        EXPECT_NEAR(Left(beaker.model, Salt), c.saltLeft, 1e-12) << c.name;
        EXPECT_NEAR(Left(beaker.model, Sugar), c.sugarLeft, 1e-12) << c.name;
        EXPECT_NEAR(beaker.model.Volume(), 100 + c.saltLeft + c.sugarLeft, 1e-12) << c.name;
        beaker.model.ApplyConcentrationRule();
        EXPECT_NEAR(beaker.model.Concentration(), c.reading, 1e-12) << c.name;
        // The liquid weighs its water and what is dissolved in it; the solids lying at the
        // bottom are left out.
        const Real dissolved = (c.salt - c.saltLeft) * 2.16L + (c.sugar - c.sugarLeft) * 1.58L;
        EXPECT_NEAR(beaker.model.Density(), (100 + dissolved) / 100, 1e-12) << c.name;
        EXPECT_EQ(beaker.model.Mass(), 100 + 100 + c.salt * 2.16L + c.sugar * 1.58L) << c.name;
    }
}

TEST(TwoSolids, ThePourTimerStopsOnlyOnceBothHaveComeToRest) {
    TestVessel beaker(VesselKind::Beaker);
    // The salt comes to rest after some 34 ticks, the sugar after some 127.
    beaker.model.Fill(ContentCode::WaterSalt, 100, 0, SaltAndSugar(20, 70));
    for (int tick = 0; tick < 100; ++tick) beaker.model.Dissolve();
    EXPECT_NEAR(Left(beaker.model, Salt), 20 - 36 / 2.16L, 1e-12);
    EXPECT_EQ(beaker.host.Count("stop"), 0);
    for (int tick = 0; tick < 30; ++tick) beaker.model.Dissolve();
    EXPECT_GT(beaker.host.Count("stop"), 0);
}

TEST(TwoSolids, TheHintNamesBoth) {
    TestVessel beaker(VesselKind::Beaker);
    beaker.model.Fill(ContentCode::WaterSalt, 100, 0, SaltAndSugar(1, 1));
    EXPECT_EQ(beaker.model.Hint(), "Νερό, Αλάτι, Ζάχαρη");
}

TEST(TwoSolids, PouredLiquidCarriesEachDissolvedShare) {
    TestVessel source(VesselKind::Beaker), receiver(VesselKind::Beaker);
    source.model.Fill(ContentCode::WaterSalt, 100, 0, SaltAndSugar(10, 20));
    DissolveToRest(source);
    ASSERT_TRUE(StartPour(receiver, source));
    Ticks(receiver, 100);  // half of the liquid
    const SoluteAmount* salt = receiver.model.SoluteAmounts().Of(Salt);
    const SoluteAmount* sugar = receiver.model.SoluteAmounts().Of(Sugar);
    ASSERT_TRUE(salt && sugar);
    EXPECT_NEAR(salt->added, 5, 1e-12);
    EXPECT_NEAR(sugar->added, 10, 1e-12);
    EXPECT_NEAR(source.model.SolidAdded(), 15, 1e-12);
    EXPECT_EQ(receiver.model.Hint(), "Νερό, Αλάτι, Ζάχαρη");
    EXPECT_NEAR(receiver.model.Concentration(), 10 * 2.16L + 20 * 1.58L, 1e-12);
}

TEST(TwoSolids, SolidsLeftBehindPourOutOneAfterTheOther) {
    TestVessel source(VesselKind::Beaker), receiver(VesselKind::Beaker);
    source.model.Fill(ContentCode::Salt, 0, 0, SaltAndSugar(2, 1));
    ASSERT_EQ(source.model.Hint(), "Αλάτι, Ζάχαρη");
    ASSERT_TRUE(StartPour(receiver, source));
    ASSERT_GT(PourToEnd(receiver), 0);
    // The salt has gone over; the sugar stays, and names the source now.
    EXPECT_NEAR(receiver.model.SolidVolume(), 2, 1e-12);
    EXPECT_EQ(receiver.model.SoluteAmounts().Count(), 1u);
    EXPECT_NEAR(receiver.model.Mass(), 100 + 2 * 2.16L, 1e-12);
    EXPECT_EQ(source.model.Matterial().Code, ContentCode::Sugar);
    EXPECT_EQ(source.model.Hint(), "Ζάχαρη");
    EXPECT_NEAR(source.model.Volume(), 1, 1e-12);
    EXPECT_EQ(source.model.SolidVolume(), 1);
    EXPECT_NEAR(source.model.Mass(), 100 + 1 * 1.58L, 1e-12);
}

TEST(TwoSolids, LiquidPouredOffLeavesTheSolidsWithTheirHint) {
    TestVessel source(VesselKind::Beaker), receiver(VesselKind::Beaker);
    // Both saturate: 100 ml of water hold 36 g of salt and 100 g of sugar.
    source.model.Fill(ContentCode::WaterSalt, 100, 0, SaltAndSugar(20, 70));
    DissolveToRest(source);
    ASSERT_TRUE(StartPour(receiver, source));
    Ticks(receiver, 200);  // all of the liquid
    EXPECT_EQ(source.model.LiquidVolume(), 0);
    EXPECT_NEAR(source.model.Volume(), source.model.SolidVolume(), 1e-12);
    EXPECT_EQ(source.model.Matterial().Code, ContentCode::Salt);
    EXPECT_EQ(source.model.Hint(), "Αλάτι, Ζάχαρη");
    EXPECT_NEAR(receiver.model.SolidAdded(), 36 / 2.16L + 100 / 1.58L, 1e-9);
}

}  // namespace
