// SPDX-License-Identifier: GPL-3.0-or-later
// What an upright beaker shows for liquid, solid and a heap under liquid, and which routine a
// vessel's mode and phase choose: pixels of the composed buffer.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "DrawingTestSupport.h"
#include "Services.h"
#include "VesselDrawing.h"

namespace {

using namespace drawing_test;

// --- Upright beaker --------------------------------------------------------------------------

struct LevelCase {
    // In millilitres, at 0.3 rows each. Values below zero count as empty and values above 250 as
    // full.
    Real volume;
    int surfaceY;    // -1: no surface line
    int colourRows;  // rows in the contents' colour, from the bottom row up
};

// Column 71 meets no mark and no grain, only rows.
constexpr int BeakerColumn = 71;

// The volume is rounded to whole rows, halves going to the even number, and the topmost of them is
// the black surface line. With n rows the surface lies at y 91 - n and n - 1 coloured rows lie
// below it: 5 ml gives 2 rows, surface 89 and one red row at 90; 250 ml gives 75 rows, surface 16
// and 74 red rows.
TEST(BeakerDrawingTest, LiquidRowsAndSurfaceFollowTheVolume) {
    const LevelCase cases[] = {
        {0, -1, 0},    {3, -1, 0},  // a single row shows nothing
        {5, 89, 1},                 // 1.5 rows round to 2
        {15, 87, 3},                // 4.5 rows round to 4
        {250, 16, 74}, {1000, 16, 74}, {-5, -1, 0},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.volume));
        const QImage image = Draw(Beaker(PourMode::InLiquid, c.volume));
        const std::vector<int> surface =
            c.surfaceY < 0 ? std::vector<int>{} : std::vector<int>{c.surfaceY};
        EXPECT_EQ(RowsIn(image, BeakerColumn, Black), surface);
        // With no coloured rows the range runs from 91 to 90 and is empty, which is what an empty
        // vessel or a single row must show.
        EXPECT_EQ(RowsIn(image, BeakerColumn, Red), Range(91 - c.colourRows, 90));
    }
}

// 15 ml gives four rows, y 87 to 90. The lowest is 59 pixels wide, the next 61, and from y 88
// upward the rows have 63, so the contents follow the rounded bottom of the glass. The pixel
// beyond each end must stay white, or the contents would spill over the corner.
TEST(BeakerDrawingTest, LowestRowsAreShortenedAtTheCorners) {
    const QImage image = Draw(Beaker(PourMode::InLiquid, 15));
    struct Row {
        int y, left, right;
        std::uint32_t color;
    };
    const Row rows[] = {
        {90, 16, 74, Red}, {89, 15, 75, Red}, {88, 14, 76, Red}, {87, 14, 76, Black}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.y);
        EXPECT_EQ(ColorAt(image, r.left - 1, r.y), WhiteC);
        EXPECT_EQ(ColorAt(image, r.left, r.y), r.color);
        EXPECT_EQ(ColorAt(image, r.right, r.y), r.color);
        EXPECT_EQ(ColorAt(image, r.right + 1, r.y), WhiteC);
    }
}

// Which of the three marks must be visible at this volume.
struct MarkCase {
    Real volume;
    bool a, b, c;
};

// The first and last column of a mark's line and the row it lies on when there is no heap beneath
// the liquid.
struct MarkPlace {
    int left, right, y;
};
constexpr MarkPlace MarkA{17, 46, 77}, MarkB{41, 60, 55}, MarkC{23, 52, 34};

// Checks a mark by its two end pixels, moved up by the given number of rows. For a visible mark
// the pixels just beyond the ends must not be black, so that a surface line running across the
// whole glass cannot pass for a mark. A hidden mark needs both end pixels to be something other
// than black, so this must not be asked of a row the surface lies on.
void ExpectMark(const QImage& image, MarkPlace m, bool shown, int raise = 0) {
    const int y = m.y - raise;
    EXPECT_EQ(ColorAt(image, m.left, y) == Black, shown) << "mark at y " << y;
    EXPECT_EQ(ColorAt(image, m.right, y) == Black, shown) << "mark at y " << y;
    if (shown) {
        EXPECT_NE(ColorAt(image, m.left - 1, y), Black) << "mark at y " << y;
        EXPECT_NE(ColorAt(image, m.right + 1, y), Black) << "mark at y " << y;
    }
}

