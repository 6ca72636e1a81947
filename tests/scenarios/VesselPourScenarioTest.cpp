// SPDX-License-Identifier: GPL-3.0-or-later
// User stories of pours between vessels and into the graduated cylinder.
#include "VesselScenario.h"

namespace {

// Plays whole pours by dragging one item onto another and stepping the receiver's pour tick by
// tick, then checks both ends: what arrived, what stayed behind, and whether the source stands
// upright at home again. The expected numbers rest on two rates: a tick moves 0.5 ml of liquid, or
// 0.01 ml of salt from its box. The receiver drives the pour, so ticks go to it and not to the
// source.
class VesselPourScenario : public VesselScenario {
protected:
    // A beaker at `at` filled from a fresh bottle for `ticks` ticks.
    TGlass250ml* BeakerOf(const char* bottleCommand, int ticks, QPoint at) {
        // The bottle stays on the bench at the spare place after filling, so a test that uses this
        // helper should keep its own items clear of that place.
        auto* beaker = Create<TGlass250ml>("CMGlass250ml", at);
        TBenchItem* bottle = Bottle(bottleCommand);
        PourFor(bottle, beaker, ticks);
        return beaker;
    }
    TBenchItem* Bottle(const char* command) {
        const QPoint spare(330, 20);
        // Compared as std::string because == on two char pointers would compare addresses. A
        // command other than these two falls through to the salt box, so a further kind of
        // container needs its own branch.
        if (std::string(command) == "CMWater") return Create<TWaterBottle>(command, spare);
        if (std::string(command) == "CMAlcohol") return Create<TEthanolBottle>(command, spare);
        return Create<TNaClBox>(command, spare);
    }
};

TEST_F(VesselPourScenario, HundredMlOfWaterFromBeakerToBeaker) {
    auto* source = BeakerOf("CMWater", 200, {20, 200});
    auto* target = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    RightDragOnto(source, target);
    EXPECT_TRUE(source->Tilted);
    // 100 ml at 0.5 ml a tick. The tick that takes the last of the source also ends the pour, so
    // no extra tick is counted, unlike a pour that ends because the receiver is full.
    EXPECT_EQ(PourToEnd(target), 200);
    EXPECT_EQ(source->Contents.Matterial().Code, ContentCode::Empty);
    // An empty beaker weighs 100 g, which is why the target below reads 200 with 100 ml of water
    // in it.
    EXPECT_EQ(source->Contents.Mass(), 100);
    EXPECT_EQ(source->Contents.Volume(), 0);
    EXPECT_FALSE(source->Tilted);
    EXPECT_EQ(source->pos(), QPoint(20, 200));
    EXPECT_EQ(source->Contents.Mode(), PourMode::None);
    EXPECT_EQ(target->Contents.Volume(), 100);
    EXPECT_EQ(target->Contents.Mass(), 200);
    EXPECT_EQ(Sounds().playing, QString());
}

TEST_F(VesselPourScenario, SaltWaterPouredOutTurnsIntoASolidPour) {
    auto* source = BeakerOf("CMWater", 20, {20, 200});
    auto* salt = Create<TNaClBox>("CMSalt", {120, 20});
    PourFor(salt, source, 300);  // 3 ml of salt; 10 ml of water dissolve 1.67 ml of it
    ASSERT_EQ(source->Contents.Matterial().Code, ContentCode::WaterSalt);
    // 3 - 1.67 leaves about 1.33 ml undissolved. Without this remainder the source would be empty
    // once its liquid is gone, and the change to a solid pour would never come.
    ASSERT_GT(source->Contents.SolidVolume(), 1);

    auto* target = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    RightDragOnto(source, target);
    EXPECT_EQ(source->Contents.Mode(), PourMode::OutMixture);
    EXPECT_EQ(Sounds().playing, "pourliq.wav");
    int ticks = 0;
    // Stepped by hand to stop on the very tick the liquid runs out, since PourToEnd would run on
    // through the solid. The limit of 100 keeps a pour that makes no progress from looping for
    // ever.
    while (source->Contents.LiquidVolume() > 0 && ticks < 100) {
        target->PourTick();
        ++ticks;
    }
    // 10 ml at 0.5 ml a tick: the dissolved salt travels with the water and adds nothing to the
    // liquid volume.
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(source->Contents.Matterial().Code, ContentCode::Salt);
    EXPECT_EQ(Tooltip(source), "Αλάτι");
    // The same pour goes on with the same partner; only the source's mode and the sound change,
    // while the target stays in its mixture mode.
    EXPECT_EQ(source->Contents.Mode(), PourMode::OutSolid);
    EXPECT_EQ(target->Contents.Mode(), PourMode::InMixture);
    EXPECT_EQ(Sounds().playing, "poursol.wav");
    EXPECT_EQ(target->PourPartner(), source);

    PourToEnd(target);
    EXPECT_EQ(source->Contents.Matterial().Code, ContentCode::Empty);
    EXPECT_EQ(source->Contents.Volume(), 0);
    EXPECT_EQ(source->Contents.Mass(), 100);
    EXPECT_NEAR(double(target->Contents.SolidAdded()), 3, 1e-9);
    // Glass, water and salt at 2.16 g per ml: 116.48 g. All 3 ml arrive, the dissolved part with
    // the water and the rest as a solid.
    EXPECT_NEAR(double(target->Contents.Mass()), 100 + 10 + 3 * 2.16, 1e-9);
    EXPECT_EQ(Sounds().playing, QString());
}

TEST_F(VesselPourScenario, WaterEthanolKeepsItsConcentrationAcrossAPour) {
    auto* source = BeakerOf("CMWater", 80, {20, 200});
    auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {120, 20});
    PourFor(ethanol, source, 40);
    ASSERT_EQ(source->Contents.Matterial().Code, ContentCode::WaterEthanol);
    // 80 ticks of water and 40 of ethanol give 40 and 20 ml, so ethanol is 20 of 60 ml. The
    // volumes simply add up; the mixture does not shrink.
    ASSERT_NEAR(double(source->Contents.Concentration()), 100.0 / 3, 1e-9);

