// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom's steps and its arithmetic between bench units and pixels: an item's place and size
// must come back unchanged from its pixels, or items would creep at every zoom and every move.
#include <gtest/gtest.h>

#include "BenchZoom.h"

namespace {

TEST(BenchZoom, StepsGoUpAndDownAndStopAtTheEnds) {
    const struct {
        double from, in, out;
    } cases[] = {{1, 1.5, 1}, {1.5, 2, 1}, {2, 3, 1.5}, {3, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(BenchZoom(c.from).In().Factor(), c.in);
        EXPECT_EQ(BenchZoom(c.from).Out().Factor(), c.out);
    }
    // A factor that is no step (a hand-edited settings file) gives the step below it.
    EXPECT_EQ(BenchZoom(2.7).Factor(), 2);
    EXPECT_EQ(BenchZoom(0.5).Factor(), 1);
    EXPECT_EQ(BenchZoom(40).Factor(), 3);
}

TEST(BenchZoom, PlacesAndSizesComeBackFromTheirPixels) {
    for (double factor : BenchZoom::Steps) {
        SCOPED_TRACE(factor);
        const BenchZoom zoom(factor);
        for (int u = -40; u <= 400; ++u) {
            ASSERT_EQ(zoom.ToUnits(zoom.ToPixels(u)), u);
            ASSERT_EQ(zoom.ToUnits(zoom.ToPixels(QSize(u, u))), QSize(u, u)) << u;
        }
        // A widget's size does not change as it moves.
        const QSize size(37, 51);
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(zoom.ToPixels(QRect(QPoint(x, x), size)).size(), zoom.ToPixels(size));
    }
}

TEST(BenchZoom, RepaintsCoverEveryPixelOfTheUnitsAndBack) {
    const QRect units(3, 5, 7, 2);
    for (double factor : BenchZoom::Steps) {
        SCOPED_TRACE(factor);
        const BenchZoom zoom(factor);
        const QRect pixels = zoom.PixelsCovering(units);
        EXPECT_LE(pixels.left(), units.left() * factor);
        EXPECT_GE(pixels.right() + 1, (units.right() + 1) * factor);
        EXPECT_GE(pixels.bottom() + 1, (units.bottom() + 1) * factor);
        // Painting the units the repaint shows paints at least the units asked for.
        EXPECT_TRUE(zoom.UnitsCovering(pixels).contains(units));
        EXPECT_EQ(zoom.PixelsCovering(QRect()), QRect());
    }
    EXPECT_EQ(BenchZoom(2).PixelsCovering(units), QRect(6, 10, 14, 4));
    EXPECT_EQ(BenchZoom(1.5).UnitsCovering(QRect(3, 3, 3, 3)), QRect(2, 2, 2, 2));
}

}  // namespace
