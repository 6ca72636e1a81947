// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "TestBench.h"

namespace {

// The ethanol bottle onto a beaker holding 50 ml of water, on a balance: 400 full steps, then
// the tick that finds the beaker full ends the pour with the bottle still holding 50 ml.
TEST(BeakerSteps, EthanolOntoWaterUntilTheBeakerIsFull) {
    // The beaker has room for 200 ml, which is 400 steps of 0.5 ml. A half is exact in binary, so
    // volume and amount are compared exactly on each tick; mass and concentration bring in 0.79
    // and a division, so they get a tolerance.
    TestVessel beaker(VesselKind::Beaker);
    Fill(beaker, ContentCode::Water, 50);
    TestContainer ethanol(ItemKind::EthanolBottle);
    ASSERT_TRUE(StartPour(beaker, ethanol));
    EXPECT_EQ(beaker.model.Hint(), "Νερό, Αιθανόλη");
    EXPECT_EQ(beaker.model.Mode(), PourMode::InLiquid);
    EXPECT_EQ(beaker.host.Count("sound:pourliq.wav"), 1);

    for (int tick = 1; tick <= 400; ++tick) {
        const Real mass = beaker.model.Mass();
        // Cleared before each tick, so the exact comparison below sees the calls of one tick, in
        // their order.
        beaker.host.log.clear();
        beaker.model.PourTick();
        ASSERT_EQ(beaker.model.Volume(), 50 + tick * 0.5L);
        // 0.5 ml of ethanol at a density of 0.79 adds 0.395.
        ASSERT_NEAR(beaker.model.Mass() - mass, 0.395L, 1e-12);
        ASSERT_EQ(ethanol.model.Amount(), 250 - tick * 0.5L);
        // At tick 100 the beaker has 50 ml of ethanol in 100 ml and reads 50; at tick 400 it has
        // 200 in 250 and reads 80.
        ASSERT_NEAR(beaker.model.Concentration(), 100 * tick * 0.5L / (50 + tick * 0.5L), 1e-12);
        ASSERT_EQ(beaker.host.log, (std::vector<std::string>{"draw", "concentration", "balance"}));
    }
    // Step 400 was a full step that fitted the last 0.5 ml exactly, so the pour is still on. It
    // takes one more tick, which finds no room, to end it.
    EXPECT_TRUE(beaker.host.partner.IsSet());
    beaker.host.log.clear();
    beaker.model.PourTick();
    EXPECT_EQ(beaker.host.log,
              (std::vector<std::string>{"end", "stop", "concentration", "balance"}));
    EXPECT_EQ(beaker.model.Volume(), 250);
    EXPECT_EQ(ethanol.model.Amount(), 50);
    // 100 for the empty vessel, 50 for the water and 158 for the ethanol make 308. The density
    // leaves the vessel out: 208 / 250 = 0.832.
    EXPECT_NEAR(beaker.model.Mass(), 100 + 50 + 200 * 0.79L, 1e-9);
    EXPECT_NEAR(beaker.model.Concentration(), 80, 1e-9);
    EXPECT_NEAR(beaker.model.Density(), (50 + 158) / 250.0L, 1e-12);
}

TEST(BeakerSteps, WaterFillsAnEmptyBeakerIn500Steps) {
    TestVessel beaker(VesselKind::Beaker);
    // The bottle holds 10 ml more than the beaker can take, so the full beaker ends this pour and
    // not an empty bottle.
    TestContainer water(ItemKind::WaterBottle, 260);
    ASSERT_TRUE(StartPour(beaker, water));
    Ticks(beaker, 500);
    EXPECT_EQ(beaker.model.Volume(), 250);
    EXPECT_EQ(beaker.model.Mass(), 350);
    EXPECT_EQ(beaker.model.Density(), 1);
    EXPECT_TRUE(beaker.host.partner.IsSet());
    beaker.model.PourTick();  // full: nothing moves, the pour ends
    EXPECT_FALSE(beaker.host.partner.IsSet());
    EXPECT_EQ(beaker.model.LiquidVolume(), 250);
    EXPECT_EQ(water.model.Amount(), 10);
}

// One tick, before and after. In each row volume is before + added and amountAfter is amount -
// added, so nothing is lost or made on the way; ends tells whether that same tick also drops the
// partner.
struct StepCase {
    const char* name;
    ItemKind source;
    ContentCode code;   // the beaker holds water, ethanol or salt: nothing dissolves in the tick
    Real before;        // ml of it
    Real amount;        // left in the container
    Real volume, added, amountAfter;
    bool ends;
};

// The cases of a step from a container: a full step, the container running out, the beaker
// filling. A container that runs out as the beaker fills gives its rest when it fits in the room
// left, and the room's worth otherwise, keeping the remainder: the beaker counts no more and no
// less than came in.
TEST(BeakerSteps, ContainerStepCases) {
    // What moves is the least of the full step (0.5 from a bottle, 0.01 from a box), the rest in
    // the container and the room in the beaker. For "water, rest above the room" that is the least
    // of 0.5, 0.375 and 0.25, so 0.25 goes in and 0.125 stays. A step cut short by the rest or the
    // room ends the pour at once.
    const StepCase cases[] = {
        {"water A", ItemKind::WaterBottle, ContentCode::Water, 100, 10, 100.5L, 0.5L, 9.5L,
         false},
        {"water B", ItemKind::WaterBottle, ContentCode::Water, 100, 0.3L, 100.3L, 0.3L, 0, true},
        {"water C", ItemKind::WaterBottle, ContentCode::Water, 249.75L, 10, 250, 0.25L, 9.75L,
         true},
        {"water, rest below the room", ItemKind::WaterBottle, ContentCode::Water, 249.75L, 0.125L,
         249.875L, 0.125L, 0, true},
        {"water, rest above the room", ItemKind::WaterBottle, ContentCode::Water, 249.75L, 0.375L,
         250, 0.25L, 0.125L, true},
        {"water, empty bottle", ItemKind::WaterBottle, ContentCode::Water, 100, 0, 100, 0, 0,
         true},
        {"ethanol B", ItemKind::EthanolBottle, ContentCode::Water, 100, 0.25L, 100.25L, 0.25L, 0,
         true},
        {"ethanol, rest as the room", ItemKind::EthanolBottle, ContentCode::Water, 249.75L, 0.25L,
         250, 0.25L, 0, true},
        {"salt A", ItemKind::SaltBox, ContentCode::Salt, 10, 1, 10.01L, 0.01L, 0.99L, false},
        {"salt B", ItemKind::SaltBox, ContentCode::Salt, 10, 0.005L, 10.005L, 0.005L, 0, true},
        // 1/128 ml of room, exact in binary.
        {"salt C", ItemKind::SaltBox, ContentCode::Salt, 249.9921875L, 1, 250, 0.0078125L,
         0.9921875L, true},
        {"salt, rest above the room", ItemKind::SaltBox, ContentCode::Salt, 249.9921875L,
         0.009765625L, 250, 0.0078125L, 0.001953125L, true},
        {"sugar, rest below the room", ItemKind::SugarBox, ContentCode::Ethanol, 249.9921875L,
         0.00390625L, 249.99609375L, 0.00390625L, 0, true},
    };
    for (const StepCase& c : cases) {
        TestVessel beaker(VesselKind::Beaker);
        // Salt goes in with no liquid, so there is nothing for it to dissolve in. Ethanol gives
        // its volume twice, because the whole of the liquid is ethanol.
        if (c.code == ContentCode::Salt)
            Fill(beaker, c.code, 0, 0, c.before, c.before);
        else
            Fill(beaker, c.code, c.before, c.code == ContentCode::Ethanol ? c.before : 0);
        TestContainer container(c.source, c.amount);
        ASSERT_TRUE(StartPour(beaker, container)) << c.name;
        // This has to be a copy: the tick changes the model in place, and the checks below compare
        // the two states. The one named after is a reference and follows the model.
        const VesselModel before = beaker.model;
        beaker.model.PourTick();
        const VesselModel& after = beaker.model;
        const bool liquid = !container.model.IsSolid();
        // Whatever is not named falls through to sugar, so a row with a new source needs its own
        // branch here, or its mass is checked against the wrong density.
        const Real density = c.source == ItemKind::WaterBottle     ? Densities::Water
                             : c.source == ItemKind::EthanolBottle ? Densities::Ethanol
                             : c.source == ItemKind::SaltBox       ? Densities::Salt
                                                                     : Densities::Sugar;
        EXPECT_NEAR(after.Volume(), c.volume, 1e-13) << c.name;
        EXPECT_NEAR(after.Volume(), after.LiquidVolume() + after.SolidVolume(), 1e-13) << c.name;
        EXPECT_NEAR(container.model.Amount(), c.amountAfter, 1e-15) << c.name;
        // A bottle raises the liquid and leaves the added solid alone, a box the reverse. The
        // expected zero catches a step booked on the wrong side.
        EXPECT_NEAR(after.LiquidVolume() - before.LiquidVolume(), liquid ? c.added : 0, 1e-13)
            << c.name;
        EXPECT_NEAR(after.SolidAdded() - before.SolidAdded(), liquid ? 0 : c.added, 1e-15) << c.name;
        EXPECT_NEAR(after.Mass() - before.Mass(), c.added * density, 1e-13) << c.name;
        const Real ethanol = c.source == ItemKind::EthanolBottle ? c.added : 0;
        EXPECT_NEAR(after.EthanolVolume() - before.EthanolVolume(), ethanol, 1e-13) << c.name;
        EXPECT_EQ(beaker.host.partner.IsSet(), !c.ends) << c.name;
    }
}

// The last drop from either bottle into a nearly full beaker: the mass comes in before the
// liquid is set, so the density the beaker shows counts it.
TEST(BeakerSteps, TheLastStepOfABottleLeavesTheDensityCurrent) {
    for (ItemKind source : {ItemKind::WaterBottle, ItemKind::EthanolBottle}) {
        TestVessel beaker(VesselKind::Beaker);
        // There is room for 0.25 ml and the bottle has 0.125, so it runs out and the pour ends
        // within this one tick.
        Fill(beaker, ContentCode::Water, 249.75L);
        TestContainer bottle(source, 0.125L);
        ASSERT_TRUE(StartPour(beaker, bottle));
        beaker.model.PourTick();
        ASSERT_FALSE(beaker.host.partner.IsSet());
        const VesselModel& m = beaker.model;
        // With ethanol this is (249.75 + 0.09875) / 249.875. A density worked out before the last
        // mass came in would be about 0.0004 too low, far beyond the tolerance.
        EXPECT_NEAR(m.Density(), (m.Mass() - 100) / m.LiquidVolume(), 1e-15);
    }
}

TEST(BeakerSteps, SaltInEthanolReadsZeroUntilTheNextEthanolStep) {
    TestVessel beaker(VesselKind::Beaker);
    Fill(beaker, ContentCode::Ethanol, 20, 20);
    TestContainer salt(ItemKind::SaltBox), ethanol(ItemKind::EthanolBottle);
    ASSERT_TRUE(StartPour(beaker, salt));
    beaker.model.PourTick();
    EXPECT_EQ(beaker.model.Concentration(), 0);
    EXPECT_EQ(beaker.model.SolidVolume(), 0.01L) << "nothing dissolves in ethanol";
    // One tick does not empty the box, so the salt pour is still on. The partner is dropped by
    // hand to let the ethanol pour start.
    beaker.host.partner = {};
    ASSERT_TRUE(StartPour(beaker, ethanol));
    EXPECT_EQ(beaker.model.Hint(), "Αιθανόλη, Χλωριούχο νάτριο");
    beaker.model.PourTick();
    // 20.5 ml of ethanol in 20.5 ml of liquid. The 0.01 of undissolved salt is left out, or the
    // reading would fall just below 100.
    EXPECT_EQ(beaker.model.Concentration(), 100);
}

TEST(BeakerSteps, AModeThatDoesNotFitThePartnerMovesNothing) {
    struct Case {
        PourMode mode;
        ItemKind source;
    };
    const Case cases[] = {
        {PourMode::InSolid, ItemKind::WaterBottle},
        {PourMode::InLiquid, ItemKind::SaltBox},
        {PourMode::OutLiquid, ItemKind::WaterBottle},
        {PourMode::None, ItemKind::SugarBox},
    };
    for (const Case& c : cases) {
        TestVessel beaker(VesselKind::Beaker);
        Fill(beaker, ContentCode::Water, 10);
        TestContainer container(c.source);
        // The partner is set directly and not through StartPour, so that a mode that does not
        // match it can be forced on the beaker.
        beaker.host.partner = {PourPartnerRef::Kind::Container, &container.model, nullptr};
        SetMode(beaker.model, c.mode);
        beaker.model.PourTick();
        EXPECT_EQ(beaker.model.Volume(), 10);
        // 60 and 250 are the full amounts of a box and a bottle, so nothing has left either.
        EXPECT_EQ(container.model.Amount(), container.model.IsSolid() ? 60 : 250);
        // Such a tick still refreshes the balance, but it neither draws nor ends the pour.
        EXPECT_EQ(beaker.host.log, std::vector<std::string>{"balance"});
    }
}

}  // namespace