    auto* target = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    RightDragOnto(source, target);
    Ticks(target, 6);
    // Six ticks bring 3 ml, a third of it ethanol.
    EXPECT_NEAR(double(target->Contents.EthanolVolume()), 1, 1e-9);
    for (int tick = 0; tick < 20; ++tick) {
        target->PourTick();
        EXPECT_NEAR(double(target->Contents.Concentration()), 100.0 / 3, 1e-9);
    }
    PourToEnd(target);
    EXPECT_NEAR(double(target->Contents.Concentration()), 100.0 / 3, 1e-9);
    EXPECT_NEAR(double(target->Contents.Volume()), 60, 1e-9);
}

TEST_F(VesselPourScenario, FullWaterBottleIntoAnEmptyCylinder) {
    auto* cylinder = Create<TCylinder100ml>("CMCylinder", {220, 110});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    RightDragOnto(water, cylinder);
    // Exactly enough to fill the 100 ml cylinder. Reaching the brim does not end the pour by
    // itself; the next tick, which finds no room, does.
    Ticks(cylinder, 200);
    EXPECT_EQ(cylinder->Contents.Volume(), 100);
    EXPECT_EQ(cylinder->Contents.LiquidVolume(), 100);
    EXPECT_EQ(cylinder->Contents.Mass(), 200);
    EXPECT_EQ(cylinder->PourPartner(), water);
    cylinder->PourTick();  // the cylinder is full: nothing moves, the pour ends
    EXPECT_EQ(cylinder->PourPartner(), nullptr);
    EXPECT_EQ(cylinder->Contents.Volume(), 100);
    // The bottle began with 250 ml, and the tick that ended the pour took nothing from it.
    EXPECT_EQ(water->Amount(), 150);
    EXPECT_EQ(water->pos(), QPoint(20, 20));
    EXPECT_FALSE(water->Tilted);
    // Full: nothing more goes in.
    auto* meter = Create<TPycnometer>("CMPycnometer", {330, 5});
    RightDragOnto(meter, cylinder);
    EXPECT_EQ(meter->Vessel(), nullptr);
    RightDragOnto(water, cylinder);
    EXPECT_FALSE(water->Tilted);
}

TEST_F(VesselPourScenario, EthanolIntoSixtyMlOfWaterStopsAtFortyPercent) {
    auto* cylinder = Create<TCylinder100ml>("CMCylinder", {220, 110});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    PourFor(water, cylinder, 120);
    auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {120, 20});
    RightDragOnto(ethanol, cylinder);
    EXPECT_EQ(Sounds().playing, "pourliq.wav");
    // 60 ml of water leave room for 40 ml, which is 80 ticks, and one more tick finds the cylinder
    // full and ends the pour.
    EXPECT_EQ(PourToEnd(cylinder), 81);
    EXPECT_EQ(cylinder->Contents.Matterial().Code, ContentCode::WaterEthanol);
    EXPECT_EQ(cylinder->Contents.Volume(), 100);
    EXPECT_NEAR(double(cylinder->Contents.Concentration()), 40, 1e-9);
    EXPECT_EQ(Tooltip(cylinder), "Νερό, Αιθανόλη");
}

