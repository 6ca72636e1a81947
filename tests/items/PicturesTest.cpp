// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled-in pictures. The items paint contents into exact pixels behind
// their pictures and read fixed areas of them, so each picture must be clear
// (pure white, hence transparent) wherever contents are painted, framed by its
// walls, and carry its displays and switch where the items expect them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Checks the resource pictures against the geometry the items paint, once for each language the
// suite is instantiated with. The fixture stores the language in a global before each test body
// runs, and Picture reads it when it loads an image. Most tests then build lists of coordinates
// with AddRow, AddLine and AddPolygon and hand them to AllClear, which wants opaque white, or to
// AllWall, which wants anything else. The remaining tests read colours straight from fixed areas.
// The coordinates are written out here by hand, so a change to a picture's layout has to be made
// in these numbers too.
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kAqua = qRgb(0, 255, 255);

// The language whose pictures are under test: pictures with words on them have a copy per
// language, the others are common to all.
const char* language = "el";

// Tries the copy for the current language first and falls back to the common one, since a QImage
// built from a path that does not exist is null. If neither exists the result is null as well,
// which the size test below catches.
QImage Picture(const QString& name) {
    const QImage own(QStringLiteral(":/resources/pictures/%1/%2.png").arg(language, name));
    return own.isNull() ? QImage(QStringLiteral(":/resources/pictures/%1.png").arg(name)) : own;
}

// SetUp runs before each test body, so Picture already sees the right language there. Only the
// pointer is stored, which is enough because the parameters are string literals.
class Pictures : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { language = GetParam(); }
};

// Compares the whole value, alpha included, so a fully transparent pixel does not count as white
// here, although the corner check further down accepts either.
bool IsWhite(const QImage& image, QPoint p) {
    return image.pixel(p) == kWhite;
}

// qGray weighs the channels as (11 r + 16 g + 5 b) / 32. Black gives 0 and is dark; aqua gives 167
// and is not, so a lit display never passes for a dark one.
bool IsDark(const QImage& image, QPoint p) {
    return qGray(image.pixel(p)) < 110;
}

// ---- What the items paint, pixel by pixel --------------------------------------------

using Pixels = std::vector<QPoint>;

// Both ends are included, and nothing is added when x1 is greater than x2.
void AddRow(Pixels& pixels, int x1, int x2, int y) {
    for (int x = x1; x <= x2; ++x) pixels.push_back({x, y});
}

// A line from p towards q, q itself left out: on each step along the longer axis the
// pixel nearest the true line.
void AddLine(Pixels& pixels, QPoint p, QPoint q) {
    const int dx = q.x() - p.x(), dy = q.y() - p.y();
    // With p equal to q there are no steps, so the loop is skipped and the division by steps never
    // sees zero.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // lround takes halves away from zero: from (0,0) towards (4,1), step 2 has t = 0.5 and
        // gives (2,1).
        pixels.push_back({p.x() + static_cast<int>(std::lround(t * dx)),
                          p.y() + static_cast<int>(std::lround(t * dy))});
    }
}

// A polygon filled and outlined.
void AddPolygon(Pixels& pixels, const QPolygon& polygon) {
    const QRect box = polygon.boundingRect();
    // The fill tests each point of the bounding box. containsPoint may leave out points lying on
    // an edge, so the outline is added separately below.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (polygon.containsPoint({x, y}, Qt::OddEvenFill)) pixels.push_back({x, y});
    // The modulo joins the last vertex back to the first. Each edge leaves out its end, which the
    // next edge starts with; adding the vertex itself also covers an edge of no length. The
    // duplicates this makes do no harm, as AllClear drops them.
    for (int i = 0; i < polygon.size(); ++i) {
        AddLine(pixels, polygon[i], polygon[(i + 1) % polygon.size()]);
        pixels.push_back(polygon[i]);
    }
}

