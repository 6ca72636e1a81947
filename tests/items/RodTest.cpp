// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QToolButton>

#include "AlterContents.h"
#include "Cylinder100ml.h"
#include "DragManager.h"
#include "InstrumentTest.h"
#include "Instruments.h"
#include "ReagentContainer.h"

namespace {

// Stands a TRod in a filled vessel and follows its swing. Dropping the rod into the vessel starts
// the stir and asks for a timer, but the tests call StirTick themselves, so a position follows
// from the number of ticks. ShownRect tells where the rod is on the bench, while the widget itself
// grows to cover the whole swing as long as the rod stirs. The vessel has to be filled before the
// rod is dragged to it, since an empty one refuses the rod. A click on the vessel, an undo or
// Destroy ends the stir.
class RodTest : public InstrumentTest {
protected:
    TRod* NewRod() { return Make<TRod>("CMRod", 400, 10); }
    // A vessel with something in it and a rod standing in it.
    TVessel* VesselWithRod(const char* command, TRod* rod) {
        TVessel* vessel = Make<TVessel>(command, 100, 5);
        FillWithWater(vessel, 40);
        RightDragOnto(rod, vessel);
        return vessel;
    }
};

TEST_F(RodTest, SwingsLeftAndBackAlongItsPath) {
    struct Case {
        const char* command;
        int ticks;
        QPoint offset;
    };
    // Each tick moves the rod one pixel sideways. In the beaker it goes out to -25 and back in 50
    // ticks, so tick 75 matches tick 25. In the cylinder it turns at -5 and needs 10 ticks, so
    // tick 35 matches tick 5. The way out runs above the starting height and the way back below
    // it.
    const Case cases[] = {
        {"CMGlass250ml", 1, {-1, -1}},   {"CMGlass250ml", 3, {-3, -3}},
        {"CMGlass250ml", 23, {-23, -3}}, {"CMGlass250ml", 25, {-25, -1}},
        {"CMGlass250ml", 27, {-23, 1}},  {"CMGlass250ml", 49, {-1, 1}},
        {"CMGlass250ml", 50, {0, 0}},    {"CMGlass250ml", 75, {-25, -1}},
        {"CMCylinder", 1, {-1, -1}},     {"CMCylinder", 4, {-4, -1}},
        {"CMCylinder", 5, {-5, 0}},      {"CMCylinder", 6, {-4, 1}},
        {"CMCylinder", 10, {0, 0}},      {"CMCylinder", 35, {-5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " after " << c.ticks);
        TRod* rod = NewRod();
        TVessel* vessel = VesselWithRod(c.command, rod);
        ASSERT_EQ(rod->Vessel(), vessel);
        EXPECT_TRUE(rod->State().stirring);
        EXPECT_NE(rod->Timer, nullptr);
        // Read after the drop, so the offsets count from where the rod stands in the vessel.
        const QPoint start = rod->ShownRect().topLeft();
        for (int i = 0; i < c.ticks; ++i) rod->StirTick();
        EXPECT_EQ(rod->ShownRect().topLeft() - start, c.offset);
        vessel->Destroy();
        rod->Destroy();
    }
}

TEST_F(RodTest, StirringChangesNothingInTheVessel) {
    TRod* rod = NewRod();
    TVessel* vessel = Make<TVessel>("CMGlass250ml", 100, 5);
    FillWithWater(vessel, 80);
    SetCode(vessel->Contents, ContentCode::WaterSalt);
    vessel->Contents.SetUndissolved(SubstanceNamed("salt"), 3);
    vessel->Contents.SetVolume(83);
    // Comes to 100 + 80 + 6.48 = 186.48. The setters are called one by one, so the test itself
    // makes volume, mass and concentration fit together.
    vessel->Contents.SetMass(100 + 80 + 3 * 2.16L);
    vessel->Contents.SetConcentration(8.1L);
    RightDragOnto(rod, vessel);
    ASSERT_EQ(rod->Vessel(), vessel);
    // A reference, so the second list below reads the contents as they are after the stir.
    const VesselModel& m = vessel->Contents;
    const Real before[] = {m.Volume(),        m.LiquidVolume(), m.SolidVolume(), m.SolidAdded(),
                           m.EthanolVolume(), m.Mass(),         m.Density(),     m.Concentration()};
    // Two full swings of 50 ticks and 37 more, so the check also falls in the middle of a swing.
    for (int i = 0; i < 137; ++i) rod->StirTick();
    const Real after[] = {m.Volume(),        m.LiquidVolume(), m.SolidVolume(), m.SolidAdded(),
                          m.EthanolVolume(), m.Mass(),         m.Density(),     m.Concentration()};
    // Compared exactly, because stirring should not even recompute a value. The printed index
    // gives the place in the lists, from 0 for Volume to 7 for Concentration, so both must keep
    // the same order.
    for (std::size_t i = 0; i < std::size(before); ++i) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(m.Matterial().Code, ContentCode::WaterSalt);
}

TEST_F(RodTest, BackHomeItKeepsItsTimerButStandsStillAndStartsAfreshNextTime) {
    TRod* rod = NewRod();
    rod->Model().SetHome(rod->Id(), 300, 20);
    TVessel* vessel = VesselWithRod("CMGlass250ml", rod);
    // Leaves the rod in mid-swing, so that the return to step 1 below can be seen.
    for (int i = 0; i < 7; ++i) rod->StirTick();
    QTimer* timer = rod->Timer;
    ASSERT_NE(timer, nullptr);

    LeftClick(vessel, QPoint(40, 60));
    EXPECT_TRUE((rod->Vessel() == nullptr));
    EXPECT_EQ(rod->ShownRect().topLeft(), QPoint(300, 20));
    EXPECT_FALSE(rod->State().stirring);
    EXPECT_EQ(rod->Step, 1);
    EXPECT_EQ(rod->Timer, timer);
    // A tick may still arrive at home, since the timer is kept. It must not move a rod that is not
    // stirring.
    rod->StirTick();
    EXPECT_EQ(rod->ShownRect().topLeft(), QPoint(300, 20));

    RightDragOnto(rod, vessel);
    ASSERT_EQ(rod->Vessel(), vessel);
    EXPECT_EQ(rod->Timer, timer);
    const QPoint start = rod->ShownRect().topLeft();
    rod->StirTick();
    // The path's first step again, not a continuation after the seven ticks of the first stir.
    EXPECT_EQ(rod->ShownRect().topLeft() - start, QPoint(-1, -1));
}

TEST_F(RodTest, WithoutATimerItStandsStillAndAsksOnlyOnce) {
    SetTimersAvailable(false);
    TRod* rod = NewRod();
    TVessel* vessel = VesselWithRod("CMGlass250ml", rod);
    EXPECT_EQ(Messages(), QStringList{"No more Timers"});
    // The model counts the rod as stirring even though no timer moves it.
    EXPECT_TRUE(rod->State().stirring);
    EXPECT_EQ(rod->Timer, nullptr);
    // The failure is remembered while the rod stays in the vessel, so asking again adds no second
    // message.
    rod->StartTimer();
    EXPECT_EQ(Messages().size(), 1);

    // Once sent home, the next stir tries again.
    SetTimersAvailable(true);
    LeftClick(vessel, QPoint(40, 60));
    ASSERT_EQ(rod->Vessel(), nullptr);
    rod->StartTimer();
    EXPECT_NE(rod->Timer, nullptr);
}

TEST_F(RodTest, AVesselTakesItWhenItHoldsAnything) {
    TGlass250ml* beaker = Make<TGlass250ml>("CMGlass250ml", 10, 10);
    TRod* rod = NewRod();
    struct Case {
        const char* what;
        Real liquid, solid;
        bool takes;
    };
    // Unlike the concentration meter, the rod is also taken by a vessel with salt alone. A beaker
    // filled to 250 has no room for it.
    const Case cases[] = {
        {"empty", 0, 0, false},
        {"salt only", 0, 10, true},
        {"water", 50, 0, true},
        {"full", 250, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beaker->Contents.SetLiquidVolume(c.liquid);
        // The beaker carries over from row to row, so zeros are written too: the water row has to
        // clear the 10 of salt before it.
        beaker->Contents.SetUndissolved(SubstanceNamed("salt"), c.solid);
        beaker->Contents.SetVolume(c.liquid + c.solid);
        EXPECT_EQ(beaker->DragOver(rod, {40, 40}, DragState::Move), c.takes);
    }
}

TEST_F(RodTest, AMissingPictureLeavesAPlainSquareThatStillStirs) {
    SetMissingPictures({"ROD7"});
    TRod* rod = NewRod();
    EXPECT_EQ(Messages(), QStringList{"Rod image not loaded"});
    EXPECT_EQ(rod->size(), QSize(64, 64));
    VesselWithRod("CMGlass250ml", rod);
    ASSERT_FALSE((rod->Vessel() == nullptr));
    const QPoint start = rod->ShownRect().topLeft();
    for (int i = 0; i < 25; ++i) rod->StirTick();
    // The same offset as for a rod with its picture, so the path does not depend on the picture's
    // size.
    EXPECT_EQ(rod->ShownRect().topLeft() - start, QPoint(-25, -1));
}

// A stirring rod's widget covers its whole swing; the rod shows, takes drops and is known to the
// model and to screen readers only where it is at the time.
TEST_F(RodTest, StirringItIsWhereItShowsAndNowhereElseInItsSwing) {
    TRod* rod = NewRod();
    TVessel* vessel = VesselWithRod("CMGlass250ml", rod);
    vessel->Model().SetHome(vessel->Id(), vessel->Home().x(), 200);  // the rod's top within the window
    vessel->GoHome();
    // At 20 ticks the rod is 20 pixels left of its start and 5 short of the turn. The swing thus
    // reaches past it on both sides, and the points 3 pixels beside it lie within.
    for (int i = 0; i < 20; ++i) rod->StirTick();
    const QRect shown = rod->ShownRect();
    ASSERT_EQ(shown.size(), QSize(7, 250));
    ASSERT_GT(rod->width(), shown.width()) << "the widget covers the swing";
    // The model keeps the place of the rod as shown, not that of the wider widget.
    EXPECT_EQ(rod->State().place.left, shown.left());
    EXPECT_EQ(rod->State().place.top, shown.top());
    auto* screenReader = QAccessible::queryAccessibleInterface(rod);
    ASSERT_NE(screenReader, nullptr);
    EXPECT_EQ(screenReader->rect(), QRect(Surface()->mapToGlobal(shown.topLeft()), shown.size()));

    TBenchItem* bottle = Make<TWaterBottle>("CMWater", 300, 200);
    struct Case {
        const char* where;
        QPoint at;
        TBenchItem* target;
    };
    // Above the rim there is only the rod, so a hit there cannot come from the vessel.
    const int aboveGlass = vessel->y() - 10;
    const Case cases[] = {
        {"on the rod above the glass", {shown.center().x(), aboveGlass}, rod},
        {"in the swing, left of the rod", {shown.left() - 3, aboveGlass}, nullptr},
        {"in the swing, right of the rod", {shown.right() + 3, aboveGlass}, nullptr},
        {"on the rod within the glass", {shown.center().x(), vessel->y() + 40}, vessel},
    };
    // Without this, the point to the left could find no target merely because it misses the
    // widget.
    ASSERT_LT(rod->x(), shown.left() - 3) << "the points beside the rod lie in its widget";
    RightPress(bottle, {5, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        MouseTo(c.at);
        ASSERT_TRUE(DragManager::Instance().Started());
        EXPECT_EQ(DragManager::Instance().Target(), c.target);
    }
    // Ends the drag, because the one DragManager is shared and would carry it into the next test.
    RightRelease({20, 300});
}

// However the stir ends, the widget is the rod's own size again, where the rod shows.
TEST_F(RodTest, AfterItsSwingTheWidgetIsTheRodAgain) {
    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "undone" : "taken out");
        TRod* rod = NewRod();
        TVessel* vessel = VesselWithRod("CMGlass250ml", rod);
        for (int i = 0; i < 30; ++i) rod->StirTick();
        // The widget must have grown by now, or the size check at the end would prove nothing.
        ASSERT_NE(rod->size(), QSize(7, 250));
        if (undo) {
            form->UndoSB->click();
            // Undo may put new items in place of the old ones, so the rod is looked up again
            // instead of using the earlier pointer. value(0) gives null when there is none.
            rod = Surface()->findChildren<TRod*>().value(0);
            ASSERT_NE(rod, nullptr);
        } else {
            LeftClick(vessel, QPoint(40, 60));
        }
        EXPECT_FALSE(rod->Vessel());
        EXPECT_EQ(rod->geometry(), QRect(400, 10, 7, 250));
        EXPECT_EQ(rod->ShownPart(), QRect(0, 0, 7, 250));
        // Goes by what is on the bench now, since the vessel pointer may be out of date after the
        // undo.
        for (TBenchItem* item : Surface()->findChildren<TBenchItem*>()) item->Destroy();
        Settle();
    }
}

// A vessel that comes home with a stirring rod in it puts the rod back in its middle, and the
// rod's swing goes on from there.
TEST_F(RodTest, ItsVesselComingHomeTakesTheSwingAlong) {
    TRod* rod = NewRod();
    TVessel* vessel = VesselWithRod("CMGlass250ml", rod);
    const QPoint standing = rod->ShownRect().topLeft();
    for (int i = 0; i < 30; ++i) rod->StirTick();
    vessel->Model().SetHome(vessel->Id(), vessel->Home().x() + 50, vessel->Home().y() + 20);
    vessel->GoHome();
    ASSERT_EQ(rod->Vessel(), vessel);
    // The 30 ticks had shifted the rod by (-20, 1). That shift is dropped, and only the vessel's
    // own move of (50, 20) remains.
    EXPECT_EQ(rod->ShownRect().topLeft(), standing + QPoint(50, 20));
    rod->StirTick();
    EXPECT_EQ(rod->ShownRect().topLeft(), standing + QPoint(51, 20)) << "the 31st step: right";
    // The swing now runs to the right of the standing place, where the widget did not need to
    // reach before. A rod outside its widget would be cut off.
    EXPECT_TRUE(rod->geometry().contains(rod->ShownRect()));
}

// A rod taken off the bench while it stirs may still get a tick before it is deleted.
TEST_F(RodTest, TakenOffTheBenchItStirsNoMore) {
    TRod* rod = NewRod();
    VesselWithRod("CMGlass250ml", rod);
    for (int i = 0; i < 3; ++i) rod->StirTick();
    const QRect shown = rod->ShownRect();
    // No Settle follows, because the rod must still exist when the next tick reaches it.
    rod->Destroy();
    rod->StirTick();
    EXPECT_EQ(rod->ShownRect(), shown);
}

}  // namespace
