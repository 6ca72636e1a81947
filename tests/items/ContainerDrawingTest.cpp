// SPDX-License-Identifier: GPL-3.0-or-later
// The contents of bottles and boxes, drawn on a bare buffer of the picture's size. A red fill
// tells the contents apart from the white background and the black lines.
#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <vector>

#include "ContainerDrawing.h"

namespace {

constexpr std::uint32_t kRed = 0x0000FF;  // 0x00BBGGRR
const QRgb kRedRgb = qRgb(255, 0, 0);
const QRgb kBlackRgb = qRgb(0, 0, 0);
const QRgb kWhiteRgb = qRgb(255, 255, 255);

struct Drawing {
    QImage image;
    int frameAfter;
};

Drawing Draw(ContainerShape shape, bool tilted, Real amount, int frame = 1) {
    const QSize size = shape == ContainerShape::Bottle ? (tilted ? QSize(154, 100) : QSize(85, 142))
                                                       : (tilted ? QSize(70, 90) : QSize(77, 58));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);  // anything the drawing leaves alone shows up
    DrawContainerRows(image, shape, tilted, amount, kRed, frame);
    return {image, frame};
}

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

int CountOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += At(image, x, y) == colour;
    }
    return count;
}

// Whether the run [x1, x2] on line y is all `colour`, with `outside` (if given) just beyond
// both ends.
::testing::AssertionResult RunIs(const QImage& image, int y, int x1, int x2, QRgb colour,
                                 std::optional<QRgb> outside) {
    for (int x = x1; x <= x2; ++x) {
        if (At(image, x, y) != colour) {
            return ::testing::AssertionFailure()
                   << "(" << x << ", " << y << ") is " << std::hex << At(image, x, y);
        }
    }
    for (int x : {x1 - 1, x2 + 1}) {
        if (outside && x >= 0 && x < image.width() && At(image, x, y) != *outside) {
            return ::testing::AssertionFailure() << "(" << x << ", " << y << ") beyond the run";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ContainerDrawingTest, FullUprightBottleHasFiftyRowsUnderABlackSurfaceAndFiveMarks) {
    const QImage image = Draw(ContainerShape::Bottle, false, 250).image;
    EXPECT_TRUE(RunIs(image, 139, 0, 84, kWhiteRgb, kWhiteRgb));
    // The rounded bottom: the first rows are shorter.
    EXPECT_TRUE(RunIs(image, 138, 6, 78, kRedRgb, kWhiteRgb));
    EXPECT_TRUE(RunIs(image, 137, 5, 79, kRedRgb, kWhiteRgb));
    EXPECT_TRUE(RunIs(image, 136, 4, 80, kRedRgb, kWhiteRgb));
    EXPECT_TRUE(RunIs(image, 90, 3, 81, kRedRgb, kWhiteRgb));
    EXPECT_TRUE(RunIs(image, 89, 3, 81, kBlackRgb, kWhiteRgb));
    EXPECT_TRUE(RunIs(image, 88, 0, 84, kWhiteRgb, kWhiteRgb));
    // Each mark covers 20 px and leaves its end point to the liquid.
    const struct { int y, x1; } marks[] = {{135, 40}, {125, 20}, {115, 45}, {105, 25}, {95, 5}};
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.y);
        EXPECT_TRUE(RunIs(image, mark.y, mark.x1, mark.x1 + 19, kBlackRgb, kRedRgb));
    }
    EXPECT_EQ(CountOf(image, kBlackRgb), 79 + 5 * 20);
    EXPECT_EQ(CountOf(image, qRgb(0, 255, 0)), 0);
}

TEST(ContainerDrawingTest, RowCountRoundsHalvesToEven) {
    const struct {
        ContainerShape shape;
        bool tilted;
        Real amount;
        int rows;
    } cases[] = {
        {ContainerShape::Bottle, false, 2.5L, 0},  {ContainerShape::Bottle, false, 7.5L, 2},
        {ContainerShape::Bottle, false, 12.5L, 2}, {ContainerShape::Bottle, false, 250, 50},
        {ContainerShape::Bottle, true, 250, 50},   {ContainerShape::Box, false, 1.5L, 0},
        {ContainerShape::Box, false, 4.5L, 2},     {ContainerShape::Box, false, 60, 20},
        {ContainerShape::Box, true, 60, 40},       {ContainerShape::Box, true, 0.75L, 0},
        {ContainerShape::Box, true, 2.25L, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.amount));
        EXPECT_EQ(ContainerRows(c.shape, c.tilted, c.amount), c.rows);
    }
}