// Mark A at y 77 shows at 50 ml, which is 15 rows with the surface at 76, just above it; 43 ml is
// 13 rows and stays below. The other two appear some rows after the liquid has covered their
// place: B at y 55 is absent at 40 rows and present at 41 (137 ml), and C at y 34 is absent at 60
// rows (200 ml) and present at 61 (204 ml).
TEST(BeakerDrawingTest, MarksAppearOnceTheLiquidHasPassedThem) {
    const MarkCase cases[] = {
        {43, false, false, false}, {50, true, false, false},
        {133, true, false, false},  // 40 rows: mark B's row is painted, without it
        {137, true, true, false},  {200, true, true, false},
        {204, true, true, true},   {250, true, true, true},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.volume));
        const QImage image = Draw(Beaker(PourMode::InLiquid, c.volume));
        ExpectMark(image, MarkA, c.a);
        ExpectMark(image, MarkB, c.b);
        ExpectMark(image, MarkC, c.c);
    }
}

// Grains are black pixels inside the solid; the other list names pixels that must keep the
// contents' colour, which pins down the stagger.
struct SolidCase {
    Real volume;
    int surfaceY;
    std::vector<Pixel> grains, noGrains;
};

// Unlike a liquid, a solid of a single row does show its top. The sampled grain rows are a
// multiple of four rows above y 90 and alternate between column 21 and column 17. With 20 ml the
// top is at 85 and row 86, directly under it, gets no grains yet; with 23 ml the top moves to 84
// and row 86 has them.
TEST(BeakerDrawingTest, SolidShowsItsTopRowAndStaggeredGrains) {
    const SolidCase cases[] = {
        {3, 90, {}, {}},                                       // one row: its top only
        {20, 85, {{21, 90}, {69, 90}}, {{25, 90}, {17, 86}}},  // six rows: one grain row
        {23, 84, {{21, 90}, {17, 86}, {73, 86}}, {{21, 86}, {17, 90}}},
        {250, 16, {{21, 18}, {17, 22}}, {{25, 18}}},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.volume));
        const QImage image = Draw(Beaker(PourMode::InSolid, c.volume));
        EXPECT_EQ(RowsIn(image, BeakerColumn, Black), std::vector<int>{c.surfaceY});
        // Column 16 is the left end of the lowest and shortest row, so it lies within the contents
        // whichever row the surface is on.
        EXPECT_EQ(ColorAt(image, 16, c.surfaceY), Black);
        for (auto [x, y] : c.grains) EXPECT_EQ(ColorAt(image, x, y), Black) << x << ',' << y;
        for (auto [x, y] : c.noGrains) EXPECT_EQ(ColorAt(image, x, y), Red) << x << ',' << y;
    }
}

// With no heap left, a mixture must come out as plain liquid does, marks included. The volumes run
// from two rows, through 15 rows with mark A and 41 rows with mark B, to the full beaker.
TEST(BeakerDrawingTest, DissolvedMixtureLooksLikeLiquid) {
    for (Real liquid : {5.0L, 50.0L, 137.0L, 250.0L}) {
        SCOPED_TRACE(static_cast<double>(liquid));
        VesselLook mixture = Mixture(PourMode::InMixture, 0, liquid);
        VesselLook pure = Beaker(PourMode::InLiquid, liquid);
        // A mixture's liquid is painted white over a heap, while pure liquid takes the contents'
        // colour. Giving both white leaves only rows, surface and marks to compare.
        mixture.color = pure.color = WhiteC;
        EXPECT_EQ(Draw(mixture), Draw(pure));
    }
}

// The black rows are listed from the top down, so the liquid surface comes before the heap top.
struct HeapCase {
    Real solid, liquid;
    std::vector<int> blackInColumn;  // heap top and liquid surface
    int greyRows;
    bool markA;
};