// Fails with the first few pixels that hide contents.
::testing::AssertionResult AllClear(const QImage& image, Pixels pixels) {
    // Ordering by row and then column puts equal points side by side, which std::unique needs.
    // Overlapping shapes then count a hidden pixel once, and the message lists pixels from the top
    // down. The list is taken by value, so the caller's order is untouched.
    auto before = [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); };
    std::sort(pixels.begin(), pixels.end(), before);
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    int hidden = 0;
    QString where;
    for (QPoint p : pixels) {
        if (!image.rect().contains(p)) continue;  // beyond the picture, nothing to hide
        if (IsWhite(image, p)) continue;
        // Every hidden pixel is counted, but only the first five are written out, to keep the
        // message readable.
        if (++hidden <= 5) where += QStringLiteral(" (%1,%2)").arg(p.x()).arg(p.y());
    }
    if (hidden == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << hidden << " painted pixels are not clear:" << where.toStdString();
}

// Fails with the first few pixels that should be wall but are clear.
::testing::AssertionResult AllWall(const QImage& image, const Pixels& pixels) {
    // Unlike AllClear, this neither drops duplicates nor checks the picture's edges, so callers
    // must pass only points inside the image.
    int open = 0;
    QString where;
    for (QPoint p : pixels) {
        if (!IsWhite(image, p)) continue;
        if (++open <= 5) where += QStringLiteral(" (%1,%2)").arg(p.x()).arg(p.y());
    }
    if (open == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << open << " pixels of the wall are clear:" << where.toStdString();
}

// ---- Every picture ---------------------------------------------------------------------

struct PictureSize {
    const char* name;
    int width, height;
};

// Sizes must match exactly. Some pictures hold several views: BALANCE7 is two of 145 px side by
// side, WASTEBOX7 two of 100, and HOTPLATE7 two by two of 140 x 70 with 20 more rows below for the
// knobs.
constexpr PictureSize kPictures[] = {
    {"GLASS250ML_UP7", 85, 96},
    {"GLASS250ML_DOWN7", 110, 100},
    {"CYLINDER100ML_UP7", 65, 221},
    {"CYLINDER100ML_DOWN7", 231, 65},
    {"WATERBOTTLE_UP7", 85, 142},
    {"WATERBOTTLE_DOWN7", 154, 100},
    {"ETHANOLBOTTLE_UP7", 85, 142},
    {"ETHANOLBOTTLE_DOWN7", 154, 100},
    {"NACLBOX_UP7", 77, 58},
    {"NACLBOX_DOWN7", 70, 90},
    {"SUGARBOX_UP7", 77, 58},
    {"SUGARBOX_DOWN7", 70, 90},
    {"BALANCE7", 290, 95},
    {"PYCNOMETER7", 32, 200},
    {"ROD7", 7, 250},
    {"WASTEBOX7", 200, 120},
    {"HOTPLATE7", 280, 160},
    {"THERMOMETER7", 32, 200},
    {"CLEANSB", 34, 34},
    {"SUBSTANCESSB", 32, 32},
    {"CMGLASS250ML", 16, 16},
    {"CMCYLINDER", 16, 16},
    {"CMBALANCE", 16, 16},
    {"CMPYCNOMETER", 16, 16},
    {"CMROD", 16, 16},
    {"CMHOTPLATE", 16, 16},
    {"CMTHERMOMETER", 16, 16},
    {"CMWATER", 16, 16},
    {"CMALCOHOL", 16, 16},
    {"CMSUGAR", 16, 16},
    {"CMSALT", 16, 16},
    {"KEMRA_ICON", 256, 256},
    {"KEMRA_ICON48", 48, 48},
};

TEST_P(Pictures, EachLoadsAtItsSizeWithItsTransparentCornerAndSomethingToSee) {
    for (const PictureSize& expected : kPictures) {
        SCOPED_TRACE(expected.name);
        const QImage image = Picture(expected.name);
        // A fatal check, because the pixel reads below need a loaded image; it also ends the test,
        // leaving later entries unchecked.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(expected.width, expected.height));
        // The bottom-left pixel is the transparent colour: white, or no alpha at all.
        const QRgb corner = image.pixel(0, image.height() - 1);
        EXPECT_TRUE(corner == kWhite || qAlpha(corner) == 0);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != corner) ++drawn;
        // More than a twentieth of the pixels must differ from the corner: for a 16 x 16 picture
        // 256 / 20 is 12, so at least 13.
        EXPECT_GT(drawn, image.width() * image.height() / 20);
    }
}

