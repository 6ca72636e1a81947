// SPDX-License-Identifier: GPL-3.0-or-later
// What the tilted beaker and the cylinder show: fans about the spout or the lip, grains of a
// pouring solid, the stream in its two frames, and the cylinder's rows upright and tilted.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "DrawingTestSupport.h"

namespace {

using namespace drawing_test;

QImage BareWhite(const VesselLook& look) {
    QImage image(PictureSize(look), QImage::Format_RGB32);
    image.fill(RgbOfColor(WhiteC));
    image.setPixel(0, 0, RgbOfColor(Blue));
    return image;
}

// --- Tilted beaker ---------------------------------------------------------------------------

struct FanCase {
    Real volume;
    Pixel surfaceEnd;    // last pixel of the black top fan
    Pixel belowSurface;  // last pixel of the fan under it, in the contents' colour
};

TEST(TiltedBeakerDrawingTest, TopFanEndsBeforeItsEndPoint) {
    const FanCase cases[] = {
        {3, {102, 70}, {-1, -1}},  // a single fan
        {50, {104, 56}, {104, 57}},
        {100, {104, 41}, {104, 42}},
    };
    for (const FanCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.volume));
        const QImage image = Draw(Beaker(PourMode::OutLiquid, c.volume, 1));
        const auto [x, y] = c.surfaceEnd;
        EXPECT_EQ(ColorAt(image, x, y), Black);
        EXPECT_EQ(ColorAt(image, x + 1, y), WhiteC);  // the end point itself
        EXPECT_EQ(ColorAt(image, 19, 71), Black);     // every fan starts at the spout corner
        if (c.belowSurface.first >= 0) {
            EXPECT_EQ(ColorAt(image, c.belowSurface.first, c.belowSurface.second), Red);
        }
        EXPECT_EQ(ColorAt(image, 21, 74), Red);  // the spout is filled
    }
}

TEST(TiltedBeakerDrawingTest, EmptyOrUprightPouringVesselShowsNoContentsAndNoStream) {
    const VesselLook cases[] = {
        Beaker(PourMode::OutLiquid, 0, 1),      Beaker(PourMode::OutSolid, 0, 1),
        Mixture(PourMode::OutMixture, 0, 0, 1), Beaker(PourMode::OutLiquid, 50, 0),
        Beaker(PourMode::OutSolid, 50, 0),      Mixture(PourMode::OutMixture, 20, 50, 0),
    };
    for (const VesselLook& look : cases) {
        SCOPED_TRACE(&look - cases);
        int frame = 1;
        EXPECT_EQ(Draw(look, frame, Cyan), BareWhite(look));
        EXPECT_EQ(frame, 1);
    }
}

TEST(TiltedBeakerDrawingTest, GrainSetsAccumulateEveryFourFans) {
    // One pixel of each set, keyed by the fan at which the set appears; none lies on a black
    // top fan of these drawings.
    struct Grain {
        int b;
        Pixel pixel;
    };
    const Grain grains[] = {
        {4, {68, 70}}, {8, {52, 70}}, {12, {100, 62}}, {16, {92, 62}}, {20, {96, 58}},
    };
    for (const Grain& set : grains) {
        SCOPED_TRACE(set.b);
        // Fans 0 … b − 1 in colour with the sets up to b, then fan b in black.
        const QImage reached = Draw(Beaker(PourMode::OutSolid, (set.b + 1) * 10.0L / 3, 1));
        for (const Grain& other : grains) {
            const auto [x, y] = other.pixel;
            EXPECT_EQ(ColorAt(reached, x, y) == Black, other.b <= set.b) << "set " << other.b;
        }
        // One fan fewer: the set is not drawn yet.
        const QImage before = Draw(Beaker(PourMode::OutSolid, set.b * 10.0L / 3, 1));
        EXPECT_NE(ColorAt(before, set.pixel.first, set.pixel.second), Black);
    }
}

TEST(TiltedBeakerDrawingTest, HeapUnderPouringLiquidIsGreyWithGrains) {
    // 20 ml of solid (6 fans) under 50 ml of liquid (15 fans).
    const QImage image = Draw(Mixture(PourMode::OutMixture, 20, 50, 1));
    EXPECT_EQ(ColorAt(image, 102, 70), Grey);   // end of fan 0
    EXPECT_EQ(ColorAt(image, 68, 70), Black);   // a grain of the first set
    EXPECT_EQ(ColorAt(image, 104, 65), Black);  // end of fan 5, the heap's top
    EXPECT_EQ(ColorAt(image, 104, 64), Red);    // end of fan 6, liquid
    EXPECT_EQ(ColorAt(image, 104, 50), Black);  // end of fan 20, the surface
    EXPECT_EQ(ColorAt(image, 104, 49), WhiteC);
}

// --- Streams ---------------------------------------------------------------------------------

struct StreamCase {
    const char* name;
    VesselLook look;
    int frame;
    std::vector<Pixel> black, notBlack;
};