// Heap and liquid are rounded to rows separately and stacked. For 20 and 50 ml that is 6 + 15 = 21
// rows: heap top at 91 - 6 = 85, surface at 91 - 21 = 70. The marks measure the liquid alone, so
// they move up by the height of the heap, mark A from 77 to 71.
TEST(BeakerDrawingTest, HeapUnderLiquidRaisesTheMarks) {
    const HeapCase cases[] = {
        {20, 50, {70, 85}, 5, true},   // 6 heap rows, 15 liquid rows: mark A at y 71
        {20, 45, {71, 85}, 5, false},  // 14 liquid rows: the surface reaches mark A's row
        {3, 0, {90}, 0, false},        // one heap row: its top only
        {0, 0, {}, 0, false},
    };
    for (const HeapCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.solid));
        SCOPED_TRACE(static_cast<double>(c.liquid));
        const VesselLook look = Mixture(PourMode::InMixture, c.solid, c.liquid);
        // This buffer is not filled beforehand, and a new QImage has undefined pixels. The
        // comparison below therefore also demands that the routine paints the whole buffer itself.
        QImage direct(PictureSize(look), QImage::Format_RGB32);
        DrawMixture(direct, Picture(look), look);
        const QImage image = Draw(look);
        EXPECT_EQ(direct, image);

        EXPECT_EQ(RowsIn(image, BeakerColumn, Black), c.blackInColumn);
        EXPECT_EQ(RowsIn(image, BeakerColumn, Grey), Range(91 - c.greyRows, 90));
        // The liquid is white over a heap, whatever the contents' colour.
        EXPECT_TRUE(RowsIn(image, BeakerColumn, Red).empty());
        // The hidden case cannot be checked by the mark's pixels: with 14 liquid rows the black
        // surface runs along row 71, exactly where the raised mark would be.
        if (c.markA) {
            ExpectMark(image, MarkA, true, 6);
            // The mark's usual place must be plain liquid, or it would be drawn twice.
            EXPECT_EQ(ColorAt(image, MarkA.left, MarkA.y), WhiteC);
        }
    }
    // Grains lie in the heap as in a solid.
    const QImage heap = Draw(Mixture(PourMode::InMixture, 20, 50));
    EXPECT_EQ(ColorAt(heap, 21, 90), Black);
    EXPECT_EQ(ColorAt(heap, 25, 90), Grey);
}

// A heap and its liquid are rounded apart: 5 ml (1.5 → 2 rows) and 245 ml (73.5 → 74) give one
// row more than a full beaker holds. The level stays on the top row.
TEST(BeakerDrawingTest, LevelBeyondTheTopRowStaysOnTheTopRow) {
    // Both tilts are compared with a drawing of exactly 75 rows, which is 2 + 73.
    for (bool tilted : {false, true}) {
        SCOPED_TRACE(tilted);
        const PourMode mode = tilted ? PourMode::OutMixture : PourMode::InMixture;
        const QImage over = Draw(Mixture(mode, 5, 245, tilted));
        const QImage full = Draw(Mixture(mode, 5, 242, tilted));  // 2 + 73 rows
        EXPECT_EQ(over, full);
        // The row numbers hold for the upright glass only; the tilted one is covered by the
        // comparison above.
        if (!tilted) {
            EXPECT_EQ(ColorAt(over, BeakerColumn, 16), Black);
            EXPECT_EQ(ColorAt(over, BeakerColumn, 15), WhiteC);
        }
    }
}

// --- Choosing the routine --------------------------------------------------------------------