// ---- Beaker ----------------------------------------------------------------------------

TEST_P(Pictures, UprightBeakerRowsAreClearAndFramedByItsWalls) {
    const QImage image = Picture("GLASS250ML_UP7");
    Pixels rows, wall;
    for (int k = 0; k < 75; ++k) {
        // The lowest rows are narrower, following the rounded bottom: k = 0 spans 16 to 74 on y =
        // 90, k = 1 spans 15 to 75, and from k = 2 on the span stays 14 to 76. The last row, k =
        // 74, is y = 16. The wall is expected one pixel beyond each end.
        const int x1 = std::max(14, 16 - k), x2 = std::min(76, 74 + k), y = 90 - k;
        AddRow(rows, x1, x2, y);
        wall.push_back({x1 - 1, y});
        wall.push_back({x2 + 1, y});
    }
    AddRow(wall, 16, 74, 91);  // the bottom under the lowest row
    EXPECT_TRUE(AllClear(image, rows));
    EXPECT_TRUE(AllWall(image, wall));
}

TEST_P(Pictures, UprightBeakerScaleTicksStandOnTheFiftyMillilitreSurfaces) {
    const QImage image = Picture("GLASS250ML_UP7");
    // a painted rows put the surface on y = 91 - a; 50 ml is 15 rows.
    for (int ml = 50; ml <= 250; ml += 50) {
        // 50 ml gives 76 and 250 ml gives 16, the topmost row of the test above. Multiplying
        // before dividing keeps the integers exact. With the pixels two rows away not dark, a tick
        // can be at most three rows thick.
        const int y = 91 - ml * 3 / 10;
        SCOPED_TRACE(ml);
        EXPECT_TRUE(IsDark(image, {80, y}));
        EXPECT_FALSE(IsDark(image, {80, y - 2}));
        EXPECT_FALSE(IsDark(image, {80, y + 2}));
    }
}

QPoint BeakerFanEnd(int k) {
    // The last pixel of each fan line runs round the tilted beaker's inside: a short corner from
    // (102,70) to (104,68), up the column x = 104 to y = 10, then (103,9) and leftwards along y =
    // 8 to x = 90.
    const QPoint last = k <= 2    ? QPoint(102 + k, 70 - k)
                        : k <= 60 ? QPoint(104, 70 - k)
                        : k == 61 ? QPoint(103, 9)
                                  : QPoint(164 - k, 8);
    // One pixel further right, because AddLine leaves its end out; this way the last pixel itself
    // is painted. For k from 3 to 60 the returned point lies on x = 105, which the tilted test
    // also uses as the wall.
    return last + QPoint(1, 0);
}

TEST_P(Pictures, TiltedBeakerFanSpoutAndStreamsAreClear) {
    const QImage image = Picture("GLASS250ML_DOWN7");
    Pixels painted, wall;
    for (int k = 0; k < 75; ++k) AddLine(painted, {19, 71}, BeakerFanEnd(k));
    for (int k = 3; k <= 60; ++k) wall.push_back(BeakerFanEnd(k));  // the beaker's bottom
    AddPolygon(painted, {{25, 72}, {18, 72}, {18, 76}, {20, 79}, {22, 75}, {26, 72}});
    // These shapes reach y = 100, one row below a picture 100 rows high; AllClear passes over such
    // points.
    AddPolygon(painted,
               {{14, 71}, {8, 72}, {4, 78}, {1, 91}, {0, 100}, {10, 100}, {9, 88}, {14, 74}});
    AddPolygon(
        painted,
        {{14, 71}, {9, 74}, {4, 82}, {2, 93}, {1, 100}, {8, 100}, {7, 89}, {11, 78}, {14, 74}});
    AddPolygon(painted, {{14, 71}, {10, 75}, {6, 90}, {5, 100}, {10, 100}, {11, 83}, {14, 76}});
    AddPolygon(painted, {{14, 71}, {11, 76}, {7, 92}, {6, 100}, {9, 100}, {11, 83}, {14, 76}});
    EXPECT_TRUE(AllClear(image, painted));
    EXPECT_TRUE(AllWall(image, wall));
}

