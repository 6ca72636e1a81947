// SPDX-License-Identifier: GPL-3.0-or-later
// What the window leaves until it has been painted: it says when, once, and only after the paint;
// the icon it then gets has every size, its corners clear.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "KemraForm.h"
#include "PictureIcon.h"
#include "TestSupport.h"

namespace {

TEST(StartUp, PaintedIsSaidOnceAfterTheFirstPaint) {
    TKemraForm form;
    int painted = 0;
    bool paintedBeforeSaid = false;
    QObject::connect(&form, &TKemraForm::Painted, [&] {
        ++painted;
        paintedBeforeSaid = form.StartUpPending();
    });
    form.show();
    EXPECT_EQ(painted, 0);  // shown, not yet painted
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(paintedBeforeSaid);
    // Later paints and the rest of the start say nothing more.
    form.update();
    form.repaint();
    form.FinishStartUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(painted, 1);
}

TEST(StartUp, AWindowNeverShownIsNeverPainted) {
    TKemraForm hidden;
    int painted = 0;
    QObject::connect(&hidden, &TKemraForm::Painted, [&] { ++painted; });
    QCoreApplication::processEvents();
    EXPECT_EQ(painted, 0);
}

TEST(StartUp, ProgramIconHasEverySizeWithClearCorners) {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(icon.availableSizes(), sizes);
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        // And the middle is the picture, not the bench showing through.
        EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
    }
}

}  // namespace