TEST(ContainerDrawingTest, LowLevelsDrawTheRoundedRowCount) {
    // The surface sits on the N-th row from the bottom; nothing is drawn above it.
    const struct {
        ContainerShape shape;
        Real amount;
        int surfaceY;  // -1: nothing drawn
        int bottomY;
    } cases[] = {
        {ContainerShape::Bottle, 2.5L, -1, 138},   {ContainerShape::Bottle, 7.5L, 137, 138},
        {ContainerShape::Bottle, 12.5L, 137, 138}, {ContainerShape::Bottle, 0, -1, 138},
        {ContainerShape::Box, 1.5L, -1, 54},       {ContainerShape::Box, 4.5L, 53, 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.amount));
        const QImage image = Draw(c.shape, false, c.amount).image;
        if (c.surfaceY < 0) {
            EXPECT_EQ(CountOf(image, kWhiteRgb), image.width() * image.height());
            continue;
        }
        EXPECT_EQ(At(image, 40, c.surfaceY), kBlackRgb);
        EXPECT_EQ(At(image, 40, c.surfaceY - 1), kWhiteRgb);
        if (c.surfaceY < c.bottomY) {
            EXPECT_EQ(At(image, 40, c.bottomY), kRedRgb);
        }
    }
}

TEST(ContainerDrawingTest, FullUprightBoxIsAGrainedHeapOfTwentyRows) {
    const QImage image = Draw(ContainerShape::Box, false, 60).image;
    EXPECT_TRUE(RunIs(image, 55, 0, 76, kWhiteRgb, kWhiteRgb));
    EXPECT_EQ(At(image, 7, 54), kRedRgb);
    EXPECT_EQ(At(image, 6, 54), kWhiteRgb);
    EXPECT_EQ(At(image, 69, 54), kRedRgb);
    EXPECT_EQ(At(image, 70, 54), kWhiteRgb);
    EXPECT_TRUE(RunIs(image, 53, 5, 71, kRedRgb, kWhiteRgb));
    EXPECT_TRUE(RunIs(image, 36, 4, 72, kRedRgb, kWhiteRgb));
    EXPECT_TRUE(RunIs(image, 35, 4, 72, kBlackRgb, kWhiteRgb));
    EXPECT_TRUE(RunIs(image, 34, 0, 76, kWhiteRgb, kWhiteRgb));
    // Grain lines every fourth row, every 8 px, staggered.
    const struct {
        int y, firstX, count;
    } grains[] = {{54, 10, 8}, {50, 6, 9}, {46, 10, 8}, {42, 6, 9}, {38, 10, 8}};
    int grainCount = 0;
    for (const auto& line : grains) {
        SCOPED_TRACE(line.y);
        for (int i = 0; i < line.count; ++i) {
            const int x = line.firstX + 8 * i;
            EXPECT_EQ(At(image, x, line.y), kBlackRgb) << x;
            EXPECT_EQ(At(image, x + 1, line.y), kRedRgb) << x;
        }
        grainCount += line.count;
    }
    EXPECT_EQ(CountOf(image, kBlackRgb), 69 + grainCount);
}

TEST(ContainerDrawingTest, TiltedFullBoxFansFortyRowsWithAllGrains) {
    const Drawing drawing = Draw(ContainerShape::Box, true, 60);
    const QImage& image = drawing.image;
    // Row 1 lies along the lower side; the black surface runs from the opening up to the far
    // corner, its end point left out, so at x = 66 it is still a little below y = 33.
    EXPECT_TRUE(RunIs(image, 72, 16, 64, kRedRgb, std::nullopt));
    EXPECT_EQ(At(image, 65, 72), kWhiteRgb);
    EXPECT_EQ(At(image, 15, 72), kBlackRgb);
    EXPECT_EQ(At(image, 66, 34), kBlackRgb);
    EXPECT_EQ(At(image, 66, 33), kWhiteRgb);
    EXPECT_EQ(At(image, 67, 33), kWhiteRgb);
    const QPoint grains[] = {{62, 70}, {54, 70}, {46, 70}, {38, 70}, {58, 66}, {50, 66},
                             {62, 62}, {30, 70}, {54, 62}, {42, 66}, {58, 58}, {62, 54},
                             {46, 62}, {34, 66}, {50, 58}, {22, 70}, {54, 54}, {58, 50},
                             {38, 62}, {62, 46}, {42, 58}, {50, 50}, {46, 54}};
    for (const QPoint& g : grains)
        EXPECT_EQ(At(image, g.x(), g.y()), kBlackRgb) << g.x() << "," << g.y();
    // Between the grains the heap is solid.
    EXPECT_EQ(At(image, 60, 60), kRedRgb);
    EXPECT_EQ(At(image, 40, 68), kRedRgb);
}

TEST(ContainerDrawingTest, BoxGrainsShowOnlyOnceTheirRowIsReached) {
    // 9 ml tilted is 6 rows: the loop reaches rows 1 to 5, so the grains of rows 4 and 5 show
    // and the one of row 6 does not.
    const QImage image = Draw(ContainerShape::Box, true, 9).image;
    EXPECT_EQ(At(image, 62, 70), kBlackRgb);
    EXPECT_EQ(At(image, 54, 70), kBlackRgb);
    EXPECT_EQ(At(image, 46, 70), kRedRgb);
}