// ---- Graduated cylinder ----------------------------------------------------------------

TEST_P(Pictures, UprightCylinderTubeIsClearFramedAndGraduatedEveryTenMillilitres) {
    const QImage image = Picture("CYLINDER100ML_UP7");
    Pixels rows, wall;
    // 200 rows at two per millilitre make the full 100 ml, from y = 215 up to y = 16.
    for (int k = 0; k < 200; ++k) {
        AddRow(rows, 21, 42, 215 - k);
        wall.push_back({20, 215 - k});
        wall.push_back({43, 215 - k});
    }
    EXPECT_TRUE(AllClear(image, rows));
    EXPECT_TRUE(AllWall(image, wall));
    for (int ml = 10; ml <= 100; ml += 10) {
        const int y = 216 - 2 * ml;  // the surface of 2 rows per millilitre
        SCOPED_TRACE(ml);
        EXPECT_TRUE(IsDark(image, {46, y}));
        // Three rows off the tick must not be dark, so no tick is thicker than five rows and
        // neighbours, 20 rows apart, stay distinct.
        EXPECT_FALSE(IsDark(image, {46, y - 3}));
        EXPECT_FALSE(IsDark(image, {46, y + 3}));
    }
}

TEST_P(Pictures, TiltedCylinderFanAndStreamsAreClear) {
    const QImage image = Picture("CYLINDER100ML_DOWN7");
    Pixels painted, wall;
    // The first 24 lines end against the column x = 227, from y = 44 up to 21; the other 176 end
    // along y = 21, from x = 226 back to 51. The end is left out of each line, so column 227 stays
    // unpainted and is checked as wall below.
    for (int k = 0; k < 200; ++k)
        AddLine(painted, {15, 44}, k <= 23 ? QPoint(227, 44 - k) : QPoint(250 - k, 21));
    for (int y = 21; y <= 44; ++y) wall.push_back({227, y});
    AddRow(wall, 15, 226, 45);
    AddPolygon(painted, {{9, 44}, {6, 48}, {3, 58}, {2, 65}, {8, 65}, {8, 60}, {11, 50}});
    AddPolygon(painted, {{9, 44}, {5, 54}, {3, 65}, {7, 65}, {8, 56}, {11, 50}});
    EXPECT_TRUE(AllClear(image, painted));
    EXPECT_TRUE(AllWall(image, wall));
}

// ---- Bottles and boxes -----------------------------------------------------------------

TEST_P(Pictures, UprightBottlesAreClearOverTheirFiftyRowsAndFramed) {
    for (const char* name : {"WATERBOTTLE_UP7", "ETHANOLBOTTLE_UP7"}) {
        SCOPED_TRACE(name);
        const QImage image = Picture(name);
        Pixels rows, wall;
        for (int k = 1; k <= 50; ++k) {
            // k counts from 1, so y = 139 - k is the top row once k rows are painted. The span
            // widens from 6..78 at k = 1 to 3..81 at k = 4 and then stays; the bottom wall on y =
            // 139 has the width of the lowest row.
            const int x1 = std::max(3, 7 - k), x2 = std::min(81, 77 + k), y = 139 - k;
            AddRow(rows, x1, x2, y);
            wall.push_back({x1 - 1, y});
            wall.push_back({x2 + 1, y});
        }
        AddRow(wall, 6, 78, 139);
        EXPECT_TRUE(AllClear(image, rows));
        EXPECT_TRUE(AllWall(image, wall));
    }
}

