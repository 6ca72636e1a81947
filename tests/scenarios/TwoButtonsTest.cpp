// Both mouse buttons on one item: a right-button drag that starts while the left button moves the
// item takes over from the move, whichever button is let go first.
#include <QTest>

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

}  // namespace
