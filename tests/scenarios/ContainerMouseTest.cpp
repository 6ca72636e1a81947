// SPDX-License-Identifier: GPL-3.0-or-later
// Bottles and boxes handled with the mouse, through the window as a user does it: moving with the
// left button, right-button drags onto the bench, other containers and the waste bin, the drag
// threshold, and a tilted container that ignores presses until its pour ends.
#include <QGuiApplication>
#include <QPointer>

#include "Bench.h"
#include "DragManager.h"
#include "Glass250ml.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "TestSupport.h"

namespace {

// Puts containers on the bench by menu command, drives them with pointer presses, moves and
// releases, and checks what each gesture leaves behind: place, home, tilt, focus rectangle, cursor
// and the bin's lid. Presses and left releases are given in the item's own points, moves and right
// releases in bench points, so the helpers convert between the two. The drag manager and the
// override cursor are shared by the whole process, not owned by the window, so each press is
// matched by a release before a test moves on.
class ContainerMouseTest : public BenchTest {
protected:
    // A new child goes to the end of its parent's child list, so the last container found right
    // after the menu command is the one just made. Null when the bench holds no container at all.
    TReagentContainer* Make(const char* command, QPoint at) {
        Choose(command);
        const auto items = Surface()->findChildren<TReagentContainer*>(Qt::FindDirectChildrenOnly);
        if (items.isEmpty()) return nullptr;
        items.last()->SetPosition(at.x(), at.y());
        return items.last();
    }

    TWastesBox* Bin() const { return form->Bin(); }
    static DragManager& Drag() { return DragManager::Instance(); }
    // The bench point under an item's own point.
    QPoint OnBench(TBenchItem* item, QPoint pos) const {
        return Surface()->mapFromGlobal(item->mapToGlobal(pos));
    }
    // The topmost item at a bench point.
    QWidget* TopAt(QPoint benchPos) const { return Surface()->childAt(benchPos); }

    // An arrow stands for no override cursor. Where a test must show that the override is gone, it
    // compares overrideCursor() with null instead, as an arrow set as override would look the same
    // here.
    static Qt::CursorShape Cursor() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    }
};

// What a drag must not change in a container.
struct Snapshot {
    QRect geometry;
    Real amount;
    int tilted;
    // Only whether there is a partner, not which one.
    bool partner;

    explicit Snapshot(const TReagentContainer* c)
        : geometry(c->geometry()),
          amount(c->Amount()),
          tilted(c->Tilted),
          partner(!(c->PourPartner() == nullptr)) {}
    bool operator==(const Snapshot&) const = default;
};

TEST_F(ContainerMouseTest, RightClickWithoutMovingFlashesTheFocusRectangleAndSavesHome) {
    for (const char* command : {"CMWater", "CMSalt"}) {
        SCOPED_TRACE(command);
        TReagentContainer* item = Make(command, {120, 30});
        const QImage before = item->grab().toImage();
        RightPress(item, {10, 10});
        EXPECT_TRUE(item->FocusRectShown());
        EXPECT_NE(item->grab().toImage(), before);
        EXPECT_EQ(item->Home(), QPoint(120, 30));
        // The press alone marks the container and saves its home; the drag starts only once the
        // pointer has moved far enough.
        EXPECT_FALSE(Drag().Started());
        RightRelease(OnBench(item, {10, 10}));
        EXPECT_FALSE(item->FocusRectShown());
        EXPECT_EQ(item->grab().toImage(), before);
        EXPECT_EQ(item->pos(), QPoint(120, 30));
        EXPECT_FALSE(Drag().IsDragging());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Clears the spot, since the next round puts its container at the same point.
        item->Destroy();
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ContainerMouseTest, ContainersRefuseDropsAndTheBenchTakesNone) {
    const struct {
        const char* source;
        // 0 is the alcohol, 1 the salt and 2 the sugar, in the order they are made below.
        int target;  // index into the three others; -1 for the bare bench
    } cases[] = {
        {"CMWater", -1}, {"CMWater", 0}, {"CMWater", 1}, {"CMWater", 2},
        {"CMSugar", -1}, {"CMSugar", 0}, {"CMSugar", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " onto " + std::to_string(c.target));
        form->CleanSBClick();
        TReagentContainer* source = Make(c.source, {10, 10});
        TReagentContainer* others[] = {Make("CMAlcohol", {120, 10}), Make("CMSalt", {230, 10}),
                                       Make("CMSugar", {230, 100})};
        // (200, 250) is bare bench: it lies below the bottles and the salt box, and left of the
        // sugar box, which starts at x 230.
        const QPoint to = c.target < 0 ? QPoint(200, 250) : others[c.target]->geometry().center();
        // Taken before the press. The source's home is not part of a Snapshot, because the press
        // does change it.
        std::vector<Snapshot> before{Snapshot(source)};
        for (auto* other : others) before.emplace_back(other);

        RightPress(source, {20, 20});
        // A first short move, 8 pixels each way, gets past the drag threshold; the second goes to
        // the target with the drag already running.
        MouseTo(OnBench(source, {20, 20}) + QPoint(8, 8));
        MouseTo(to);
        EXPECT_TRUE(Drag().Started());
        // A container under the pointer is still reported as the target; the refusal shows only in
        // Accepted() and the cursor.
        EXPECT_EQ(Drag().Target(), c.target < 0 ? nullptr : others[c.target]);
        EXPECT_FALSE(Drag().Accepted());
        EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);
        RightRelease(to);

        std::vector<Snapshot> after{Snapshot(source)};
        for (auto* other : others) after.emplace_back(other);
        EXPECT_TRUE(after == before);
        EXPECT_FALSE(source->FocusRectShown());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(Bin()->LidOpen());
    }
}