TEST_P(Pictures, TiltedBottlesAreClearOverRowsFanMarksAndStream) {
    for (const char* name : {"WATERBOTTLE_DOWN7", "ETHANOLBOTTLE_DOWN7"}) {
        SCOPED_TRACE(name);
        const QImage image = Picture(name);
        Pixels painted;
        // The first 24 are level rows, y = 81 up to 58, whose left end moves out by one pixel each
        // time. The + 1 makes up for the end AddLine leaves out.
        for (int k = 1; k <= 24; ++k)
            AddLine(painted, {57 - k, 82 - k}, {(k == 1 ? 147 : k <= 3 ? 148 : 149) + 1, 82 - k});
        // From here the lines fan out from (19,57). The first is level on y = 57, directly above
        // the last of the rows, so no gap is left between the two parts.
        for (int k = 25; k <= 50; ++k) AddLine(painted, {19, 57}, {150, 82 - k});
        AddPolygon(painted, {{14, 59}, {10, 60}, {4, 74}, {0, 100}, {10, 100}, {9, 86}, {14, 61}});
        AddPolygon(painted,
                   {{14, 59}, {8, 64}, {3, 85}, {2, 100}, {8, 100}, {7, 83}, {11, 68}, {14, 61}});
        EXPECT_TRUE(AllClear(image, painted));
    }
}

TEST_P(Pictures, UprightBoxesAreClearOverTheirTwentyRowsAndFramed) {
    for (const char* name : {"NACLBOX_UP7", "SUGARBOX_UP7"}) {
        SCOPED_TRACE(name);
        const QImage image = Picture(name);
        Pixels rows, wall;
        for (int k = 1; k <= 20; ++k) {
            // Only the two lowest rows are narrower, 7..69 and 5..71; all above them span 4..72,
            // up to y = 35.
            const int x1 = k == 1 ? 7 : k == 2 ? 5 : 4, x2 = k == 1 ? 69 : k == 2 ? 71 : 72;
            AddRow(rows, x1, x2, 55 - k);
            wall.push_back({x1 - 1, 55 - k});
            wall.push_back({x2 + 1, 55 - k});
        }
        AddRow(wall, 7, 69, 55);
        EXPECT_TRUE(AllClear(image, rows));
        EXPECT_TRUE(AllWall(image, wall));
    }
}

TEST_P(Pictures, TiltedBoxesAreClearOverFanGrainsAndStream) {
    for (const char* name : {"NACLBOX_DOWN7", "SUGARBOX_DOWN7"}) {
        SCOPED_TRACE(name);
        const QImage image = Picture(name);
        Pixels painted;
        // All forty lines start at (15,72), and their ends climb from y = 72 to y = 33. As with
        // the bottles, + 1 offsets the end that AddLine drops.
        for (int k = 1; k <= 40; ++k)
            AddLine(painted, {15, 72}, {(k == 1 ? 64 : k <= 3 ? 65 : 66) + 1, 73 - k});
        AddPolygon(painted, {{11, 73}, {8, 74}, {6, 81}, {5, 90}, {8, 90}, {9, 80}, {11, 75}});
        AddPolygon(painted, {{11, 73}, {8, 76}, {6, 90}, {8, 90}, {10, 77}, {11, 75}});
        EXPECT_TRUE(AllClear(image, painted));
    }
}

// Counts pixels clearly of one hue: red, green, blue or purple.
struct Hues {
    int red = 0, green = 0, blue = 0, purple = 0;
};

Hues CountHues(const QImage& image) {
    Hues hues;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // The tests are independent, so one pixel may count for two hues. Greys, white and
            // aqua count for none: in aqua, green and blue are equal and neither exceeds the other
            // by the margin.
            if (r > g + 80 && r > b + 80) ++hues.red;
            if (g > r + 40 && g > b + 40) ++hues.green;
            if (b > r + 80 && b > g + 40) ++hues.blue;
            if (r > g + 40 && b > g + 60) ++hues.purple;
        }
    }
    return hues;
}

