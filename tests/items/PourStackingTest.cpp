// SPDX-License-Identifier: GPL-3.0-or-later
// What is drawn in front of what while a pour runs: the source over everything it is poured
// across, back in its place among the items once home, and a dipped meter's display readable.
#include <functional>

#include "Instruments.h"
#include "ReagentContainer.h"
#include "VesselItemFixture.h"

namespace {

// The bench's items from the back to the front.
QList<QWidget*> Stacking(QWidget* bench) {
    QList<QWidget*> order;
    for (QObject* child : bench->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) order << widget;
    }
    return order;
}

class PourStackingTest : public VesselItemTest {};

TEST_F(PourStackingTest, ASourceIsInFrontWhileItPoursAndBackInPlaceAtHome) {
    struct Case {
        const char* name;
        std::function<TBenchItem*(QWidget* bench)> make;
    };
    const Case cases[] = {
        {"water bottle", [](QWidget* bench) { return PutOn<TWaterBottle>(bench); }},
        {"salt box", [](QWidget* bench) { return PutOn<TNaClBox>(bench); }},
        {"cylinder",
         [](QWidget* bench) {
             return Holding(MakeVessel(bench, Kind::Cylinder, {10, 10}), ContentCode::Water, 50);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The source is made first, so the balance and the beaker on it stand in front of it.
        TBenchItem* source = c.make(Surface());
        auto* balance = Put<TBalance>({150, 220});
        TVessel* beaker = Make(Kind::Beaker, {200, 150});
        Put<TRod>({400, 10});
        const QList<QWidget*> before = Stacking(Surface());
        ASSERT_LT(before.indexOf(source), before.indexOf(balance));

        beaker->DragDrop(source, {5, 5});
        ASSERT_EQ(beaker->PourPartner(), source);
        EXPECT_EQ(Stacking(Surface()).last(), source);
        beaker->PourTick();
        EXPECT_EQ(Stacking(Surface()).last(), source);

        beaker->MouseDown(Qt::LeftButton, {5, 5});  // a click ends the pour
        EXPECT_EQ(Stacking(Surface()), before);
        for (QWidget* item : before) item->deleteLater();
        Settle();
    }
}

TEST_F(PourStackingTest, AnItemGoneMeanwhileLeavesTheSourceUnderTheNextOne) {
    auto* bottle = Put<TWaterBottle>({10, 10});
    auto* gone = Put<TRod>({400, 10});
    auto* stays = Put<TRod>({450, 10});
    TVessel* beaker = Make(Kind::Beaker, {200, 150});
    beaker->DragDrop(bottle, {5, 5});
    ASSERT_EQ(Stacking(Surface()).last(), bottle);
    gone->Destroy();
    beaker->MouseDown(Qt::LeftButton, {5, 5});  // a click ends the pour
    const QList<QWidget*> order = Stacking(Surface());
    EXPECT_EQ(order.indexOf(bottle) + 1, order.indexOf(stays));
}

TEST_F(PourStackingTest, ADippedMetersDisplayStaysInFrontOfABoxPouringIn) {
    TVessel* beaker = Holding(Make(Kind::Beaker, {200, 150}), ContentCode::Water, 100);
    auto* meter = Put<TPycnometer>({10, 10});
    beaker->DragDrop(meter, {5, 5});
    ASSERT_EQ(meter->Vessel(), beaker);
    auto* box = Put<TNaClBox>({400, 10});
    const QRect display(meter->pos(), QSize(meter->width(), 33));
    const QImage reading = Surface()->grab(display).toImage();
    beaker->DragDrop(box, {5, 5});
    ASSERT_EQ(beaker->PourPartner(), box);
    ASSERT_TRUE(box->geometry().intersects(display)) << "the box is over the display";
    const QList<QWidget*> order = Stacking(Surface());
    EXPECT_EQ(order.last(), meter);
    EXPECT_GT(order.indexOf(box), order.indexOf(beaker));
    EXPECT_EQ(Surface()->grab(display).toImage(), reading);

    // In front, it leaves its part within the beaker to the beaker: a click there ends the pour.
    LeftClick(beaker, (meter->geometry() & beaker->geometry()).center() - beaker->pos());
    EXPECT_FALSE(beaker->PourPartner());
    EXPECT_EQ(meter->Vessel(), beaker);
    // Nor does it take the drops there: the box dropped on the beaker's middle pours again.
    ASSERT_TRUE(meter->geometry().contains(beaker->geometry().center()));
    RightDragOnto(box, beaker);
    EXPECT_EQ(beaker->PourPartner(), box);
}

}  // namespace