TEST_F(ContainerMouseTest, DroppedIntoTheBinTheContainerIsGoneAndTheLidClosed) {
    for (const char* command : {"CMWater", "CMAlcohol", "CMSalt", "CMSugar"}) {
        SCOPED_TRACE(command);
        // The QPointer turns null when the container is deleted, so the test can tell a deleted
        // container from one merely hidden.
        QPointer<TReagentContainer> item = Make(command, {10, 10});
        RightDragOnto(item, Bin());
        // Right after the drop the container may be hidden but not yet deleted; it must be gone
        // once Settle returns.
        EXPECT_TRUE(item.isNull() || !item->isVisible());
        Settle();
        EXPECT_TRUE(item.isNull());
        EXPECT_FALSE(Bin()->LidOpen());
        EXPECT_EQ(form->ScrollBox->Items(), QList<TBenchItem*>{Bin()});
        EXPECT_FALSE(Drag().IsDragging());
    }
}

TEST_F(ContainerMouseTest, BinLidOpensOverTheBinAndClosesWhenDraggedAway) {
    TReagentContainer* box = Make("CMSalt", {10, 10});
    const QPoint inBin = Bin()->geometry().center();
    const QPoint away(200, 100);
    RightPress(box, {20, 20});
    MouseTo(inBin);
    EXPECT_TRUE(Bin()->LidOpen());
    EXPECT_TRUE(Drag().Accepted());
    EXPECT_NE(Cursor(), Qt::ForbiddenCursor);
    // A second move within the bin must leave the lid open, not toggle it.
    MouseTo(inBin + QPoint(3, 3));
    EXPECT_TRUE(Bin()->LidOpen());
    MouseTo(away);
    EXPECT_FALSE(Bin()->LidOpen());
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);
    MouseTo(inBin);
    EXPECT_TRUE(Bin()->LidOpen());
    MouseTo(away);
    RightRelease(away);
    EXPECT_FALSE(Bin()->LidOpen());
    Settle();
    // The box and the bin: a visit to the bin throws nothing away unless the button is released
    // there.
    EXPECT_EQ(form->ScrollBox->Items().size(), 2);
    EXPECT_EQ(box->pos(), QPoint(10, 10));
}

TEST_F(ContainerMouseTest, LeftPressBringsToTheFrontButARightDragDoesNot) {
    TReagentContainer* bottle = Make("CMWater", {10, 10});
    TReagentContainer* box = Make("CMSalt", {10, 10});  // newer, so on top
    const QPoint overlap(30, 30);
    const QPoint bottleOnly(40, 120);  // below the box
    ASSERT_EQ(TopAt(overlap), box);

    RightDrag(bottle, bottleOnly - bottle->pos(), {300, 200});
    EXPECT_EQ(TopAt(overlap), box);
    EXPECT_EQ(bottle->pos(), QPoint(10, 10));

    LeftPress(bottle, bottleOnly - bottle->pos());
    // Checked before the release, as it is the press that raises the bottle.
    EXPECT_EQ(TopAt(overlap), bottle);
    LeftRelease(bottle, bottleOnly - bottle->pos());
    EXPECT_EQ(bottle->pos(), QPoint(10, 10));
}

TEST_F(ContainerMouseTest, MovedContainerFollowsThePointerEvenOutsideItself) {
    TReagentContainer* bottle = Make("CMWater", {10, 10});
    LeftPress(bottle, {20, 20});  // the bench's (30, 30)
    EXPECT_TRUE(bottle->Moving);
    MouseTo({300, 200});  // far outside the bottle as it stood
    // The point gripped stays under the pointer: (300, 200) less the grip (20, 20) gives (280,
    // 180).
    EXPECT_EQ(bottle->pos(), QPoint(280, 180));
    MouseTo({250, 100});
    EXPECT_EQ(bottle->pos(), QPoint(230, 80));
    LeftRelease(bottle, {20, 20});
    EXPECT_FALSE(bottle->Moving);
    EXPECT_EQ(bottle->pos(), QPoint(230, 80));
    // A move is not a drag: home stays where it was.
    EXPECT_EQ(bottle->Home(), QPoint(0, 0));
}