TEST(StreamDrawingTest, EachFrameHasItsShapeAndDrips) {
    const StreamCase cases[] = {
        {"beaker liquid 1",
         Beaker(PourMode::OutLiquid, 50, 1),
         1,
         {{10, 74}, {10, 78}, {7, 81}, {7, 85}, {4, 91}, {4, 95}, {8, 72}, {1, 91}},
         {{8, 79}, {10, 79}}},
        {"beaker liquid 2",
         Beaker(PourMode::OutLiquid, 50, 1),
         2,
         {{8, 78}, {8, 80}, {5, 86}, {5, 91}, {9, 74}, {2, 93}},
         {{10, 76}, {4, 93}, {5, 92}}},
        {"beaker solid 1", Beaker(PourMode::OutSolid, 50, 1), 1, {{10, 75}, {6, 90}}, {{7, 92}}},
        {"beaker solid 2",
         Beaker(PourMode::OutSolid, 50, 1),
         2,
         {{11, 76}, {7, 92}},
         {{6, 90}, {10, 75}}},
        {"mixture with liquid", Mixture(PourMode::OutMixture, 20, 50, 1), 1, {{10, 74}}, {}},
        {"mixture of solid only",
         Mixture(PourMode::OutMixture, 20, 0, 1),
         1,
         {{10, 75}},
         {{10, 78}}},
        {"cylinder 1",
         Cylinder(PourMode::OutLiquid, 50, 1),
         1,
         {{7, 51}, {7, 55}, {5, 60}, {5, 64}, {6, 48}},
         {{6, 58}}},
        {"cylinder 2",
         Cylinder(PourMode::OutLiquid, 50, 1),
         2,
         {{6, 57}, {6, 59}, {5, 54}},
         {{7, 53}, {7, 51}}},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        int frame = c.frame;
        const QImage image = Draw(c.look, frame);
        EXPECT_EQ(frame, 3 - c.frame);
        for (auto [x, y] : c.black) EXPECT_EQ(ColorAt(image, x, y), Black) << x << ',' << y;
        for (auto [x, y] : c.notBlack) EXPECT_NE(ColorAt(image, x, y), Black) << x << ',' << y;
    }
}

TEST(StreamDrawingTest, SuccessiveDrawingsAlternateTheTwoFrames) {
    const VesselLook cases[] = {
        Beaker(PourMode::OutLiquid, 50, 1),
        Beaker(PourMode::OutSolid, 50, 1),
        Mixture(PourMode::OutMixture, 20, 50, 1),
        Cylinder(PourMode::OutLiquid, 50, 1),
    };
    for (const VesselLook& look : cases) {
        SCOPED_TRACE(&look - cases);
        int frame = 1;
        const QImage first = Draw(look, frame);
        const QImage second = Draw(look, frame);
        const QImage third = Draw(look, frame);
        EXPECT_NE(first, second);
        EXPECT_EQ(first, third);
        EXPECT_EQ(frame, 2);
    }
}

// --- Cylinder --------------------------------------------------------------------------------

TEST(CylinderDrawingTest, UprightRowsAndSurfaceFollowTheVolume) {
    struct Case {
        Real volume;
        int surfaceY, colourRows;
    };
    const Case cases[] = {
        {0, -1, 0},     {0.25L, -1, 0},                    // half a row rounds to none
        {0.3L, 215, 0}, {0.75L, 214, 1}, {1.25L, 214, 1},  // 2.5 rows round to 2
        {100, 16, 199}, {500, 16, 199},  {-1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.volume));
        const QImage image = Draw(Cylinder(PourMode::InLiquid, c.volume));
        const std::vector<int> surface =
            c.surfaceY < 0 ? std::vector<int>{} : std::vector<int>{c.surfaceY};
        EXPECT_EQ(RowsIn(image, 30, Black), surface);
        EXPECT_EQ(RowsIn(image, 30, Red), Range(216 - c.colourRows, 215));
    }
    const QImage image = Draw(Cylinder(PourMode::InLiquid, 1.25L));
    EXPECT_EQ(ColorAt(image, 20, 215), WhiteC);
    EXPECT_EQ(ColorAt(image, 21, 215), Red);
    EXPECT_EQ(ColorAt(image, 42, 214), Black);
    EXPECT_EQ(ColorAt(image, 43, 214), WhiteC);
}

TEST(CylinderDrawingTest, TiltedFanPivotsOnTheLip) {
    struct Case {
        Real volume;
        std::vector<Pixel> black;
        std::vector<std::pair<Pixel, std::uint32_t>> others;
    };
    const Case cases[] = {
        {0.2L, {}, {{{15, 44}, WhiteC}, {{226, 44}, WhiteC}}},
        {0.5L, {{15, 44}, {120, 44}, {226, 44}}, {{{227, 44}, WhiteC}}},
        {12, {{226, 21}}, {{{227, 21}, WhiteC}, {{226, 22}, Red}}},
        {12.5L, {{225, 21}}, {{{226, 21}, Red}, {{226, 44}, Red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.volume));
        const QImage image = Draw(Cylinder(PourMode::InLiquid, c.volume, 1));
        for (auto [x, y] : c.black) EXPECT_EQ(ColorAt(image, x, y), Black) << x << ',' << y;
        for (auto [p, color] : c.others) EXPECT_EQ(ColorAt(image, p.first, p.second), color);
    }
}

TEST(CylinderDrawingTest, UprightAgainAtTheEndOfAPourItShowsRowsWithoutAStream) {
    int frame = 1;
    const QImage image = Draw(Cylinder(PourMode::OutLiquid, 50, 0), frame);
    EXPECT_EQ(image, Draw(Cylinder(PourMode::InLiquid, 50, 0)));
    EXPECT_EQ(frame, 1);
}

}  // namespace
