// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel-exact canvas: which pixels a line, a run and a polygon paint.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "PixelCanvas.h"

namespace {

constexpr std::uint32_t Black = 0x000000, White = 0xFFFFFF, Red = 0x0000FF;

using Pixels = std::set<std::pair<int, int>>;

QImage WhiteImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(RgbOfColor(White));
    return image;
}

Pixels PixelsOf(const QImage& image, std::uint32_t color) {
    Pixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == RgbOfColor(color)) found.insert({x, y});
        }
    }
    return found;
}

TEST(PixelCanvasTest, ColoursAreKeptBlueGreenRed) {
    EXPECT_EQ(RgbOfColor(0x0000FF), qRgb(255, 0, 0));
    EXPECT_EQ(RgbOfColor(0x00FF00), qRgb(0, 255, 0));
    EXPECT_EQ(RgbOfColor(0xFF0000), qRgb(0, 0, 255));
    EXPECT_EQ(RgbOfColor(0xF2F2F2), qRgb(242, 242, 242));
}

struct LineCase {
    const char* name;
    PixelPoint from, to;
    Pixels painted;
};

TEST(PixelCanvasTest, LinesLeaveTheirEndUnpaintedAndBreakTiesUpOrLeft) {
    const LineCase cases[] = {
        {"rightwards", {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {"leftwards", {3, 0}, {0, 0}, {{3, 0}, {2, 0}, {1, 0}}},
        {"downwards", {1, 1}, {1, 4}, {{1, 1}, {1, 2}, {1, 3}}},
        {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"anti-diagonal", {3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        // Halfway between two rows the upper pixel is taken, whichever way the line runs.
        {"x-major tie falling", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {"x-major tie rising", {0, 1}, {4, 0}, {{0, 1}, {1, 1}, {2, 0}, {3, 0}}},
        {"x-major tie leftwards", {4, 1}, {0, 0}, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        // Halfway between two columns the left pixel is taken.
        {"y-major tie", {0, 0}, {1, 4}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
        {"y-major tie upwards", {1, 4}, {0, 0}, {{1, 4}, {1, 3}, {0, 2}, {0, 1}}},
        {"shallow slope", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"no length", {2, 2}, {2, 2}, {}},
        {"clipped", {-2, 1}, {3, 1}, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = WhiteImage(6, 6);
        PixelCanvas(image).Line(c.from, c.to, Black);
        EXPECT_EQ(PixelsOf(image, Black), c.painted);
    }
}

// The pixel the diamond rule picks at step i along the major axis, computed directly: the
// integer nearest to i * minor / major, a tie going to the smaller one.
int NearestTieDown(long i, long minor, long major) {
    const long n = 2 * i * minor - major, d = 2 * major;  // ceil(n / d)
    return static_cast<int>(n >= 0 ? (n + d - 1) / d : -((-n) / d));
}

QImage LineByFormula(int size, PixelPoint from, PixelPoint to) {
    QImage image = WhiteImage(size, size);
    const long dx = to.x - from.x, dy = to.y - from.y;
    const bool xMajor = std::labs(dx) >= std::labs(dy);
    const long major = xMajor ? std::labs(dx) : std::labs(dy);
    for (long i = 0; i < major; ++i) {
        const int x = xMajor ? from.x + static_cast<int>(dx > 0 ? i : -i)
                             : from.x + NearestTieDown(i, dx, major);
        const int y = xMajor ? from.y + NearestTieDown(i, dy, major)
                             : from.y + static_cast<int>(dy > 0 ? i : -i);
        if (x >= 0 && y >= 0 && x < size && y < size) image.setPixel(x, y, RgbOfColor(Black));
    }
    return image;
}

// The pixels a line is listed with, painted one by one.
QImage LineOfListedPixels(int size, PixelPoint from, PixelPoint to) {
    QImage image = WhiteImage(size, size);
    for (PixelPoint p : LinePixels(from, to)) {
        if (p.x >= 0 && p.y >= 0 && p.x < size && p.y < size)
            image.setPixel(p.x, p.y, RgbOfColor(Black));
    }
    return image;
}

TEST(PixelCanvasTest, LinesInEveryDirectionMatchTheRuleComputedPixelByPixel) {
    constexpr int size = 24;
    const PixelPoint starts[] = {{12, 12}, {0, 5}, {-3, 20}, {30, -2}};
    for (PixelPoint from : starts) {
        for (int y = -4; y < size + 4; ++y) {
            for (int x = -4; x < size + 4; ++x) {
                QImage image = WhiteImage(size, size);
                PixelCanvas(image).Line(from, {x, y}, Black);
                const QImage expected = LineByFormula(size, from, {x, y});
                ASSERT_EQ(image, expected)
                    << "(" << from.x << "," << from.y << ") to (" << x << "," << y << ")";
                // The listed pixels of the line are the ones it paints.
                ASSERT_EQ(LineOfListedPixels(size, from, {x, y}), expected)
                    << "listed, (" << from.x << "," << from.y << ") to (" << x << "," << y << ")";
            }
        }
    }
}

// Painting in the colour the image was filled with changes nothing until something else is
// painted; after that it paints over it like any colour.
TEST(PixelCanvasTest, TheFillColourPaintsOverWhatWasPaintedSinceTheFill) {
    QImage image = WhiteImage(8, 8);
    PixelCanvas canvas(image);
    canvas.Fill(White);
    canvas.HorizontalRun(0, 7, 2, Black);
    canvas.Pixel(5, 5, Red);
    canvas.VerticalRun(1, 0, 7, White);
    canvas.Line({4, 5}, {7, 5}, White);
    const PixelPoint square[] = {{6, 1}, {7, 1}, {7, 3}, {6, 3}};
    canvas.Polygon(square, White, White);
    Pixels black;
    for (int x = 0; x < 8; ++x) {
        if (x != 1 && x < 6) black.insert({x, 2});
    }
    EXPECT_EQ(PixelsOf(image, Black), black);
    EXPECT_TRUE(PixelsOf(image, Red).empty());

    canvas.Fill(Red);
    canvas.Line({0, 0}, {8, 0}, Red);
    canvas.Line({0, 1}, {8, 1}, White);
    EXPECT_EQ(PixelsOf(image, White).size(), 8u);
}

TEST(PixelCanvasTest, RunsIncludeBothEnds) {
    QImage image = WhiteImage(6, 6);
    PixelCanvas canvas(image);
    canvas.HorizontalRun(1, 3, 0, Black);
    canvas.VerticalRun(5, 2, 4, Red);
    canvas.HorizontalRun(4, 9, 5, Black);  // past the right edge
    EXPECT_EQ(PixelsOf(image, Black), (Pixels{{1, 0}, {2, 0}, {3, 0}, {4, 5}, {5, 5}}));
    EXPECT_EQ(PixelsOf(image, Red), (Pixels{{5, 2}, {5, 3}, {5, 4}}));
}

TEST(PixelCanvasTest, PolygonsAreFilledThenOutlinedThroughEveryVertex) {
    QImage image = WhiteImage(8, 8);
    const PixelPoint square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    PixelCanvas(image).Polygon(square, Black, Red);
    Pixels outline, inside;
    for (int i = 1; i <= 5; ++i) {
        outline.insert({i, 1});
        outline.insert({i, 5});
        outline.insert({1, i});
        outline.insert({5, i});
    }
    for (int y = 2; y <= 4; ++y) {
        for (int x = 2; x <= 4; ++x) inside.insert({x, y});
    }
    EXPECT_EQ(PixelsOf(image, Black), outline);
    EXPECT_EQ(PixelsOf(image, Red), inside);
}

TEST(PixelCanvasTest, SlantedPolygonKeepsItsFillWithinTheOutline) {
    QImage image = WhiteImage(12, 12);
    const PixelPoint triangle[] = {{1, 1}, {10, 4}, {3, 10}};
    PixelCanvas(image).Polygon(triangle, Black, Red);
    const Pixels black = PixelsOf(image, Black);
    for (PixelPoint v : triangle) EXPECT_TRUE(black.count({v.x, v.y})) << v.x << ',' << v.y;
    // Every row between the top and the bottom vertex is closed by the outline on both sides,
    // with the fill only between them.
    for (int y = 2; y < 10; ++y) {
        std::vector<int> xs;
        for (int x = 0; x < 12; ++x) {
            if (image.pixel(x, y) != RgbOfColor(White)) xs.push_back(x);
        }
        ASSERT_FALSE(xs.empty()) << y;
        EXPECT_EQ(image.pixel(xs.front(), y), RgbOfColor(Black)) << y;
        EXPECT_EQ(image.pixel(xs.back(), y), RgbOfColor(Black)) << y;
        EXPECT_EQ(xs.back() - xs.front() + 1, static_cast<int>(xs.size())) << "gap on row " << y;
    }
    EXPECT_FALSE(PixelsOf(image, Red).empty());
}

TEST(PixelCanvasTest, OverlayKeepsTheImageWhereThePictureIsTransparent) {
    QImage image = WhiteImage(3, 1);
    image.setPixel(0, 0, RgbOfColor(Red));
    image.setPixel(1, 0, RgbOfColor(Red));
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.fill(0);
    picture.setPixel(1, 0, qRgba(0, 0, 255, 255));
    picture.setPixel(2, 0, qRgba(0, 255, 0, 128));  // any opacity covers
    PixelCanvas(image).Overlay(picture);
    EXPECT_EQ(image.pixel(0, 0), RgbOfColor(Red));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2, 0), qRgb(0, 255, 0));
}

// A canvas limited to a band of rows paints in it exactly what it paints unlimited, and leaves
// every other row as it was: fills, runs, lines and polygons that cross the band's edges, and a
// picture laid over.
TEST(PixelCanvasTest, ALimitedCanvasPaintsItsRowsAsAnUnlimitedOneAndNothingElse) {
    QImage picture(20, 16, QImage::Format_ARGB32);
    picture.fill(0);
    for (int y = 0; y < 16; y += 3) picture.setPixel(y % 7, y, qRgba(0, 0, 255, 255));
    const auto paint = [&picture](PixelCanvas& canvas) {
        canvas.Fill(White);
        canvas.HorizontalRun(2, 17, 5, Red);
        canvas.VerticalRun(4, 1, 14, Black);
        canvas.Line({0, 0}, {19, 15}, Black);
        canvas.Line({18, 1}, {3, 14}, Red);
        canvas.Line({1, 10}, {19, 6}, Black);
        const PixelPoint triangle[] = {{2, 2}, {17, 8}, {6, 15}};
        canvas.Polygon(triangle, Black, Red);
        canvas.Pixel(9, 7, Black);
        canvas.Overlay(picture);
    };
    QImage whole = WhiteImage(20, 16);
    PixelCanvas unlimited(whole);
    paint(unlimited);
    struct Band {
        int top, bottom;
    };
    const Band bands[] = {{0, 0}, {3, 7}, {6, 6}, {12, 15}, {-4, 2}, {14, 40}, {0, 15}};
    for (const Band& band : bands) {
        SCOPED_TRACE(testing::Message() << band.top << ".." << band.bottom);
        QImage before(20, 16, QImage::Format_RGB32);
        before.fill(qRgb(0, 128, 0));
        QImage image = before;
        PixelCanvas limited(image);
        limited.LimitToRows(band.top, band.bottom);
        paint(limited);
        for (int y = 0; y < 16; ++y) {
            const bool inside = y >= band.top && y <= band.bottom;
            for (int x = 0; x < 20; ++x) {
                ASSERT_EQ(image.pixel(x, y), (inside ? whole : before).pixel(x, y))
                    << x << ',' << y;
            }
        }
    }
}

}  // namespace