TEST_F(ContainerMouseTest, ReleaseBeforeTheThresholdIsAnEndOfDragWithNoTarget) {
    // The pointer starts 1 px left of the bin and ends over it.
    const struct {
        int moved;
        bool thrownAway;
    } cases[] = {{4, false}, {5, true}};
    // Moving 4 pixels from 1 pixel left of the bin ends 3 pixels inside it, yet is too short for a
    // drag, so the box stays. With 5 the drag starts and the same release throws it away.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        QPointer<TReagentContainer> box = Make("CMSugar", {0, 0});
        // Pressed on the box's last column, so the box does not cover the bin.
        const QPoint start = Bin()->pos() + QPoint(-1, 30);
        // Puts the box's own point (76, 20) exactly on start.
        box->SetPosition(start.x() - 76, start.y() - 20);
        RightPress(box, {76, 20});
        const QPoint end = start + QPoint(c.moved, 0);
        MouseTo(end);
        EXPECT_EQ(Drag().Started(), c.thrownAway);
        RightRelease(end);
        Settle();
        EXPECT_EQ(box.isNull(), c.thrownAway);
        if (box) {
            EXPECT_FALSE(box->FocusRectShown());
            EXPECT_EQ(box->pos(), start - QPoint(76, 20));
            box->Destroy();
        }
        EXPECT_FALSE(Bin()->LidOpen());
    }
}

TEST_F(ContainerMouseTest, PouringContainerIgnoresPressesAndGoesHomeWhereItWasPicked) {
    Choose("CMGlass250ml");
    auto* beaker = Surface()->findChildren<TGlass250ml*>().last();
    beaker->SetPosition(250, 200);
    TReagentContainer* bottle = Make("CMWater", {10, 10});
    RightDragOnto(bottle, beaker);
    ASSERT_TRUE(bottle->Tilted);
    ASSERT_EQ(bottle->PourPartner(), beaker);
    const QRect pouring = bottle->geometry();
    // The tilted picture is 154 by 100. Its left edge is 5 pixels left of the beaker's middle, 250
    // + 42 - 5 = 287, and its top is at 99, so its last row, 198, lies just above the beaker's top
    // at 200.
    EXPECT_EQ(pouring, QRect(250 + 85 / 2 - 5, 200 - 100 - 1, 154, 100));

    // (100, 50) lies within the tilted picture, so the press does reach the bottle and is ignored
    // because of the pour.
    LeftPress(bottle, {100, 50});
    MouseTo({20, 300});
    LeftRelease(bottle, {100, 50});
    EXPECT_FALSE(bottle->Moving);
    RightPress(bottle, {100, 50});
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_FALSE(bottle->FocusRectShown());
    RightRelease({20, 300});
    EXPECT_EQ(bottle->geometry(), pouring);
    // Still the place saved when the bottle was picked up; the ignored right press must not
    // overwrite it with the pouring position.
    EXPECT_EQ(bottle->Home(), QPoint(10, 10));

    LeftClick(beaker, {40, 80});  // ends the pour
    EXPECT_FALSE(bottle->Tilted);
    EXPECT_TRUE((bottle->PourPartner() == nullptr));
    // Back at its home and at its upright size.
    EXPECT_EQ(bottle->geometry(), QRect(10, 10, 85, 142));
}

TEST_F(ContainerMouseTest, ContainerWithoutItsPictureStillMovesDragsAndIsThrownAway) {
    for (const char* command : {"CMWater", "CMSalt"}) {
        SCOPED_TRACE(command);
        // Set before the container is made, which then takes a 64 by 64 size in place of its
        // picture's.
        SetMissingPictures({"WaterBottle_Up7", "NaClBox_Up7"});
        QPointer<TReagentContainer> item = Make(command, {10, 10});
        ASSERT_EQ(item->size(), QSize(64, 64));
        LeftPress(item, {5, 5});
        MouseTo({65, 45});
        LeftRelease(item, {5, 5});
        EXPECT_EQ(item->pos(), QPoint(60, 40));
        RightPress(item, {5, 5});
        EXPECT_TRUE(item->FocusRectShown());
        // The item now stands at (60, 40), so its point (5, 5) is the bench's (65, 45): a release
        // without any movement.
        RightRelease({65, 45});
        EXPECT_FALSE(item->FocusRectShown());
        EXPECT_EQ(item->Home(), QPoint(60, 40));
        RightDragOnto(item, Bin());
        Settle();
        EXPECT_TRUE(item.isNull());
    }
}

}  // namespace