TEST(ContainerDrawingTest, TiltedFullBottleFillsToTheNeckAndFansPastIt) {
    const QImage image = Draw(ContainerShape::Bottle, true, 250).image;
    // Horizontal rows 1 to 24 at y = 81 down to 58, each starting one pixel further left.
    EXPECT_TRUE(RunIs(image, 81, 56, 147, kRedRgb, kWhiteRgb));
    EXPECT_TRUE(RunIs(image, 80, 55, 148, kRedRgb, kWhiteRgb));
    EXPECT_EQ(At(image, 149, 78), kRedRgb);
    EXPECT_EQ(At(image, 150, 78), kWhiteRgb);
    // The fan rows start at the neck; the last, black, rises to the far end.
    EXPECT_EQ(At(image, 19, 57), kBlackRgb);
    EXPECT_EQ(At(image, 149, 32), kBlackRgb);
    EXPECT_EQ(At(image, 150, 32), kWhiteRgb);
    EXPECT_EQ(At(image, 140, 30), kWhiteRgb);
    // The four tilted marks.
    const struct { int y, x1; } marks[] = {{75, 90}, {65, 120}, {55, 100}, {45, 120}};
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.y);
        EXPECT_EQ(At(image, mark.x1, mark.y), kBlackRgb);
        EXPECT_EQ(At(image, mark.x1 + 19, mark.y), kBlackRgb);
        EXPECT_EQ(At(image, mark.x1 + 20, mark.y), kRedRgb);
    }
}

TEST(ContainerDrawingTest, TiltedContainerDrawsItsStreamEvenWhenEmpty) {
    const struct {
        ContainerShape shape;
        QPoint spout;   // first point of the stream's outline
        QPoint inside;  // a pixel of the stream's fill in both frames
    } cases[] = {
        {ContainerShape::Bottle, {14, 59}, {6, 80}},
        {ContainerShape::Box, {11, 73}, {8, 82}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        for (int frame : {1, 2}) {
            SCOPED_TRACE(frame);
            const Drawing drawing = Draw(c.shape, true, 0, frame);
            EXPECT_EQ(At(drawing.image, c.spout.x(), c.spout.y()), kBlackRgb);
            EXPECT_EQ(At(drawing.image, c.inside.x(), c.inside.y()), kRedRgb);
            // Nothing but the stream.
            EXPECT_EQ(At(drawing.image, 40, 70), kWhiteRgb);
        }
    }
}

TEST(ContainerDrawingTest, StreamAlternatesBetweenItsTwoFrames) {
    // Pixels that tell the frames apart: the bottle's frame-1 stroke at (3, 95) lies in the
    // frame-2 fill; the box's frame-1 outline passes (5, 89), which frame 2 leaves white.
    const struct {
        ContainerShape shape;
        QPoint probe;
        QRgb frame1, frame2;
    } cases[] = {
        {ContainerShape::Bottle, {3, 95}, kBlackRgb, kRedRgb},
        {ContainerShape::Box, {5, 89}, kBlackRgb, kWhiteRgb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        int frame = 1;
        std::vector<QRgb> seen;
        for (int drawing = 0; drawing < 3; ++drawing) {
            const Drawing d = Draw(c.shape, true, 30, frame);
            seen.push_back(At(d.image, c.probe.x(), c.probe.y()));
            frame = d.frameAfter;
        }
        EXPECT_EQ(seen, (std::vector<QRgb>{c.frame1, c.frame2, c.frame1}));
        EXPECT_EQ(frame, 2);
    }
}

// A pouring container whose rows stay repaints only where its stream is drawn: its two frames must
// differ nowhere else, at any level, and the place must hold every pixel in which they differ.
TEST(ContainerDrawingTest, TheTwoStreamFramesDifferOnlyWhereTheStreamIsDrawn) {
    for (ContainerShape shape : {ContainerShape::Bottle, ContainerShape::Box}) {
        const QRect stream = StreamBounds(shape);
        for (Real amount : {0.0L, 1.0L, 7.5L, 30.0L, 60.0L, 250.0L}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(shape) << ' '
                                            << static_cast<double>(amount));
            const QImage frame1 = Draw(shape, true, amount, 1).image;
            const QImage frame2 = Draw(shape, true, amount, 2).image;
            QRect differ;
            for (int y = 0; y < frame1.height(); ++y) {
                for (int x = 0; x < frame1.width(); ++x) {
                    if (frame1.pixel(x, y) != frame2.pixel(x, y)) differ |= QRect(x, y, 1, 1);
                }
            }
            EXPECT_FALSE(differ.isEmpty());
            EXPECT_TRUE(stream.contains(differ)) << differ.x() << ',' << differ.y() << ' '
                                                 << differ.width() << 'x' << differ.height();
        }
    }
}

TEST(ContainerDrawingTest, UprightDrawingLeavesTheStreamFrameAlone) {
    EXPECT_EQ(Draw(ContainerShape::Bottle, false, 100, 2).frameAfter, 2);
    EXPECT_EQ(Draw(ContainerShape::Box, false, 30, 1).frameAfter, 1);
}

TEST(ContainerDrawingTest, MoreThanAFullContainerDrawsNoMoreRowsThanItHas) {
    const QImage full = Draw(ContainerShape::Bottle, false, 250).image;
    const QImage over = Draw(ContainerShape::Bottle, false, 1000).image;
    EXPECT_EQ(over, full);
}

}  // namespace
