// SPDX-License-Identifier: GPL-3.0-or-later
// Crystals on the bottom of an upright beaker, told apart from the powder of undissolved solid,
// and bubbles in boiling liquid: pixels of the composed buffer.
#include <gtest/gtest.h>

#include <QImage>

#include "CrystalsAndBubbles.h"
#include "DrawingTestSupport.h"

namespace {

using namespace drawing_test;

// A heap of `solid` ml under `liquid` ml, `crystals` ml of the heap being crystals.
VesselLook Heap(Real solid, Real liquid, Real crystals) {
    VesselLook look = Mixture(PourMode::None, solid, liquid);
    look.crystalVolume = crystals;
    return look;
}

// The middle crystal of the bottom layer lies at x = 41 … 49, y = 85 … 90: its outline's top at
// y = 85, the edge between its faces at x = 45, its faces' colour at (43, 86).
struct CrystalPixels {
    bool shown;
    std::uint32_t face;
};

void ExpectMiddleCrystal(const QImage& image, CrystalPixels expected) {
    EXPECT_EQ(ColorAt(image, 45, 87) == Black, expected.shown);
    EXPECT_EQ(ColorAt(image, 41, 87) == Black, expected.shown);
    if (expected.shown) {
        EXPECT_EQ(ColorAt(image, 43, 86), expected.face);
    }
}

TEST(CrystalsTest, LieOnTheBottomInTheSolidsColourInFrontOfTheHeap) {
    // 20 ml of heap is six rows, up to y = 85.
    VesselLook blue = Heap(20, 100, 20);
    blue.solidTint = Blue;
    VesselLook dry = Heap(20, 0, 20);
    dry.phase = MatterPhase::Solid;
    dry.pourMode = PourMode::None;
    dry.volume = 20;
    const struct {
        const char* what;
        VesselLook look;
        CrystalPixels middle;
    } cases[] = {
        {"powder only", Heap(20, 100, 0), {false, 0}},
        {"crystals, clear", Heap(20, 100, 20), {true, WhiteC}},
        {"crystals, coloured", blue, {true, Blue}},
        {"dry crystals", dry, {true, WhiteC}},
        {"a trace of crystals", Heap(20, 100, 0.01L), {true, WhiteC}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectMiddleCrystal(Draw(c.look), c.middle);
    }
}

TEST(CrystalsTest, ShowNoGrainsOfPowderOnTheirRows) {
    // Grains lie at (21, 90) and (17, 86) in a heap of powder; 10 ml of crystals take the lowest
    // three rows, the powder above them keeps its grains.
    const QImage powder = Draw(Heap(30, 100, 0));
    const QImage crystals = Draw(Heap(30, 100, 10));
    EXPECT_EQ(ColorAt(powder, 21, 90), Black);
    EXPECT_EQ(ColorAt(crystals, 21, 90), Grey);
    EXPECT_EQ(ColorAt(powder, 17, 86), Black);
    EXPECT_EQ(ColorAt(crystals, 17, 86), Black);
}

TEST(CrystalsTest, CountGrowsWithTheirVolumeWithinTheLayersTheirRowsReach) {
    const struct {
        Real ml;
        int rows, count;
    } cases[] = {
        {0, 0, 0},   {-1, 0, 0},  {0.01L, 0, 1}, {2.5L, 1, 1},  {2.6L, 1, 2},   {20, 6, 7},
        {30, 9, 12}, {30, 7, 12}, {100, 6, 7},   {100, 30, 33}, {1000, 75, 78},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<double>(c.ml) << " ml, " << c.rows);
        EXPECT_EQ(VesselSpecks::CrystalCount(c.ml, c.rows), c.count);
    }
}

TEST(CrystalsTest, FillTheBottomFromTheMiddleOut) {
    // The bottom layer's crystals from the middle out start at x = 41, 32, 50, 23: their edges
    // between faces at x + 4, on y = 88.
    for (int count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        const QImage image = Draw(Heap(count * 2.5L, 100, count * 2.5L));
        int index = 0;
        for (int left : {41, 32, 50, 23}) {
            EXPECT_EQ(ColorAt(image, left + 4, 88) == Black, index < count) << left;
            ++index;
        }
    }
}

TEST(CrystalsTest, AreNotDrawnTiltedNorKeyedWhereNotDrawn) {
    VesselLook tilted = Heap(20, 100, 20);
    tilted.tilted = true;
    tilted.pourMode = PourMode::OutMixture;
    VesselLook powder = tilted;
    powder.crystalVolume = 0;
    EXPECT_EQ(Draw(tilted), Draw(powder));
    EXPECT_EQ(DrawingKeyOf(tilted), DrawingKeyOf(powder));
    EXPECT_NE(DrawingKeyOf(Heap(20, 100, 20)), DrawingKeyOf(Heap(20, 100, 0)));
}

// Boiling liquid: every pixel that differs from the quiet liquid's is a black ring pixel strictly
// between the bottom row and the surface, and the bubbles reach up the whole liquid.
TEST(BubblesTest, ShowOnlyInBoilingLiquidBelowItsSurface) {
    const struct {
        const char* what;
        VesselLook look;
        int surfaceY;  // 0: no bubbles at all
    } cases[] = {
        {"water", Beaker(PourMode::None, 200), 91 - 60},
        {"a little water", Beaker(PourMode::None, 20), 91 - 6},
        {"over a heap", Heap(30, 150, 0), 91 - 54},
        {"over crystals", Heap(30, 150, 30), 91 - 54},
        {"one row", Beaker(PourMode::None, 3), 0},
        {"tilted", Beaker(PourMode::OutLiquid, 200, true), 0},
        {"in the cylinder", Cylinder(PourMode::None, 80), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VesselLook quiet = c.look;
        if (quiet.phase == MatterPhase::None) quiet.phase = MatterPhase::Liquid;
        VesselLook boiling = quiet;
        boiling.boiling = true;
        const QImage still = Draw(quiet), bubbling = Draw(boiling);
        int changed = 0, highest = 1000;
        for (int y = 0; y < still.height(); ++y) {
            for (int x = 0; x < still.width(); ++x) {
                if (ColorAt(still, x, y) == ColorAt(bubbling, x, y)) continue;
                ++changed;
                highest = std::min(highest, y);
                EXPECT_EQ(ColorAt(bubbling, x, y), Black) << x << "," << y;
                EXPECT_GT(y, c.surfaceY) << x;
            }
        }
        if (c.surfaceY == 0) {
            EXPECT_EQ(changed, 0);
            continue;
        }
        EXPECT_GT(changed, 0);
        EXPECT_LT(highest, c.surfaceY + 12);
        EXPECT_NE(DrawingKeyOf(quiet), DrawingKeyOf(boiling));
    }
}

}  // namespace
