// SPDX-License-Identifier: GPL-3.0-or-later
// A beaker on the bench shows its solution's colour: copper sulfate blue and permanganate violet,
// deeper when stronger, while water and the seed's solutions stay white as they always were.
#include "VesselItemFixture.h"

namespace {

// The pixel at the foot of the beaker's middle, under any liquid and above any heap.
QRgb LiquidPixel(TVessel* beaker) {
    beaker->DrawContents();
    return beaker->grab().toImage().pixel(42, 80);
}

QRgb BeakerOf(QWidget* bench, const Substance* solid, Real grams, ContentCode code) {
    TVessel* beaker = MakeVessel(bench, Kind::Beaker);
    const Real ml = solid ? grams / solid->density : 0;
    beaker->Contents.Fill(code, 150, 0, Solutes::One(solid, ml, 0));
    const QRgb pixel = LiquidPixel(beaker);
    delete beaker;
    return pixel;
}

TEST_F(VesselItemTest, SolutionsShowTheirColourDeeperWhenStronger) {
    const Substance& copper = SubstanceNamed("copper_sulfate");
    const Substance& permanganate = SubstanceNamed("potassium_permanganate");
    const QRgb water = BeakerOf(Surface(), nullptr, 0, ContentCode::Water);
    const QRgb salty = BeakerOf(Surface(), &SubstanceNamed("salt"), 10, ContentCode::WaterSalt);
    EXPECT_EQ(water, qRgb(255, 255, 255));
    EXPECT_EQ(salty, qRgb(255, 255, 255));

    const QRgb weakBlue = BeakerOf(Surface(), &copper, 3, ContentCode::WaterSolid);
    const QRgb deepBlue = BeakerOf(Surface(), &copper, 30, ContentCode::WaterSolid);
    EXPECT_GT(qBlue(weakBlue), qRed(weakBlue));
    EXPECT_LT(qRed(deepBlue), qRed(weakBlue));
    EXPECT_GT(qBlue(deepBlue), qRed(deepBlue) + 100);

    const QRgb violet = BeakerOf(Surface(), &permanganate, 0.2L, ContentCode::WaterSolid);
    EXPECT_GT(qRed(violet), qGreen(violet));
    EXPECT_GT(qBlue(violet), qGreen(violet));
    EXPECT_LT(qGreen(BeakerOf(Surface(), &permanganate, 2, ContentCode::WaterSolid)),
              qGreen(violet));
}

}  // namespace