TEST_P(Pictures, CapsAndLidsTellTheReagentsApart) {
    // Water blue, ethanol red, salt purple, sugar green: upright and tilted alike.
    for (const char* pose : {"_UP7", "_DOWN7"}) {
        SCOPED_TRACE(pose);
        const Hues water = CountHues(Picture(QStringLiteral("WATERBOTTLE%1").arg(pose)));
        const Hues ethanol = CountHues(Picture(QStringLiteral("ETHANOLBOTTLE%1").arg(pose)));
        const Hues salt = CountHues(Picture(QStringLiteral("NACLBOX%1").arg(pose)));
        const Hues sugar = CountHues(Picture(QStringLiteral("SUGARBOX%1").arg(pose)));
        // Each picture must show its own hue and not a single pixel of the hue belonging to the
        // other picture of its shape, so swapped bottles or swapped boxes fail.
        EXPECT_GT(water.blue, 0);
        EXPECT_EQ(water.red, 0);
        EXPECT_GT(ethanol.red, 0);
        EXPECT_EQ(ethanol.blue, 0);
        EXPECT_GT(salt.purple, 0);
        EXPECT_EQ(salt.green, 0);
        EXPECT_GT(sugar.green, 0);
        EXPECT_EQ(sugar.purple, 0);
    }
}

// ---- Instruments and the bin -----------------------------------------------------------

bool HalvesDiffer(const QImage& image) {
    // With an odd width the last column belongs to neither half.
    const int half = image.width() / 2;
    return image.copy(0, 0, half, image.height()) != image.copy(half, 0, half, image.height());
}

TEST_P(Pictures, BalanceShowsItsSwitchInBothHalvesAndItsDisplayOnlyWhenOn) {
    const QImage image = Picture("BALANCE7");
    EXPECT_TRUE(HalvesDiffer(image));
    // The left half is the view switched off, the right half, 145 px along, the one switched on.
    // The switch may hold no pure white in either, since white would be transparent.
    for (int half : {0, 145}) {
        SCOPED_TRACE(half);
        Pixels key;
        for (int y = 62; y < 79; ++y) AddRow(key, half + 85, half + 120, y);
        EXPECT_TRUE(AllWall(image, key));
    }
    int aqua = 0, darkOff = 0, window = 0;
    for (int y = 39; y < 56; ++y) {
        for (int x = 16; x < 129; ++x) {
            ++window;
            aqua += image.pixel(x + 145, y) == kAqua;
            darkOff += IsDark(image, {x, y});
        }
    }
    EXPECT_EQ(aqua, window);
    // The window is 113 x 17 = 1921 pixels. When on, every one must be aqua; when off, more than
    // 1728 must be dark, which leaves some room for lighter detail.
    EXPECT_GT(darkOff, window * 9 / 10);
}

TEST_P(Pictures, MeterWindowIsAqua) {
    const QImage image = Picture("PYCNOMETER7");
    // ASSERT stops at the first wrong pixel, so a misplaced window gives one failure instead of up
    // to 702.
    for (int y = 3; y < 30; ++y)
        for (int x = 3; x < 29; ++x) ASSERT_EQ(image.pixel(x, y), kAqua) << x << "," << y;
}