TEST_F(VesselPourScenario, SaltWaterIntoACylinderLeavesTheUndissolvedSaltBehind) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 200});
    // 50 ml of water with 5 ml of salt, 2 ml of it undissolved.
    VesselModel& b = beaker->Contents;
    // Set directly because pouring would not give this state: if 10 ml of water dissolve 1.67 ml
    // of salt, 50 ml would dissolve all 5 ml and leave nothing at the bottom.
    b.Fill(ContentCode::WaterSalt, 50, 0, 5, 2);
    auto* cylinder = Create<TCylinder100ml>("CMCylinder", {220, 110});
    RightDragOnto(beaker, cylinder);
    EXPECT_EQ(cylinder->Contents.Matterial().Code, ContentCode::WaterSalt);
    // 50 ml of liquid at 0.5 ml a tick. Here the pour ends with the liquid, where a beaker as
    // receiver would go on to take the solid.
    EXPECT_EQ(PourToEnd(cylinder), 100);
    EXPECT_EQ(cylinder->Contents.Volume(), 50);
    EXPECT_NEAR(double(cylinder->Contents.SolidAdded()), 3, 1e-9);
    // For salt the concentration is grams per 100 ml of water, here 12.96, and not a share of the
    // volume as it is for ethanol.
    EXPECT_NEAR(double(cylinder->Contents.Concentration()), 3 * 2.16 * 100 / 50, 1e-9);
    EXPECT_EQ(b.Volume(), 2);
    EXPECT_EQ(b.Matterial().Code, ContentCode::Salt);
    EXPECT_EQ(b.Matterial().Phase, MatterPhase::Solid);
    EXPECT_EQ(Tooltip(beaker), "Αλάτι");
    EXPECT_FALSE(beaker->Tilted);
    EXPECT_EQ(beaker->pos(), QPoint(20, 200));
    EXPECT_EQ(Sounds().playing, QString());
}

TEST_F(VesselPourScenario, EthanolWithSaltGivesTheCylinderOnlyEthanol) {
    auto* beaker = BeakerOf("CMAlcohol", 40, {20, 200});
    auto* salt = Create<TNaClBox>("CMSalt", {120, 20});
    PourFor(salt, beaker, 10);
    ASSERT_EQ(beaker->Contents.Matterial().Code, ContentCode::EthanolSalt);
    auto* cylinder = Create<TCylinder100ml>("CMCylinder", {220, 110});
    RightDragOnto(beaker, cylinder);
    // The cylinder's content is settled by the drop itself, before the first tick. Salt does not
    // dissolve in ethanol, so it is left out from the start, though the beaker still counts as
    // pouring a mixture.
    EXPECT_EQ(cylinder->Contents.Matterial().Code, ContentCode::Ethanol);
    EXPECT_EQ(beaker->Contents.Mode(), PourMode::OutMixture);
    cylinder->PourTick();
    EXPECT_EQ(Tooltip(cylinder), "Αιθανόλη");
    PourToEnd(cylinder);
    EXPECT_EQ(cylinder->Contents.Volume(), 20);
    EXPECT_EQ(beaker->Contents.Matterial().Code, ContentCode::Salt);
    // The 0.1 ml from ten ticks of the salt box, all of it still in the beaker.
    EXPECT_NEAR(double(beaker->Contents.Volume()), 0.1, 1e-9);
}

TEST_F(VesselPourScenario, CylinderPoursIntoABeakerAndGoesBackUpright) {
    auto* cylinder = Create<TCylinder100ml>("CMCylinder", {20, 110});
    auto* water = Create<TWaterBottle>("CMWater", {330, 20});
    PourFor(water, cylinder, 60);
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {240, 230});
    RightDragOnto(cylinder, beaker);
    EXPECT_TRUE(cylinder->Tilted);
    // The tilted cylinder is not just the upright one with its sides swapped: it is 231 px long
    // but stands 221 px tall. Both size and place must therefore be restored when the pour ends.
    EXPECT_EQ(cylinder->size(), QSize(231, 65));
    EXPECT_EQ(cylinder->Contents.Mode(), PourMode::OutLiquid);
    EXPECT_EQ(PourToEnd(beaker), 60);
    EXPECT_FALSE(cylinder->Tilted);
    EXPECT_EQ(cylinder->size(), QSize(65, 221));
    EXPECT_EQ(cylinder->pos(), QPoint(20, 110));
    EXPECT_EQ(beaker->Contents.Volume(), 30);
    EXPECT_EQ(cylinder->Contents.Matterial().Code, ContentCode::Empty);
}

}  // namespace
