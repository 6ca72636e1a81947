// SPDX-License-Identifier: GPL-3.0-or-later
// The icons of the tool strip and the menu are made from their pictures only when a screen asks,
// one whole scale at a time. Whatever order the questions come in, each answer must be the one
// the icon made with every scale at once gives: the same pixels at each ratio, the same sizes.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <ostream>
#include <vector>

#include "PictureIcon.h"

namespace {

QImage PixelsAt(const QIcon& icon, QSize size, qreal ratio, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(size, ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icon painted into a canvas of that ratio, as a button or a menu draws it.
QImage PaintedAt(const QIcon& icon, QSize size, int ratio) {
    QImage canvas(size * ratio, QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(QPoint(), size));
    painter.end();
    return canvas;
}

struct Questions {
    const char* picture;
    QSize size;
    std::vector<qreal> ratios;  // asked in this order
};

void PrintTo(const Questions& q, std::ostream* out) {
    *out << q.picture;
    for (const qreal ratio : q.ratios) *out << ' ' << ratio;
}

class PictureIconTest : public testing::TestWithParam<Questions> {};

TEST_P(PictureIconTest, AnswersAsTheIconWithEveryScale) {
    const Questions& q = GetParam();
    const QIcon whole = IconOf(q.picture);
    const QIcon lazy = LazyIconOf(q.picture);
    ASSERT_FALSE(whole.isNull());
    EXPECT_FALSE(lazy.isNull());
    for (const qreal ratio : q.ratios) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(PixelsAt(lazy, q.size, ratio), PixelsAt(whole, q.size, ratio));
        EXPECT_EQ(PixelsAt(lazy, q.size, ratio, QIcon::Disabled),
                  PixelsAt(whole, q.size, ratio, QIcon::Disabled));
        if (ratio == int(ratio)) {
            EXPECT_EQ(PaintedAt(lazy, q.size, int(ratio)), PaintedAt(whole, q.size, int(ratio)));
        }
    }
    // Sizes are asked after some scales are made and others not.
    EXPECT_EQ(lazy.availableSizes(), whole.availableSizes());
    EXPECT_EQ(lazy.actualSize(q.size), whole.actualSize(q.size));
    EXPECT_EQ(lazy.actualSize(q.size * 2), whole.actualSize(q.size * 2));
    // And pixels once more, now that the lazy icon holds every scale.
    for (const qreal ratio : q.ratios)
        EXPECT_EQ(PixelsAt(lazy, q.size, ratio), PixelsAt(whole, q.size, ratio)) << ratio;
}

INSTANTIATE_TEST_SUITE_P(Orders, PictureIconTest,
                         testing::Values(Questions{"CLEANSB", {34, 34}, {1}},
                                         Questions{"SUBSTANCESSB", {32, 32}, {2, 1, 3}},
                                         Questions{"CMWATER", {16, 16}, {3, 1.5, 1, 4, 5}},
                                         Questions{"HELPSB", {16, 16}, {1, 2}}));

TEST(PictureIcon, MissingPictureIsANullIcon) {
    EXPECT_TRUE(IconOf("NO_SUCH_PICTURE").isNull());
    const QIcon lazy = LazyIconOf("NO_SUCH_PICTURE");
    EXPECT_TRUE(lazy.isNull());
    EXPECT_TRUE(lazy.pixmap(QSize(16, 16), 2.0).isNull());
    EXPECT_TRUE(lazy.availableSizes().isEmpty());
}

}  // namespace
