// SPDX-License-Identifier: GPL-3.0-or-later
// The bench on a high-density screen: every item is a pixel picture, so at two or three device
// pixels a pixel each logical pixel must become a whole square of its own colour (no blur, no
// shift), and everything stays where it is in logical pixels.
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <optional>

#include "Bench.h"
#include "KeyboardUse.h"
#include "Services.h"
#include "VesselScenario.h"
#include "WastesBox.h"

namespace {

QImage Render(QWidget* widget, int ratio) {
    QPixmap pixmap(widget->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::magenta);  // shows anything left unpainted
    widget->render(&pixmap);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The first device pixel of `scaled` inside `area` (logical) that is not its logical pixel of
// `base`.
std::optional<QPoint> FirstStrayPixel(const QImage& base, const QImage& scaled, int ratio,
                                      QRect area) {
    for (int y = area.top() * ratio; y < (area.bottom() + 1) * ratio; ++y) {
        for (int x = area.left() * ratio; x < (area.right() + 1) * ratio; ++x) {
            if (scaled.pixel(x, y) != base.pixel(x / ratio, y / ratio)) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

class HighDpiTest : public VesselScenario {
protected:
    // Every kind of item, engaged the usual ways: water in a beaker on the switched-on balance
    // with the meter in it, ethanol in the cylinder with the rod in it, the boxes and the bin.
    void SetUpBench() {
        beaker = Create<TGlass250ml>("CMGlass250ml", {20, 200});
        ASSERT_EQ(beaker->pos(), QPoint(20, 200));  // logical, whatever the screen's ratio
        auto* water = Create<TWaterBottle>("CMWater", {20, 20});
        auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {90, 20});
        auto* balance = Create<TBalance>("CMBalance", {200, 230});
        auto* meter = Create<TPycnometer>("CMPycnometer", {160, 5});
        auto* cylinder = Create<TCylinder100ml>("CMCylinder", {420, 10});
        auto* rod = Create<TRod>("CMRod", {200, 5});
        Create<TNaClBox>("CMSalt", {300, 20});
        Create<TSugarBox>("CMSugar", {350, 20});
        PourFor(water, beaker, 30);
        PourFor(ethanol, cylinder, 60);
        RightDragOnto(meter, beaker);
        RightDragOnto(beaker, balance);
        LeftClick(balance, QPoint(100, 70));
        RightDragOnto(rod, cylinder);
        ASSERT_EQ(beaker->Contents.Volume(), 15);
        ASSERT_TRUE(balance->SwitchedOn());
        ASSERT_EQ(meter->Vessel(), beaker);
        ASSERT_EQ(rod->Vessel(), cylinder);
    }

    TGlass250ml* beaker = nullptr;
};

TEST_F(HighDpiTest, EveryPixelOfTheBenchBecomesAWholeSquare) {
    SetUpBench();
    // The visible area: the scroll bars, when shown, are the style's to draw.
    QWidget* bench = Surface();
    const QImage base = Render(bench, 1);
    for (int ratio : {2, 3}) {
        SCOPED_TRACE(ratio);
        const QImage scaled = Render(bench, ratio);
        ASSERT_EQ(scaled.size(), bench->size() * ratio);
        const std::optional<QPoint> stray = FirstStrayPixel(base, scaled, ratio, bench->rect());
        EXPECT_FALSE(stray) << "device pixel (" << stray->x() << ", " << stray->y() << ")";
    }
    // And as the window paints it, at the screen's own ratio.
    const qreal screenRatio = bench->devicePixelRatioF();
    if (screenRatio == std::floor(screenRatio)) {
        const int ratio = static_cast<int>(screenRatio);
        const QImage shot = bench->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), bench->size() * ratio);
        const std::optional<QPoint> stray = FirstStrayPixel(base, shot, ratio, bench->rect());
        EXPECT_FALSE(stray) << "device pixel (" << stray->x() << ", " << stray->y() << ")";
    }
}

// Zoomed by a whole factor, the bench shows from its top-left corner exactly what a screen of
// that many device pixels a pixel shows: the same crisp squares, the same places.
TEST_F(HighDpiTest, AZoomedBenchShowsWhatADenseScreenShows) {
    SetUpBench();
    QWidget* bench = Surface();
    for (int ratio : {2, 3}) {
        SCOPED_TRACE(ratio);
        const QImage dense = Render(bench, ratio);
        form->ScrollBox->SetZoom(BenchZoom(ratio));
        Settle();
        const QImage zoomed = Render(bench, 1);
        // The zoomed bench has its scroll bars: the area they leave is compared.
        ASSERT_LT(zoomed.width(), dense.width());
        const QImage seen = dense.copy(zoomed.rect());
        const std::optional<QPoint> stray = FirstStrayPixel(seen, zoomed, 1, zoomed.rect());
        EXPECT_FALSE(stray) << "pixel (" << stray->x() << ", " << stray->y() << ")";
        form->ScrollBox->SetZoom(BenchZoom());
        Settle();
        EXPECT_EQ(beaker->geometry().topLeft(), beaker->ShownRect().topLeft()) << "back at 1";
    }
}

TEST_F(HighDpiTest, FocusMarkIsAWholeTwoToneFrameAtEveryScale) {
    SetUpBench();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QImage unmarked = Render(Surface(), 1);
    SetKeyboardInUse(true);
    beaker->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(beaker->hasFocus());
    const QImage base = Render(Surface(), 1);
    const QRect r = beaker->geometry();
    // Blue two pixels deep all round, then white, on the bench's white and on the picture alike.
    for (const QPoint& p :
         {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
          QPoint(r.center().x(), r.top() + 1), QPoint(r.left() + 1, r.center().y())})
        EXPECT_EQ(base.pixel(p), FocusMarkBlue) << p.x() << ", " << p.y();
    EXPECT_EQ(base.pixel(r.left() + 2, r.center().y()), qRgb(255, 255, 255));
    for (int ratio : {2, 3}) {
        SCOPED_TRACE(ratio);
        const std::optional<QPoint> stray =
            FirstStrayPixel(base, Render(Surface(), ratio), ratio, r);
        EXPECT_FALSE(stray) << "device pixel (" << stray->x() << ", " << stray->y() << ")";
    }
    // The mouse hides it again.
    LeftClick(form->Bin());
    EXPECT_EQ(Render(Surface(), 1).pixel(beaker->geometry().topLeft()),
              unmarked.pixel(beaker->geometry().topLeft()));
}

TEST_F(HighDpiTest, LiquidSurfaceIsExactlyRatioDevicePixelsThick) {
    SetUpBench();
    // 15 ml of water: the surface row at y 87 of the beaker, drawn black; column 71 meets
    // nothing else black within the beaker.
    const QPoint at = beaker->pos();
    const QRect inside = beaker->geometry();
    for (int ratio : {1, 2, 3}) {
        SCOPED_TRACE(ratio);
        const QImage image = Render(Surface(), ratio);
        for (int dx = 0; dx < ratio; ++dx) {
            const int x = (at.x() + 71) * ratio + dx;
            std::vector<int> black;
            for (int y = inside.top() * ratio; y < (inside.bottom() + 1) * ratio; ++y) {
                if (image.pixel(x, y) == qRgb(0, 0, 0)) black.push_back(y);
            }
            std::vector<int> expected;
            for (int k = 0; k < ratio; ++k) expected.push_back((at.y() + 87) * ratio + k);
            EXPECT_EQ(black, expected) << "device column " << x;
        }
    }
}

// Run under QT_SCALE_FACTOR=2 (its own test entry) this checks what the window itself paints.
TEST_F(HighDpiTest, ToolGlyphsShowEachPicturePixelAsAWholeSquare) {
    const qreal screenRatio = form->devicePixelRatioF();
    if (screenRatio != std::floor(screenRatio)) GTEST_SKIP() << "a fractional scale";
    const int ratio = static_cast<int>(screenRatio);
    const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shot.size(), form->size() * ratio);
    const struct {
        QToolButton* button;
        const char* picture;
    } glyphs[] = {{form->CleanSB, "CLEANSB"}, {form->SubstancesSB, "SUBSTANCESSB"}};
    for (const auto& g : glyphs) {
        SCOPED_TRACE(g.picture);
        const std::optional<QImage> picture = LoadPicture(g.picture);
        ASSERT_TRUE(picture);
        // Centred in the button.
        const QPoint origin =
            g.button->mapTo(form.get(), QPoint((g.button->width() - picture->width()) / 2,
                                               (g.button->height() - picture->height()) / 2));
        int stray = 0;
        for (int y = 0; y < picture->height() * ratio && stray < 5; ++y) {
            for (int x = 0; x < picture->width() * ratio && stray < 5; ++x) {
                const QRgb want = picture->pixel(x / ratio, y / ratio);
                if (qAlpha(want) != 255) continue;  // the button shows through
                const QRgb got = shot.pixel(origin.x() * ratio + x, origin.y() * ratio + y);
                if (got != want) {
                    ++stray;
                    ADD_FAILURE() << "device pixel (" << x << ", " << y << ") of the glyph";
                }
            }
        }
    }
}

}  // namespace
