// SPDX-License-Identifier: GPL-3.0-or-later
// A bench rebuilt from the model alone: every item gets a widget of its kind where it lay,
// showing what it showed, and a pour under way goes on.
#include <QTimer>

#include "AlterContents.h"
#include "Bench.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "TestSupport.h"
#include "WastesBox.h"

namespace {

// Sets up a bench by hand, takes its model's snapshot, restores it and checks that new widgets
// show the same state. Put places an item on the surface, and Only finds the one widget of a kind
// after the rebuild, so a lost or doubled widget fails there. Since Restore replaces the widgets,
// tests note ids, places and pictures beforehand and never use the old pointers after it.
class BenchRebuildTest : public BenchTest {
protected:
    template <class Item>
    Item* Put(int left, int top) {
        // The surface is the parent and so owns the item.
        auto* item = new Item(Surface());
        item->SetPosition(left, top);
        return item;
    }
    template <class Item>
    Item* Only() {
        const auto items = Surface()->findChildren<Item*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(items.size(), 1);
        // Null when none is found, so callers must check before use.
        return items.isEmpty() ? nullptr : items.first();
    }
};

TEST_F(BenchRebuildTest, ASnapshotGetsEveryItemBackWithItsWidget) {
    auto* beaker = Put<TGlass250ml>(60, 150);
    auto* balance = Put<TBalance>(40, 250);
    auto* meter = Put<TPycnometer>(300, 20);
    auto* bottle = Put<TWaterBottle>(200, 20);
    bottle->Fill();
    RightDragOnto(beaker, balance);
    LeftClick(balance, QPoint(100, 70));  // the switch
    RightDragOnto(bottle, beaker);
    for (int i = 0; i < 30; ++i) beaker->PourTick();
    // Plain copies, as the widgets they come from do not outlive the restore.
    const ItemId beakerId = beaker->Id(), bottleId = bottle->Id(), meterId = meter->Id();
    const QPoint beakerAt = beaker->pos(), bottleAt = bottle->pos(), meterAt = meter->pos();
    // Pictures are taken once the pour has run, so they include the reading and the level to be
    // matched.
    const QImage balanceShot = balance->grab().toImage();
    const QImage beakerShot = beaker->grab().toImage();
    const BenchSnapshot saved = form->Bench().Snapshot();

    form->Bench().Restore(saved);
    // Lets the old widgets go, or Only would count two of a kind.
    Settle();
    auto* rebuilt = Only<TGlass250ml>();
    auto* scale = Only<TBalance>();
    auto* source = Only<TWaterBottle>();
    auto* probe = Only<TPycnometer>();
    ASSERT_TRUE(rebuilt && scale && source && probe);
    EXPECT_EQ(Surface()->findChildren<TWastesBox*>().size(), 1);
    EXPECT_EQ(rebuilt->Id(), beakerId);
    EXPECT_EQ(source->Id(), bottleId);
    EXPECT_EQ(probe->Id(), meterId);
    EXPECT_EQ(rebuilt->pos(), beakerAt);
    EXPECT_EQ(source->pos(), bottleAt);
    EXPECT_EQ(probe->pos(), meterAt);
    EXPECT_TRUE(source->Tilted);
    // Links between items come back too, and lead to the new widgets: the bottle to the beaker,
    // the beaker to the balance.
    EXPECT_EQ(rebuilt->PourPartner(), source);
    EXPECT_EQ(scale->Load(), rebuilt);
    EXPECT_EQ(scale->grab().toImage(), balanceShot);
    EXPECT_EQ(rebuilt->grab().toImage(), beakerShot);
    EXPECT_EQ(source->Color, White);  // filled, as from the menu
    EXPECT_EQ(form->Bench().Snapshot(), saved);

    // The pour goes on by its own timer.
    ASSERT_NE(rebuilt->Timer, nullptr);
    const Real before = rebuilt->Contents.Volume();
    // Fires the timer's signal by hand and runs its slots at once, which shows the new timer is
    // connected without waiting for it.
    ASSERT_TRUE(QMetaObject::invokeMethod(rebuilt->Timer, "timeout", Qt::DirectConnection));
    EXPECT_EQ(rebuilt->Contents.Volume(), before + PerTick::Liquid);
    // The balance follows the beaker it carries, so the step shows in its reading too.
    EXPECT_EQ(scale->Reading, rebuilt->Contents.Mass());
}

TEST_F(BenchRebuildTest, AMeterInAVesselComesBackBehindIt) {
    auto* beaker = Put<TGlass250ml>(60, 150);
    auto* meter = Put<TPycnometer>(300, 20);
    SetCode(beaker->Contents, ContentCode::Water);
    beaker->Contents.SetLiquidVolume(40);
    beaker->Contents.SetVolume(40);
    RightDragOnto(meter, beaker);
    // The link must exist before the restore, or the test would prove nothing.
    ASSERT_EQ(meter->Vessel(), beaker);
    form->Bench().Restore(form->Bench().Snapshot());
    Settle();
    auto* rebuilt = Only<TGlass250ml>();
    auto* probe = Only<TPycnometer>();
    ASSERT_TRUE(rebuilt && probe);
    EXPECT_EQ(probe->Vessel(), rebuilt);
    EXPECT_EQ(probe->UnitText(), "%w/v");
    const QWidgetList order = Surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Qt stacks sibling widgets in the order of the child list, so the one that comes earlier lies
    // behind.
    EXPECT_LT(order.indexOf(probe), order.indexOf(rebuilt));
}

}  // namespace
