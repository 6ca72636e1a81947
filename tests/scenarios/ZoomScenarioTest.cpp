// SPDX-License-Identifier: GPL-3.0-or-later
// Gestures on a zoomed bench: the pointer's pixels are divided by the zoom before they reach the
// items, so a drag pours into the vessel under the pointer and a move follows it, also when the
// bench has scrolled (which a zoomed bench does far sooner).
#include <QScrollBar>

#include "Bench.h"
#include "VesselScenario.h"

namespace {

class ZoomScenarioTest : public VesselScenario, public ::testing::WithParamInterface<double> {};

TEST_P(ZoomScenarioTest, AZoomedScrolledBenchPoursIntoTheVesselUnderThePointer) {
    form->resize(1000, 700);
    Settle();
    auto* water = Create<TWaterBottle>("CMWater", {0, 0});
    auto* first = Create<TGlass250ml>("CMGlass250ml", {0, 0});
    auto* second = Create<TGlass250ml>("CMGlass250ml", {0, 0});
    auto* far = Create<TRod>("CMRod", {0, 0});
    // In bench units: side by side, and something far off so that the bench scrolls.
    water->SetPosition(20, 60);
    first->SetPosition(water->ShownRect().right() + 10, 40);
    second->SetPosition(first->ShownRect().right() + 10, 40);
    far->SetPosition(900, 900);
    for (TBenchItem* item : {static_cast<TBenchItem*>(water), static_cast<TBenchItem*>(first),
                             static_cast<TBenchItem*>(second)})
        item->SetHomeHere();
    const double factor = GetParam();
    form->SetZoom(BenchZoom(factor));
    EXPECT_EQ(first->geometry().size(), BenchZoom(factor).ToPixels(first->Image->size()));
    TBench* bench = form->ScrollBox;
    bench->horizontalScrollBar()->setValue(6);
    bench->verticalScrollBar()->setValue(4);
    Settle();
    ASSERT_EQ(water->ShownRect().topLeft(), QPoint(14, 56));
    ASSERT_EQ(second->ShownRect().topLeft(), QPoint(first->ShownRect().right() + 10, 36));
    ASSERT_LT(second->geometry().right(), Surface()->width()) << "the target is in sight";

    RightDragOnto(water, second);
    EXPECT_EQ(second->PourPartner(), water);
    EXPECT_EQ(first->PourPartner(), nullptr);
    Ticks(second, 10);
    LeftClick(second);
    EXPECT_EQ(second->Contents.Volume(), 5);
    EXPECT_EQ(first->Contents.Volume(), 0);
    // Home is where it showed when the drag began.
    EXPECT_EQ(water->ShownRect().topLeft(), QPoint(14, 56));
    EXPECT_EQ(water->geometry().topLeft(), BenchZoom(factor).ToPixels(QPoint(14, 56)));

    // A left drag of 30 pixels moves 30 / zoom units.
    const QPoint grab(10, 10), before = first->ShownRect().topLeft();
    LeftPress(first, grab);
    LeftMove(first, grab + QPoint(30, 30));
    LeftRelease(first, grab);  // the item has come along: the pointer is on its grab
    const int moved = static_cast<int>(30 / factor);
    EXPECT_EQ(first->ShownRect().topLeft(), before + QPoint(moved, moved));
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomScenarioTest, ::testing::Values(1.5, 2.0, 3.0));

}  // namespace
