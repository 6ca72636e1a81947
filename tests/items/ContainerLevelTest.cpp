// SPDX-License-Identifier: GPL-3.0-or-later
// A tilted bottle or box brought from one level to another by painting only what changed must
// come out exactly as its drawing made from white, and must change nowhere outside the place it
// says it may: the repaint of the item covers that place alone.
#include <gtest/gtest.h>

#include <QImage>

#include "ContainerLevel.h"
#include "PixelCanvas.h"
#include "Services.h"

namespace {

struct Shape {
    const char* picture;
    ContainerShape shape;
    Real mlPerRow;
};

const Shape kShapes[] = {
    {"WaterBottle_Down7", ContainerShape::Bottle, 5},
    {"NaClBox_Down7", ContainerShape::Box, 1.5L},
};

// The whole drawing of `rows` rows from white with the picture over it, as the container makes it.
QImage Whole(const QImage& picture, const Shape& s, int rows, std::uint32_t colour, int& frame) {
    QImage buffer(picture.size(), QImage::Format_RGB32);
    DrawContainerRows(buffer, s.shape, true, rows * s.mlPerRow, colour, frame);
    PixelCanvas(buffer).Overlay(picture);
    return buffer;
}

// Whether `outer` holds every pixel of `inner`; an empty one it always does.
bool Holds(const QRect& outer, const QRect& inner) {
    return inner.isEmpty() || outer.contains(inner);
}

QRect Differing(const QImage& a, const QImage& b) {
    QRect differ;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) differ |= QRect(x, y, 1, 1);
        }
    }
    return differ;
}

// Every level a pour passes through, a step down or up, and jumps to empty and to full; every
// stream frame held and due; a coloured and a white liquid or solid.
TEST(ContainerLevelTest, RedrawingTheLevelGivesTheWholeDrawingAndStaysInItsBounds) {
    for (const Shape& s : kShapes) {
        const std::optional<QImage> picture = LoadPicture(s.picture);
        if (!picture) GTEST_SKIP() << "pictures not built in";
        const int table = ContainerTableRows(s.shape, true);
        for (std::uint32_t colour : {0x00C08040u, White}) {
            for (int held = 0; held <= table; ++held) {
                for (int wanted : {held - 1, held, held + 1, 0, table}) {
                    if (wanted < 0 || wanted > table) continue;
                    const ContainerDrawingKey heldKey =
                        ContainerDrawingKeyOf(s.shape, true, held * s.mlPerRow, colour);
                    const ContainerDrawingKey wantedKey =
                        ContainerDrawingKeyOf(s.shape, true, wanted * s.mlPerRow, colour);
                    ASSERT_EQ(heldKey.rows, held);
                    ASSERT_EQ(wantedKey.rows, wanted);
                    for (int heldFrame : {1, 2}) {
                        for (int dueFrame : {1, 2}) {
                            SCOPED_TRACE(testing::Message()
                                         << s.picture << " colour " << colour << ", " << held
                                         << " to " << wanted << " rows, frames " << heldFrame
                                         << " then " << dueFrame);
                            int frame = heldFrame;
                            const QImage before = Whole(*picture, s, held, colour, frame);
                            QImage buffer = before;
                            frame = dueFrame;
                            const std::optional<QRect> painted = DrawContainerLevel(
                                buffer, *picture, heldKey, heldFrame, wantedKey, frame);
                            ASSERT_TRUE(painted);
                            int wholeFrame = dueFrame;
                            const QImage whole = Whole(*picture, s, wanted, colour, wholeFrame);
                            ASSERT_EQ(buffer, whole);
                            EXPECT_EQ(frame, wholeFrame);
                            EXPECT_TRUE(Holds(*painted, Differing(before, buffer)));
                            // The place the item repaints, from the drawing it shows now.
                            const QRect place =
                                StreamBounds(s.shape) |
                                ContainerLevelBounds(s.shape, picture->size(), held, wanted);
                            EXPECT_TRUE(Holds(place, Differing(before, whole)));
                        }
                    }
                }
            }
        }
    }
}

// Anything but the same tilted container in the same colour is drawn whole.
TEST(ContainerLevelTest, OnlyTheSameTiltedContainerInTheSameColourIsRedrawnByItsLevel) {
    const ContainerDrawingKey bottle{ContainerShape::Bottle, true, 30, 0x00C08040u};
    auto with = [&](auto change) {
        ContainerDrawingKey key = bottle;
        change(key);
        return key;
    };
    EXPECT_TRUE(ContainerLevelRedrawable(bottle, with([](auto& k) { k.rows = 12; })));
    EXPECT_FALSE(ContainerLevelRedrawable(bottle, with([](auto& k) { k.color = White; })));
    EXPECT_FALSE(
        ContainerLevelRedrawable(bottle, with([](auto& k) { k.shape = ContainerShape::Box; })));
    ContainerDrawingKey upright = bottle;
    upright.tilted = false;
    EXPECT_FALSE(ContainerLevelRedrawable(upright, upright));
    // A buffer the picture does not fit is left to a whole drawing.
    QImage buffer(10, 10, QImage::Format_RGB32);
    const QImage picture(20, 20, QImage::Format_ARGB32);
    int frame = 1;
    EXPECT_FALSE(DrawContainerLevel(buffer, picture, bottle, 1, bottle, frame));
    EXPECT_EQ(frame, 1);
}

}  // namespace