TEST(VesselDrawingTest, IdleVesselDrawsByPhase) {
    // Two looks that must give the same pixels: one that is mostly idle and one whose mode names
    // the routine directly.
    struct Case {
        VesselLook idle, same;
    };
    // Replaces whatever mode the look was built with, so that the phase alone can choose the
    // routine.
    auto idle = [](VesselLook look, MatterPhase phase) {
        look.pourMode = PourMode::None;
        look.phase = phase;
        return look;
    };
    // The tilted idle cylinder must match the tilted liquid drawing, so being idle does not set it
    // upright. The last pair is not idle: a cylinder has no mixture drawing of its own and uses
    // the liquid one.
    const Case cases[] = {
        {idle(Beaker(0, 50), MatterPhase::Liquid), Beaker(PourMode::InLiquid, 50)},
        {idle(Beaker(0, 50), MatterPhase::Solid), Beaker(PourMode::InSolid, 50)},
        {idle(Mixture(0, 20, 50), MatterPhase::LiquidSolid), Mixture(PourMode::InMixture, 20, 50)},
        {idle(Cylinder(0, 50), MatterPhase::Liquid), Cylinder(PourMode::InLiquid, 50)},
        {idle(Cylinder(0, 50, 1), MatterPhase::Liquid), Cylinder(PourMode::InLiquid, 50, 1)},
        {Cylinder(PourMode::InMixture, 50), Cylinder(PourMode::InLiquid, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(Draw(c.idle), Draw(c.same));
    }
}

TEST(VesselDrawingTest, IdleWithoutContentsLaysThePictureOverTheOldBuffer) {
    for (const VesselLook& look : {Beaker(0, 0), Mixture(0, 20, 50), Cylinder(0, 50)}) {
        VesselLook other = look;
        // Picks a phase for which the vessel has nothing to draw: none at all for a beaker, and
        // liquid over a solid for a cylinder, although both still carry volumes.
        other.phase = look.kind == VesselKind::Beaker ? MatterPhase::None : MatterPhase::LiquidSolid;
        int frame = 1;
        const QImage image = Draw(other, frame, Cyan);
        EXPECT_EQ(ColorAt(image, 0, 0), Blue);
        QImage expected(image.size(), QImage::Format_RGB32);
        // The old cyan stays, for no contents routine has run to clear it. The test picture covers
        // only its corner pixel, which turns blue.
        expected.fill(RgbOfColor(Cyan));
        expected.setPixel(0, 0, RgbOfColor(Blue));
        EXPECT_EQ(image, expected);
    }
}

// Here the mode does choose a routine, so the old cyan is cleared to white before the picture goes
// on, even though there is no liquid to show. An idle vessel without contents keeps the old buffer
// instead.
TEST(VesselDrawingTest, EmptyBeakerReceivingShowsItsBarePicture) {
    int frame = 1;
    const QImage image = Draw(Beaker(PourMode::InLiquid, 0), frame, Cyan);
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(RgbOfColor(WhiteC));
    expected.setPixel(0, 0, RgbOfColor(Blue));
    EXPECT_EQ(image, expected);
}

// For these mode numbers not even the picture is laid on: the corner pixel stays cyan too, and the
// stream frame does not advance. Which numbers draw nothing depends on the kind of vessel.
TEST(VesselDrawingTest, OtherModesDrawNothing) {
    const VesselLook cases[] = {Beaker(3, 50),     Beaker(6, 50),   Beaker(9, 50, 1),
                                Beaker(255, 50),   Cylinder(1, 50), Cylinder(4, 50),
                                Cylinder(8, 50, 1)};
    for (const VesselLook& look : cases) {
        SCOPED_TRACE(&look - cases);
        int frame = 1;
        EXPECT_TRUE(AllOf(Draw(look, frame, Cyan), Cyan));
        EXPECT_EQ(frame, 1);
    }
}

TEST(VesselDrawingTest, NothingHappensWithoutABufferOrAPicture) {
    // A look that pours out is used because it is one with a stream, so the unchanged frame number
    // below has something to prove.
    const VesselLook look = Beaker(PourMode::OutLiquid, 50, 1);
    int frame = 1;
    QImage none;
    DrawVesselContents(none, Picture(look), look, frame);
    EXPECT_TRUE(none.isNull());
    QImage buffer(PictureSize(look), QImage::Format_RGB32);
    buffer.fill(RgbOfColor(Cyan));
    DrawVesselContents(buffer, QImage(), look, frame);
    EXPECT_TRUE(AllOf(buffer, Cyan));
    EXPECT_EQ(frame, 1);
}

TEST(VesselDrawingTest, ContentsShowThroughTheRealPictures) {
    struct Case {
        const char* picture;
        VesselLook look;
        Pixel contents;  // a black pixel of the contents inside the glass
    };
    // The upright samples lie on the surface line: 50 ml in the beaker is 15 rows, which puts it
    // at y 76.
    const Case cases[] = {
        {"Glass250ml_Up7", Beaker(PourMode::InLiquid, 50), {45, 76}},
        {"Glass250ml_Down7", Beaker(PourMode::OutLiquid, 50, 1), {60, 64}},
        {"Cylinder100ml_Up7", Cylinder(PourMode::InLiquid, 50), {30, 116}},
        {"Cylinder100ml_Down7", Cylinder(PourMode::OutLiquid, 50, 1), {84, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::optional<QImage> picture = LoadPicture(c.picture);
        if (!picture) GTEST_SKIP() << "pictures not built in";
        // The sample pixels are only meaningful if the stored picture has the size the drawing
        // assumes.
        ASSERT_EQ(picture->size(), PictureSize(c.look));
        QImage buffer(picture->size(), QImage::Format_RGB32);
        int frame = 1;
        DrawVesselContents(buffer, *picture, c.look, frame);
        EXPECT_EQ(ColorAt(buffer, c.contents.first, c.contents.second), Black);
        // The picture lies on top wherever it is not transparent.
        for (int y = 0; y < buffer.height(); ++y) {
            for (int x = 0; x < buffer.width(); ++x) {
                const QRgb p = picture->pixel(x, y);
                if (qAlpha(p) != 0) {
                    // A pixel read from an RGB32 image has full alpha, so the picture's pixel is
                    // given the same before comparing. The assertion stops at the first difference
                    // instead of reporting thousands.
                    ASSERT_EQ(buffer.pixel(x, y), p | 0xFF000000u) << x << ',' << y;
                }
            }
        }
    }
}

// A level that moves is drawn again in the rows between the two levels only: the buffer must come
// out exactly as a drawing made from white, whichever way the level goes, across the beaker's
// marks, from and to an empty vessel and past the top row.
TEST(VesselDrawingTest, RedrawingTheRowsOfANewLevelGivesTheWholeDrawing) {
    struct Case {
        const char* picture;
        VesselLook held, wanted;
    };
    // The beaker pairs are chosen by rows: 3 to 15 ml goes from one row, which shows nothing, to
    // four; 44 to 50 ml goes from 13 to 15 and brings mark A in; 140 to 120 ml goes from 42 to 36
    // and must take mark B away; 1000 ml stops at the 75 rows of a full beaker.
    const Case cases[] = {
        {"Cylinder100ml_Up7", Cylinder(PourMode::InLiquid, 0), Cylinder(PourMode::InLiquid, 0.5)},
        {"Cylinder100ml_Up7", Cylinder(PourMode::InLiquid, 10), Cylinder(PourMode::InLiquid, 12)},
        {"Cylinder100ml_Up7", Cylinder(PourMode::InLiquid, 60), Cylinder(PourMode::InLiquid, 20)},
        {"Cylinder100ml_Up7", Cylinder(PourMode::InLiquid, 99), Cylinder(PourMode::InLiquid, 140)},
        {"Cylinder100ml_Up7", Cylinder(PourMode::InLiquid, 100), Cylinder(PourMode::InLiquid, 0)},
        {"Glass250ml_Up7", Beaker(PourMode::InLiquid, 3), Beaker(PourMode::InLiquid, 15)},
        {"Glass250ml_Up7", Beaker(PourMode::InLiquid, 15), Beaker(PourMode::InLiquid, 3)},
        {"Glass250ml_Up7", Beaker(PourMode::InLiquid, 44), Beaker(PourMode::InLiquid, 50)},
        {"Glass250ml_Up7", Beaker(PourMode::InLiquid, 140), Beaker(PourMode::InLiquid, 120)},
        {"Glass250ml_Up7", Beaker(PourMode::InLiquid, 240), Beaker(PourMode::InLiquid, 1000)},
        {"Glass250ml_Up7", Beaker(PourMode::InLiquid, 250), Beaker(PourMode::InLiquid, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << ' ' << static_cast<double>(c.held.volume)
                                        << " to " << static_cast<double>(c.wanted.volume));
        const std::optional<QImage> picture = LoadPicture(c.picture);
        if (!picture) GTEST_SKIP() << "pictures not built in";
        QImage buffer(picture->size(), QImage::Format_RGB32);
        int frame = 1;
        DrawVesselContents(buffer, *picture, c.held, frame);
        // The band is worked out from the keys of both drawings, since it must cover the old
        // surface line as well as the new one.
        const std::optional<RowBand> rows =
            RowsToRedraw(DrawingKeyOf(c.held), DrawingKeyOf(c.wanted));
        ASSERT_TRUE(rows.has_value());
        // The buffer still shows the held level here. A band one row too short would leave a piece
        // of the old surface or mark behind, and the comparison would catch it.
        DrawVesselContentsInRows(buffer, *picture, c.wanted, *rows);
        QImage whole(picture->size(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        DrawVesselContents(whole, *picture, c.wanted, frame);
        EXPECT_EQ(buffer, whole);
    }
}

// Anything but a moved level of upright liquid is drawn whole: the same drawing, another colour,
// another routine, a tilted vessel.
TEST(VesselDrawingTest, OnlyAMovedLevelOfUprightLiquidIsRedrawnInRows) {
    VesselLook blue = Beaker(PourMode::InLiquid, 60);
    blue.color = Blue;
    // These two differ only in level and are idle liquid, so the boiling flag is the one thing
    // that rules out redrawing by rows.
    VesselLook boiling = Beaker(PourMode::None, 50), boilingLower = Beaker(PourMode::None, 40);
    for (VesselLook* look : {&boiling, &boilingLower}) {
        look->phase = MatterPhase::Liquid;
        look->boiling = true;
    }
    // The first pair is identical, and it too gives no band: an absent result means that no band
    // applies, not that the drawings differ. The two tilted pairs are refused because their level
    // is not a set of straight rows.
    const std::pair<VesselLook, VesselLook> cases[] = {
        {Beaker(PourMode::InLiquid, 50), Beaker(PourMode::InLiquid, 50)},
        {Beaker(PourMode::InLiquid, 50), blue},
        {Beaker(PourMode::InLiquid, 50), Beaker(PourMode::InSolid, 60)},
        {Beaker(PourMode::InLiquid, 50), Mixture(PourMode::InMixture, 10, 50)},
        {Beaker(PourMode::OutLiquid, 50, 1), Beaker(PourMode::OutLiquid, 40, 1)},
        {Cylinder(PourMode::OutLiquid, 50, 1), Cylinder(PourMode::OutLiquid, 40, 1)},
        {Cylinder(PourMode::InLiquid, 50), Beaker(PourMode::InLiquid, 60)},
        {boiling, boilingLower},
    };
    for (const auto& [held, wanted] : cases) {
        SCOPED_TRACE(static_cast<double>(wanted.volume));
        EXPECT_FALSE(RowsToRedraw(DrawingKeyOf(held), DrawingKeyOf(wanted)).has_value());
    }
}

// A vessel pouring out paints again only the fans between its old and its new level and the
// stream: the buffer must come out exactly as a drawing made from white, whichever stream frame
// it held and is due, whichever way the level went, down to the empty vessel, at the top of the
// table, in any colour.
TEST(VesselDrawingTest, RedrawingThePouringLevelGivesTheWholeDrawing) {
    struct Case {
        const char* picture;
        VesselLook held, wanted;
    };
    // White contents have the colour of the cleared background, so this covers levels where the
    // liquid cannot be told from the empty glass by colour.
    auto white = [](VesselLook look) {
        look.color = WhiteC;
        return look;
    };
    // Equal levels are allowed here, as in 50 to 50 and 0 to 0, because the stream may still have
    // to change to its other frame. The upright redraw gives no band for equal levels.
    const Case cases[] = {
        {"Cylinder100ml_Down7", Cylinder(PourMode::OutLiquid, 100, 1),
         Cylinder(PourMode::OutLiquid, 99, 1)},
        {"Cylinder100ml_Down7", Cylinder(PourMode::OutLiquid, 50, 1),
         Cylinder(PourMode::OutLiquid, 49.5, 1)},
        {"Cylinder100ml_Down7", Cylinder(PourMode::OutLiquid, 50, 1),
         Cylinder(PourMode::OutLiquid, 50, 1)},
        {"Cylinder100ml_Down7", Cylinder(PourMode::OutLiquid, 40, 1),
         Cylinder(PourMode::OutLiquid, 12, 1)},
        {"Cylinder100ml_Down7", Cylinder(PourMode::OutLiquid, 12, 1),
         Cylinder(PourMode::OutLiquid, 40, 1)},
        {"Cylinder100ml_Down7", Cylinder(PourMode::OutLiquid, 1, 1),
         Cylinder(PourMode::OutLiquid, 0, 1)},
        {"Cylinder100ml_Down7", Cylinder(PourMode::OutLiquid, 0, 1),
         Cylinder(PourMode::OutLiquid, 0, 1)},
        {"Cylinder100ml_Down7", white(Cylinder(PourMode::OutLiquid, 30, 1)),
         white(Cylinder(PourMode::OutLiquid, 29, 1))},
        {"Glass250ml_Down7", Beaker(PourMode::OutLiquid, 250, 1),
         Beaker(PourMode::OutLiquid, 246, 1)},
        {"Glass250ml_Down7", Beaker(PourMode::OutLiquid, 100, 1),
         Beaker(PourMode::OutLiquid, 96, 1)},
        {"Glass250ml_Down7", Beaker(PourMode::OutLiquid, 10, 1),
         Beaker(PourMode::OutLiquid, 3.4, 1)},
        {"Glass250ml_Down7", Beaker(PourMode::OutLiquid, 3.4, 1),
         Beaker(PourMode::OutLiquid, 10, 1)},
        {"Glass250ml_Down7", Beaker(PourMode::OutLiquid, 3.4, 1),
         Beaker(PourMode::OutLiquid, 0, 1)},
        {"Glass250ml_Down7", white(Beaker(PourMode::OutLiquid, 60, 1)),
         white(Beaker(PourMode::OutLiquid, 50, 1))},
    };
    for (const Case& c : cases) {
        const std::optional<QImage> picture = LoadPicture(c.picture);
        if (!picture) GTEST_SKIP() << "pictures not built in";
        const VesselDrawingKey held = DrawingKeyOf(c.held), wanted = DrawingKeyOf(c.wanted);
        // The partial drawing may be used only for a pair that passes this check, so a pair that
        // fails it would make the rest meaningless.
        ASSERT_TRUE(PouringLevelRedrawable(held, wanted));
        // All four pairs of held and due frame are tried, so the old stream has to be wiped
        // whether the new one has the same shape or the other.
        for (int heldFrame : {1, 2}) {
            for (int dueFrame : {1, 2}) {
                SCOPED_TRACE(testing::Message()
                             << c.picture << ' ' << static_cast<double>(c.held.volume) << " to "
                             << static_cast<double>(c.wanted.volume) << ", frames " << heldFrame
                             << " then " << dueFrame);
                QImage buffer(picture->size(), QImage::Format_RGB32);
                buffer.fill(Qt::white);
                int frame = heldFrame;
                DrawVesselContents(buffer, *picture, c.held, frame);
                frame = dueFrame;
                // It gets the row count of the held drawing, not its volume, because that tells
                // which fans the buffer already shows.
                DrawPouringLevel(buffer, *picture, c.wanted, held.rows, frame);
                QImage whole(picture->size(), QImage::Format_RGB32);
                whole.fill(Qt::white);
                // The drawing call takes the frame by reference and may change it, so the whole
                // drawing counts on its own copy, starting from the same due frame.
                int wholeFrame = dueFrame;
                DrawVesselContents(whole, *picture, c.wanted, wholeFrame);
                EXPECT_EQ(buffer, whole);
                // Both ways must leave the same next frame, or the stream would fall out of step
                // whenever one replaces the other.
                EXPECT_EQ(frame, wholeFrame);
            }
        }
    }
}

// Anything but liquid pouring out of the same tilted vessel in the same colour is drawn whole.
TEST(VesselDrawingTest, OnlyLiquidPouringOutIsRedrawnByItsLevel) {
    VesselLook blue = Cylinder(PourMode::OutLiquid, 40, 1);
    blue.color = Blue;
    // Each pair breaks one or more of the conditions: colour, kind of vessel, mode or tilt. In the
    // fourth pair both cylinders pour out liquid and only the held one is upright, so the mode
    // alone is not enough to allow the partial drawing.
    const std::pair<VesselLook, VesselLook> cases[] = {
        {Cylinder(PourMode::OutLiquid, 50, 1), blue},
        {Cylinder(PourMode::OutLiquid, 50, 1), Beaker(PourMode::OutLiquid, 40, 1)},
        {Cylinder(PourMode::InLiquid, 50), Cylinder(PourMode::InLiquid, 40)},
        {Cylinder(PourMode::OutLiquid, 50), Cylinder(PourMode::OutLiquid, 40, 1)},
        {Beaker(PourMode::OutSolid, 50, 1), Beaker(PourMode::OutSolid, 40, 1)},
        {Mixture(PourMode::OutMixture, 10, 50, 1), Mixture(PourMode::OutMixture, 10, 40, 1)},
        {Beaker(PourMode::OutLiquid, 50, 1), Mixture(PourMode::OutMixture, 10, 40, 1)},
    };
    for (const auto& [held, wanted] : cases) {
        SCOPED_TRACE(static_cast<double>(wanted.volume));
        EXPECT_FALSE(PouringLevelRedrawable(DrawingKeyOf(held), DrawingKeyOf(wanted)));
    }
}

}  // namespace
