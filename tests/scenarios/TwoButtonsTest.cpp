// SPDX-License-Identifier: GPL-3.0-or-later
// Both mouse buttons on one item: a right-button drag that starts while the left button moves the
// item takes over from the move, whichever button is let go first.
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "DragManager.h"
#include "VesselScenario.h"

namespace {

struct ChordCase {
    const char* command;
    bool leftFirst;  // the left button is let go while the right one still drags
};

const ChordCase kCases[] = {
    {"CMBalance", true},    {"CMBalance", false}, {"CMWater", true},
    {"CMGlass250ml", true}, {"CMRod", true},      {"CMSugar", false},
};

class TwoButtons : public VesselScenario {};

TEST_F(TwoButtons, ARightDragTakesOverFromALeftMove) {
    for (const ChordCase& c : kCases) {
        SCOPED_TRACE(std::string(c.command) + (c.leftFirst ? ", left let go first" : ""));
        form->CleanSBClick();
        Choose(c.command);
        TBenchItem* item = form->ScrollBox->Items().last();
        MoveTo(item, {100, 60});
        const QPoint grab(3, 20);  // the rod is 7 px wide
        LeftPress(item, grab);
        RightPress(item, grab);
        MouseTo(QPoint(100, 60) + grab + QPoint(40, 30));
        MouseTo({300, 250});
        if (c.leftFirst) LeftRelease(item, item->mapFromParent(QPoint(300, 250)));
        RightRelease({300, 250});
        if (!c.leftFirst) LeftRelease(item, item->mapFromParent(QPoint(300, 250)));

        // Nothing follows the pointer now that no button is held.
        const QPoint resting = item->pos();
        EXPECT_FALSE(item->Moving);
        QTest::mouseMove(form->windowHandle(),
                         Surface()->mapTo(form.get(), resting + QPoint(30, 30)));
        QTest::mouseMove(form->windowHandle(), Surface()->mapTo(form.get(), QPoint(420, 40)));
        EXPECT_EQ(item->pos(), resting);
    }
}

// The press that closes the materials menu reaches nothing on the bench; a press of the other
// button on an item while that one is still held gets no release from Qt, so it must start
// nothing that waits for one.
struct ClosingPressCase {
    const char* command;
    Qt::MouseButton closing, then;
};

const ClosingPressCase kClosingCases[] = {
    {"CMSugar", Qt::RightButton, Qt::LeftButton},
    {"CMGlass250ml", Qt::RightButton, Qt::LeftButton},
    {"CMBalance", Qt::RightButton, Qt::LeftButton},
    {"CMWater", Qt::LeftButton, Qt::RightButton},
    {"CMCylinder", Qt::LeftButton, Qt::RightButton},
};

TEST_F(TwoButtons, APressAfterTheOneThatClosedTheMenuStartsNothing) {
    for (const ClosingPressCase& c : kClosingCases) {
        SCOPED_TRACE(std::string(c.command) +
                     (c.closing == Qt::RightButton ? ", right" : ", left") +
                     " press closes the menu");
        form->CleanSBClick();
        Choose(c.command);
        TBenchItem* item = form->ScrollBox->Items().last();
        QWindow* window = form->windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          form->SubstancesSB->mapTo(form.get(), QPoint(17, 17)));
        ASSERT_TRUE(form->Substancespopup()->isVisible());

        // On the item, clear of the menu, which opens beside the strip below the item's top.
        const QPoint at = Surface()->mapTo(form.get(), item->pos() + QPoint(item->width() / 2, 2));
        QTest::mousePress(window, c.closing, Qt::NoModifier, at);
        EXPECT_FALSE(form->Substancespopup()->isVisible());
        QTest::mouseMove(window, at + QPoint(3, 0));
        QTest::mouseMove(window, at + QPoint(8, 8));
        QTest::mousePress(window, c.then, Qt::NoModifier, at + QPoint(8, 8));
        QTest::mouseMove(window, at + QPoint(60, 50));
        QTest::mouseRelease(window, c.then, Qt::NoModifier, at + QPoint(60, 50));
        QTest::mouseRelease(window, c.closing, Qt::NoModifier, at + QPoint(60, 50));

        EXPECT_FALSE(item->Moving);
        EXPECT_FALSE(DragManager::Instance().IsDragging());
        const QPoint resting = item->pos();
        QTest::mouseMove(window, at + QPoint(120, 90));
        EXPECT_EQ(item->pos(), resting);
        // And the next gesture works as ever.
        LeftPress(item, {5, 5});
        LeftRelease(item, {25, 15});
        EXPECT_EQ(item->pos(), resting + QPoint(20, 10));
        EXPECT_FALSE(item->Moving);
    }
}

}  // namespace
