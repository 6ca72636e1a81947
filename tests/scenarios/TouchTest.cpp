// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on a touch screen or a whiteboard, which has no right button: held still for a moment
// and then dragged, it pours and places as the right button's drag does, with the same outlines;
// dragged at once it moves; a tap clicks and two taps are the double click.
#include <QPointingDevice>
#include <QTest>

#include "TouchGestures.h"
#include "VesselScenario.h"

namespace {

class TouchTest : public VesselScenario {
protected:
    static QPointingDevice* Screen() {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }
    QPoint At(TBenchItem* item, QPoint pos) const { return item->mapTo(form.get(), pos); }
    void Down(QPoint at) { QTest::touchEvent(form.get(), Screen()).press(0, at, form.get()); }
    void Slide(QPoint to) { QTest::touchEvent(form.get(), Screen()).move(0, to, form.get()); }
    void Up(QPoint at) { QTest::touchEvent(form.get(), Screen()).release(0, at, form.get()); }
    TouchGestures& Finger() { return *TouchGestures::Of(Surface()); }
    void Tap(QPoint at) {
        Down(at);
        Up(at);
    }
};

TEST_F(TouchTest, AHeldTouchDraggedOntoABeakerPoursIntoItWithTheOutlines) {
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {200, 40});
    auto* other = Create<TGlass250ml>("CMGlass250ml", {360, 40});
    const QPoint from = At(water, {10, 10});
    Down(from);
    ASSERT_TRUE(Finger().Holding());
    Finger().Held();  // the hold's time has passed
    Slide(from + QPoint(8, 8));
    const QPoint onto = At(beaker, beaker->rect().center());
    Slide(onto);
    EXPECT_EQ(beaker->Mark(), TargetMark::Under);
    EXPECT_EQ(other->Mark(), TargetMark::Takes);
    Up(onto);
    EXPECT_EQ(beaker->PourPartner(), water);
    EXPECT_EQ(other->PourPartner(), nullptr);
    EXPECT_EQ(other->Mark(), TargetMark::None);
    // A tap on the receiver is its click: the pour stops at once.
    Tap(At(beaker, {8, beaker->height() - 12}));
    EXPECT_EQ(beaker->PourPartner(), nullptr);
    EXPECT_EQ(water->pos(), QPoint(20, 20)) << "home again";
}

TEST_F(TouchTest, ATouchDraggedAtOnceMovesTheItem) {
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {200, 40});
    const QPoint from = At(beaker, {10, 10});
    Down(from);
    Slide(from + QPoint(20, 10));
    EXPECT_FALSE(Finger().Holding()) << "a moving finger is not held";
    Finger().Held();  // a late timeout changes nothing
    Slide(from + QPoint(60, 30));
    Up(from + QPoint(60, 30));
    EXPECT_EQ(beaker->pos(), QPoint(260, 70));
    EXPECT_FALSE(DragManager::Instance().IsDragging());
    EXPECT_EQ(water->pos(), QPoint(20, 20));
}

// The README's own experiment by touch: a beaker with the meter in it on the balance; two taps
// show the density and let nothing go, one tap lets go once the double-tap time has passed.
TEST_F(TouchTest, ATapClicksAndTwoTapsAreTheDoubleClick) {
    form->resize(900, 700);
    auto* balance = Create<TBalance>("CMBalance", {150, 350});
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {200, 100});
    auto* meter = Create<TPycnometer>("CMPycnometer", {500, 10});
    auto* water = Create<TWaterBottle>("CMWater", {620, 10});
    PourFor(water, beaker, 40);
    RightDragOnto(meter, beaker);
    RightDragOnto(beaker, balance);
    ASSERT_EQ(beaker->Balance(), balance);
    ASSERT_EQ(meter->Vessel(), beaker);

    Tap(At(balance, TBalance::SwitchArea.center()));
    EXPECT_TRUE(balance->SwitchedOn());

    Messages().clear();
    const QPoint glass = At(beaker, {8, beaker->height() - 12});
    Tap(glass);
    Tap(glass);
    EXPECT_EQ(Messages().size(), 1) << "the density";
    EXPECT_FALSE(beaker->ClickWaiting());
    EXPECT_EQ(beaker->Balance(), balance);
    EXPECT_EQ(meter->Vessel(), beaker);

    Finger().TapWaitEnded();  // the double-tap time passes
    Tap(glass);
    ASSERT_TRUE(beaker->ClickWaiting());
    beaker->ClickWaitEnded();
    EXPECT_EQ(beaker->Balance(), nullptr) << "off the balance";
    EXPECT_EQ(meter->Vessel(), beaker);
}

}  // namespace