// The hot plate: off and on side by side, cold above and hot below, each view 140 x 70; the
// dial's knob at steps 0 to 5 in 19 px squares under them, on white.
TEST_P(Pictures, HotPlateLightsItsSwitchWhenOnAndItsLampAndPlateWhenHot) {
    const QImage image = Picture("HOTPLATE7");
    const auto isGreen = [](QRgb p) { return qGreen(p) > 150 && qRed(p) < 120 && qBlue(p) < 120; };
    const auto isOrange = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 80 && qBlue(p) < 80; };
    const auto isReddish = [](QRgb p) { return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60; };
    for (const bool on : {false, true}) {
        for (const bool hot : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "on " << on << ", hot " << hot);
            const QPoint view(on ? 140 : 0, hot ? 70 : 0);
            Pixels key;
            for (int y = 32; y < 50; ++y) AddRow(key, view.x() + 92, view.x() + 127, y);
            EXPECT_TRUE(AllWall(image, key));
            // Comparing with the flag checks both directions: green when on, not green when off.
            // Over the four views this also shows that the switch follows only on, and the lamp
            // and plate only hot.
            EXPECT_EQ(isGreen(image.pixel(view + QPoint(98, 39))), on);
            EXPECT_EQ(isOrange(image.pixel(view + QPoint(66, 36))), hot);
            // Vessels stand on the plate's top edge, the picture's first row.
            EXPECT_FALSE(IsWhite(image, view + QPoint(40, 0)));
            EXPECT_EQ(isReddish(image.pixel(view + QPoint(70, 3))), hot);
        }
    }
    std::vector<QImage> knobs;
    for (int step = 0; step <= 5; ++step) {
        knobs.push_back(image.copy(step * 19, 140, 19, 19));
        EXPECT_TRUE(IsDark(knobs.back(), {9, 4})) << step;  // the knob, round its pointer
        EXPECT_TRUE(IsWhite(knobs.back(), {0, 0})) << step;
        // Each knob is compared with all those before it, so every pair of steps must look
        // different.
        for (int earlier = 0; earlier < step; ++earlier) EXPECT_NE(knobs[earlier], knobs.back());
    }
    // Each knob covers the same disc, and the views show the one at 0 there.
    for (int y = 0; y < 19; ++y) {
        // An equal outline means that any step's knob, laid where the view shows step 0, covers
        // that one completely and nothing beyond it.
        for (int x = 0; x < 19; ++x) {
            for (const QImage& knob : knobs) {
                ASSERT_EQ(IsWhite(knob, {x, y}), IsWhite(knobs.front(), {x, y})) << x << "," << y;
            }
            // Only the disc is compared with the view, here the one off and cold, where the knob's
            // square starts at (23,31); the white corners around the disc may show anything there.
            if (!IsWhite(knobs.front(), {x, y})) {
                EXPECT_EQ(image.pixel(23 + x, 31 + y), knobs.front().pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_P(Pictures, ThermometerWindowIsAquaAboveAThinProbe) {
    const QImage image = Picture("THERMOMETER7");
    for (int y = 3; y < 30; ++y)
        for (int x = 3; x < 29; ++x) ASSERT_EQ(image.pixel(x, y), kAqua) << x << "," << y;
    // Sampled every 20 rows from y = 50 to 170. Column 15 must be drawn while 12 and 19 are clear,
    // so the probe is at most six pixels wide.
    for (int y = 50; y < 190; y += 20) {
        EXPECT_FALSE(IsWhite(image, {15, y}));
        EXPECT_TRUE(IsWhite(image, {12, y}));
        EXPECT_TRUE(IsWhite(image, {19, y}));
    }
}

TEST_P(Pictures, WasteBinShowsItsGreyOpeningOnlyWithTheLidOpen) {
    const QImage image = Picture("WASTEBOX7");
    EXPECT_TRUE(HalvesDiffer(image));
    auto greys = [&](int from) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = from; x < from + 100; ++x) {
                const QRgb p = image.pixel(x, y);
                const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
                const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
                // Counts nearly neutral mid greys: the channels lie within 10 of each other and
                // the brightest is between 60 and 140. A pixel of (100,100,100) counts; black and
                // white do not.
                count += hi - lo <= 10 && hi >= 60 && hi <= 140;
            }
        }
        return count;
    };
    // Not one such grey is allowed in the closed view, so even a grey edge pixel in its outline
    // would fail.
    EXPECT_EQ(greys(0), 0);
    EXPECT_GT(greys(100), 100);
}

// Each test runs once per language listed. Pictures without a copy of their own are simply checked
// again from the common file. Another language's pictures are tested only once its code is added
// here.
INSTANTIATE_TEST_SUITE_P(EachLanguage, Pictures, ::testing::Values("el", "en"));

}  // namespace
