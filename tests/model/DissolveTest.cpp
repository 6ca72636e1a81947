// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestBench.h"

namespace {

// Follows solid and water in one beaker while a pour runs and after it is over. Water takes up to
// 36 g of salt or 100 g of sugar per 100 ml; SolidAdded counts all the solid, SolidVolume only the
// undissolved part, and only that part adds to Volume. The first two tests reach the dissolving
// through PourTick, the others call Dissolve directly on a beaker set up with Fill. There the
// host's partner stands for a running pour, which keeps Dissolve from stopping the timer.
TEST(Dissolve, SaltIntoWaterDissolvesUntilSaturationThenPilesUp) {
    TestVessel beaker(VesselKind::Beaker);
    Fill(beaker, ContentCode::Water, 100);
    TestContainer salt(ItemKind::SaltBox);
    ASSERT_TRUE(StartPour(beaker, salt));
    const int saturated = 1666;  // 16.66 ml of salt is just under 36 g
    // A tick brings 0.01 ml of salt. The checks run at each tick, so solid left over too early
    // shows up with the tick at which it appeared.
    for (int tick = 1; tick <= saturated; ++tick) {
        beaker.model.PourTick();
        ASSERT_EQ(beaker.model.SolidVolume(), 0) << tick;
        ASSERT_EQ(beaker.model.Volume(), 100) << tick;
    }
    EXPECT_NEAR(beaker.model.Concentration(), 16.66L * 2.16L, 1e-9);
    EXPECT_GT(beaker.model.Density(), 1.35L);

    Ticks(beaker, 10);
    // 16.76 ml have been added by now and 36 / 2.16 = 16.667 ml are in solution, so about 0.093 ml
    // lie on the bottom.
    const Real undissolved = beaker.model.SolidAdded() - 36 / 2.16L;
    EXPECT_NEAR(beaker.model.SolidVolume(), undissolved, 1e-12);
    EXPECT_NEAR(beaker.model.Volume(), 100 + undissolved, 1e-12);
    EXPECT_EQ(beaker.model.Concentration(), 36);
    // The pile does not count towards the density, which stays at (100 + 36) / 100.
    EXPECT_NEAR(beaker.model.Density(), 1.36L, 1e-12);

    ASSERT_GT(PourToEnd(beaker), 0);  // the box runs out
    EXPECT_NEAR(beaker.model.SolidAdded(), 60, 1e-9);
    EXPECT_NEAR(beaker.model.Volume(), 100 + 60 - 36 / 2.16L, 1e-9);
}

// The water is saturated at each step while salt remains. 10 ml of salt weigh 21.6 g, which need
// 60 ml of water, that is 120 ticks.
TEST(Dissolve, WaterOntoSaltDissolvesItAllAtSixtyMillilitres) {
    TestVessel beaker(VesselKind::Beaker);
    TestContainer salt(ItemKind::SaltBox, 10), water(ItemKind::WaterBottle);
    ASSERT_TRUE(StartPour(beaker, salt));
    ASSERT_GT(PourToEnd(beaker), 0);
    ASSERT_NEAR(beaker.model.SolidAdded(), 10, 1e-12);
    ASSERT_TRUE(StartPour(beaker, water));
    ASSERT_EQ(beaker.model.Matterial().Code, ContentCode::WaterSalt);
    // 0.5 ml of water takes 0.18 g of salt: 1/12 ml a tick.
    Ticks(beaker, 60);
    EXPECT_NEAR(beaker.model.SolidVolume(), 10 - 60 / 12.0L, 1e-9);
    EXPECT_NEAR(beaker.model.Volume(), 30 + 10 - 60 / 12.0L, 1e-9);
    Ticks(beaker, 60);
    // Compared with a tolerance because 120 steps of 1/12 ml may leave a rounding trace; the next
    // tick has to bring the solid to exactly 0.
    EXPECT_NEAR(beaker.model.SolidVolume(), 0, 1e-9);
    EXPECT_NEAR(beaker.model.Volume(), 60, 1e-9);
    beaker.model.PourTick();
    EXPECT_EQ(beaker.model.SolidVolume(), 0);
    EXPECT_NEAR(beaker.model.Volume(), 60.5, 1e-9);
    // With no salt left, more water only thins the solution: 2160 / 60.5 is about 35.7, down from
    // 36.
    EXPECT_NEAR(beaker.model.Concentration(), 21.6L * 100 / 60.5L, 1e-9);
}

struct ExactCase {
    const char* name;
    Real solidVolume;
    bool partner;
    Real solidAfter;
    bool timerStopped;
};

// The last bit of solid that can dissolve: a full 0.5 ml goes the ordinary way, a smaller rest
// ends the timer if the pour is already over.
TEST(Dissolve, TheRestOfTheSolid) {
    // Exactly 0.5 ml counts as a full step, so the timer runs on even though no solid is left and
    // the pour is over.
    const ExactCase cases[] = {
        {"exactly one step, pour running", 0.5L, true, 0, false},
        {"exactly one step, pour over", 0.5L, false, 0, false},
        {"less than a step, pour running", 0.25L, true, 0, false},
        {"less than a step, pour over", 0.25L, false, 0, true},
        {"more than a step", 0.75L, false, 0.25L, false},
    };
    for (const ExactCase& c : cases) {
        TestVessel beaker(VesselKind::Beaker);
        TestContainer water(ItemKind::WaterBottle);
        // 1 ml of salt is 2.16 g and 50 ml of water hold 18 g, so saturation does not limit any
        // row; only the step of 0.5 ml does.
        Fill(beaker, ContentCode::WaterSalt, 50, 0, 1, c.solidVolume);
        if (c.partner)
            beaker.host.partner = {PourPartnerRef::Kind::Container, &water.model, nullptr};
        beaker.model.Dissolve();
        EXPECT_EQ(beaker.model.SolidVolume(), c.solidAfter) << c.name;
        EXPECT_EQ(beaker.model.Volume(), 50 + c.solidAfter) << c.name;
        EXPECT_EQ(beaker.host.Count("stop"), c.timerStopped ? 1 : 0) << c.name;
        EXPECT_EQ(beaker.host.Count("mixture"), 1) << c.name;
    }
}

TEST(Dissolve, SaturatedLiquidEndsTheTimerOnceThePourIsOver) {
    TestVessel beaker(VesselKind::Beaker);
    // 100 ml hold 36 g; 20 ml of salt is 43.2 g, so 20 - 36 / 2.16 ml stays.
    Fill(beaker, ContentCode::WaterSalt, 100, 0, 20, 3.4L);
    // 16.6 ml are in solution and the limit is 16.667 ml, so this call dissolves only about 0.067
    // ml.
    beaker.model.Dissolve();
    EXPECT_NEAR(beaker.model.SolidVolume(), 20 - 36 / 2.16L, 1e-15);
    EXPECT_NEAR(beaker.model.Volume(), 100 + 20 - 36 / 2.16L, 1e-15);
    // The whole log is compared, so the order counts too: redraw, stop the timer, then report the
    // mixture.
    EXPECT_EQ(beaker.host.log, (std::vector<std::string>{"draw", "stop", "mixture"}));
}

TEST(Dissolve, NothingDissolvesOutsideWater) {
    for (ContentCode code :
         {ContentCode::EthanolSalt, ContentCode::EthanolSugar, ContentCode::Salt}) {
        TestVessel beaker(VesselKind::Beaker);
        // The dry salt gets no liquid at all; the other two get 50 ml that are ethanol throughout.
        Fill(beaker, code, code == ContentCode::Salt ? 0 : 50, code == ContentCode::Salt ? 0 : 50,
             5, 5);
        beaker.model.Dissolve();
        EXPECT_EQ(beaker.model.SolidVolume(), 5);
        EXPECT_TRUE(beaker.host.log.empty());
    }
    TestVessel dissolved(VesselKind::Beaker);
    Fill(dissolved, ContentCode::WaterSugar, 50, 0, 5, 0);
    dissolved.model.Dissolve();
    EXPECT_TRUE(dissolved.host.log.empty()) << "no solid, no redraw";
}

TEST(Dissolve, HundredMillilitresOfWaterHoldHundredGramsOfSugar) {
    TestVessel beaker(VesselKind::Beaker);
    const Real sugar = 70;
    Fill(beaker, ContentCode::WaterSugar, 100, 0, sugar, sugar);
    TestContainer water(ItemKind::WaterBottle);
    beaker.host.partner = {PourPartnerRef::Kind::Container, &water.model, nullptr};
    // 100 g of sugar are 63.29 ml, reached at the 127th step of 0.5 ml. The calls after that must
    // change nothing.
    for (int i = 0; i < 200; ++i) beaker.model.Dissolve();
    EXPECT_NEAR(beaker.model.SolidVolume(), sugar - 100 / 1.58L, 1e-12);
    EXPECT_NEAR(beaker.model.Density(), 2.0L, 1e-12);
}

}  // namespace
