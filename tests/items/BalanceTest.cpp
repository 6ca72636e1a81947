// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <QWindow>

#include "Cylinder100ml.h"
#include "DragManager.h"
#include "InstrumentTest.h"
#include "Instruments.h"
#include "ReagentContainer.h"

namespace {

// The display window in the item's coordinates (the right half starts at x 145 of the picture).
constexpr QRect Window{QPoint(16, 39), QPoint(128, 55)};

// Makes the items by their command names. At the default places a beaker, 85 by 96, ends well
// above and left of the balance, so neither covers the other before a drag.
class BalanceTest : public InstrumentTest {
protected:
    TBalance* NewBalance(int left = 150, int top = 200) {
        return Make<TBalance>("CMBalance", left, top);
    }
    TGlass250ml* NewBeaker(int left = 10, int top = 10) {
        return Make<TGlass250ml>("CMGlass250ml", left, top);
    }
};

TEST_F(BalanceTest, IsHalfItsPictureAndStartsOffAndEmpty) {
    TBalance* balance = NewBalance();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->size(), QSize(145, 95));
    EXPECT_FALSE(balance->SwitchedOn());
    EXPECT_TRUE((balance->Load() == nullptr));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(BalanceTest, ReadsZeroWithTwoDecimalsInTheUsersLocale) {
    struct Case {
        const char* locale;
        Real reading;
        const char* text;
    };
    // The rows cover the decimal sign of both locales, a thousand without grouping, and rounding
    // to two decimals: 150.395 shows as 150.40.
    const Case cases[] = {
        {"el_GR", 0, "0,00 g"},          {"en_US", 0, "0.00 g"},
        {"el_GR", 100, "100,00 g"},      {"en_US", 1234.5L, "1234.50 g"},  // no group separator
        {"el_GR", 1234.5L, "1234,50 g"}, {"en_US", 150.395L, "150.40 g"},
    };
    TBalance* balance = NewBalance();
    balance->SetSwitchedOn(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before the reading, so the text comes out in this locale whether it is built in
        // SetReading() or in DisplayText().
        LocaleScope locale(c.locale);
        balance->SetReading(c.reading);
        EXPECT_EQ(balance->DisplayText(), QString::fromUtf8(c.text));
    }
}

TEST_F(BalanceTest, SwitchedOnShowsTheReadingCentredInAnAquaWindow) {
    TBalance* balance = NewBalance();
    // Kept for the last check. The reading changes to 123.45 in between, so equal pictures at the
    // end mean that a switched-off balance shows nothing of it.
    const QImage off = Shot(balance);
    LeftClick(balance, QPoint(100, 70));
    ASSERT_TRUE(balance->SwitchedOn());
    const QImage on = Shot(balance);
    EXPECT_NE(on, off);

    // The window is aqua but for the text, which sits in it, roughly in the middle.
    const QRect ink = InkBounds(on, Window, AquaPixel);
    ASSERT_FALSE(ink.isEmpty());
    // Window is built from two corner points, not from a point and a size: it is 113 wide and 17
    // high, 1921 pixels, of which more than 960 must be aqua.
    EXPECT_GT(CountOf(on, Window, AquaPixel), Window.width() * Window.height() / 2);
    EXPECT_TRUE(Window.contains(ink));
    // The middle of the window is x 72. The 3 pixels of play allow for digits of uneven width.
    EXPECT_NEAR(ink.center().x(), Window.center().x(), 3);
    EXPECT_GE(ink.top(), 39);

    // A longer number grows to both sides.
    balance->SetReading(123.45L);
    // Growing on both sides tells centred text from text fixed at its left or right edge, which
    // would move one bound only.
    const QRect wider = InkBounds(Shot(balance), Window, AquaPixel);
    EXPECT_LT(wider.left(), ink.left());
    EXPECT_GT(wider.right(), ink.right());
    EXPECT_NEAR(wider.center().x(), Window.center().x(), 3);

    LeftClick(balance, QPoint(100, 70));
    EXPECT_FALSE(balance->SwitchedOn());
    EXPECT_EQ(Shot(balance), off);
}

// Covers zero, wide digits and a four-digit number, each with a decimal comma and a decimal point.
TEST_F(BalanceTest, EveryReadingStaysInsideTheDisplayWithAMarginInBothLanguages) {
    TBalance* balance = NewBalance();
    LeftClick(balance, QPoint(100, 70));
    ASSERT_TRUE(balance->SwitchedOn());
    for (const char* name : {"el_GR", "en_US"}) {
        LocaleScope locale(name);
        for (const Real reading : {0.0L, 388.88L, 1000.0L}) {
            SCOPED_TRACE(std::string(name) + " " + testing::PrintToString(double(reading)));
            balance->SetReading(reading);
            const QRect ink = InkBounds(Shot(balance), Window, AquaPixel);
            ASSERT_FALSE(ink.isEmpty());
            // One pixel less on each side: the text must stay within x 17 to 127 and y 40 to 54.
            EXPECT_TRUE(Window.adjusted(1, 1, -1, -1).contains(ink));
        }
    }
}

TEST_F(BalanceTest, SwitchedOnAgainShowsTheCurrentReading) {
    // The vessel's mass changes while the balance is off.
    TBalance* balance = NewBalance(10, 200);
    TGlass250ml* beaker = NewBeaker(10, 10);
    FillWithWater(beaker, 23.45L);
    balance->SetSwitchedOn(1);
    RightDragOnto(beaker, balance);
    balance->SetSwitchedOn(0);
    // Changes the contents behind the balance's back; the reading follows at the tick below.
    beaker->Contents.SetMass(EmptyVesselMass + 67.8L);
    beaker->Contents.PourTick();  // with nothing to pour, only the balance hears of it
    // The reading is kept up to date while the balance is off, so switching on has nothing to
    // catch up with.
    EXPECT_EQ(balance->Reading, EmptyVesselMass + 67.8L);
    balance->SetSwitchedOn(1);

    // A balance without a vessel, given the same number directly. Equal pictures show that the
    // first one draws the new mass and not the 23.45 g of water it held when switched off.
    TBalance* fresh = NewBalance(300, 200);
    fresh->SetSwitchedOn(1);
    fresh->SetReading(EmptyVesselMass + 67.8L);
    EXPECT_EQ(Shot(balance), Shot(fresh));
}

TEST_F(BalanceTest, OnlyAPressInsideTheSwitchTogglesIt) {
    struct Case {
        QPoint at;
        bool toggles;
    };
    // The switch spans x 85 to 120 and y 62 to 78, both ends included. The refused points lie one
    // pixel outside: left, above, right, below and off the lower right corner.
    const Case cases[] = {
        {{85, 62}, true},  {{120, 78}, true},  {{100, 70}, true},  {{84, 62}, false},
        {{85, 61}, false}, {{121, 78}, false}, {{120, 79}, false}, {{121, 79}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.at));
        TBalance* balance = NewBalance(150, 200);
        LeftClick(balance, c.at);
        EXPECT_EQ(balance->SwitchedOn(), c.toggles);
        // A press on the switch never moves the balance; one elsewhere moves it with the mouse.
        EXPECT_EQ(balance->pos(), QPoint(150, 200));
        // The next case needs a balance that is off again, at the same place with nothing beneath
        // it.
        balance->Destroy();
    }
}

TEST_F(BalanceTest, TheCursorIsAHandOverTheSwitchWithoutAButtonHeld) {
    TBalance* balance = NewBalance(150, 200);
    QWindow* window = form->windowHandle();
    const auto moveTo = [&](QPoint p) {
        // Sent to the form's window, so that Qt itself finds the item under the pointer. Without a
        // button held, Qt passes moves on only to widgets with mouse tracking on.
        QTest::mouseMove(window, window->mapFromGlobal(balance->mapToGlobal(p)));
    };
    moveTo(QPoint(90, 65));
    EXPECT_EQ(balance->cursor().shape(), Qt::PointingHandCursor);
    moveTo(QPoint(30, 65));
    EXPECT_EQ(balance->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BalanceTest, MovesWithTheLeftButtonAndRemembersWhereItStopped) {
    TBalance* balance = NewBalance(150, 200);
    LeftPress(balance, QPoint(20, 20));
    LeftMove(balance, QPoint(50, 10));
    // The item has moved under the pointer by (30, -10), so the spot that was (50, 10) before the
    // move is (20, 20) in its coordinates now. Releasing at (50, 10) would mean a further move.
    LeftRelease(balance, QPoint(20, 20));
    EXPECT_EQ(balance->pos(), QPoint(180, 190));
    EXPECT_EQ(balance->Home(), QPoint(180, 190));
    EXPECT_FALSE(balance->Moving);
}

TEST_F(BalanceTest, AMissingPictureLeavesAPlainSquareThatStillKeepsItsReading) {
    // Must come before the balance is made, since the picture is loaded, and its absence reported,
    // while the item is being created.
    SetMissingPictures({"BALANCE7"});
    TBalance* balance = NewBalance();
    EXPECT_EQ(Messages(), QStringList{"Balance image not loaded"});
    EXPECT_EQ(balance->size(), QSize(64, 64));
    balance->SetSwitchedOn(1);
    balance->SetReading(42);
    EXPECT_EQ(balance->Reading, 42);
    const QImage shot = Shot(balance);
    // The mask drops the alpha byte: the corner must be black, as an outline, and the middle
    // white.
    EXPECT_EQ(shot.pixel(0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(shot.pixel(32, 32) & 0xFFFFFF, 0xFFFFFFu);
}

// --- With vessels on the pan ---------------------------------------------------------------

TEST_F(BalanceTest, AnEmptyBeakerOnTheSwitchedOnBalanceReadsItsOwnMass) {
    // The place checked at the end works out as x 150 + 30 - 7 = 173 and y 200 - 96 = 104.
    TBalance* balance = NewBalance(150, 200);
    balance->SetSwitchedOn(1);
    TGlass250ml* beaker = NewBeaker();
    RightDragOnto(beaker, balance);
    ASSERT_EQ(balance->Load(), beaker);
    // Vessel and balance point at each other; both ends of the link must be set by the one drop.
    EXPECT_EQ(beaker->Balance(), balance);
    EXPECT_EQ(balance->DisplayText(), "100.00 g");
    // Centred 7 px left of the middle, its bottom on the balance's top edge.
    EXPECT_EQ(beaker->pos(), QPoint(150 + (145 - 85) / 2 - 7, 200 - 96));
}

TEST_F(BalanceTest, CarriesTheMeterAndTheRodStandingInTheVessel) {
    struct Case {
        const char* command;
        QPoint vesselAt;
        // How far the meter's lower end stands above the vessel's bottom; much more in the
        // cylinder than in the beaker.
        int meterLift;
    };
    const Case cases[] = {{"CMGlass250ml", {173, 139}, 5}, {"CMCylinder", {190, 14}, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // With its top at 235 the cylinder on it starts at y 14. At the usual 200 it would stick
        // out above the form.
        TBalance* balance = NewBalance(150, 235);
        TVessel* vessel = Make<TVessel>(c.command, 10, 5);
        FillWithWater(vessel, 50);
        TPycnometer* meter = Make<TPycnometer>("CMPycnometer", 100, 5);
        TRod* rod = Make<TRod>("CMRod", 140, 5);
        // Meter and rod go in while the vessel is still off the balance, so the later drop has to
        // carry them along.
        RightDragOnto(meter, vessel);
        RightDragOnto(rod, vessel);
        ASSERT_EQ(vessel->Pycnometer(), meter);
        ASSERT_EQ(vessel->Rod(), rod);
        RightDragOnto(vessel, balance);
        ASSERT_EQ(balance->Load(), vessel);

        const QPoint at = vessel->pos();
        EXPECT_EQ(at, c.vesselAt);
        // Positions are measured from the vessel's bottom. For the beaker that is 139 + 96 = 235,
        // so the meter, 32 by 200, lands at (199, 30) and the rod, 7 by 250, at (212, -20), partly
        // above the form.
        const int bottom = at.y() + vessel->height();
        EXPECT_EQ(meter->pos(),
                  QPoint(at.x() + (vessel->width() - 32) / 2, bottom - 200 - c.meterLift));
        // The rod stands in the middle here, not where the vessel itself puts it.
        EXPECT_EQ(rod->ShownRect().topLeft(),
                  QPoint(at.x() + (vessel->width() - 7) / 2, bottom - 250 - 5));
        EXPECT_EQ(balance->Reading, vessel->Contents.Mass());

        // Below the switch, which ends at y 78, so the press unloads the balance instead of
        // toggling it.
        LeftClick(balance, QPoint(20, 85));
        EXPECT_TRUE((balance->Load() == nullptr));
        EXPECT_EQ(vessel->pos(), QPoint(10, 5));
        // The next pass makes its items at the same places, so these must be gone first.
        vessel->Destroy();
        meter->Destroy();
        rod->Destroy();
        balance->Destroy();
        Settle();
    }
}

TEST_F(BalanceTest, TakesOnlyAnIdleVesselWhileNothingStandsOnIt) {
    TBalance* balance = NewBalance(250, 230);
    TGlass250ml* loaded = NewBeaker(10, 10);
    RightDragOnto(loaded, balance);
    ASSERT_EQ(balance->Load(), loaded);

    // A second balance with nothing on it tells a refusal because of the load from a refusal
    // because of the item itself.
    TBalance* empty = NewBalance(300, 5);
    TGlass250ml* second = NewBeaker(100, 10);
    TCylinder100ml* cylinder = Make<TCylinder100ml>("CMCylinder", 190, 10);
    TGlass250ml* receiving = NewBeaker(10, 120);
    TWaterBottle* bottle = Make<TWaterBottle>("CMWater", 110, 150);
    // Starts a pour, which makes both partners busy: the beaker is refused although it is a
    // vessel.
    RightDragOnto(bottle, receiving);
    ASSERT_EQ(receiving->PourPartner(), bottle);

    struct Case {
        const char* what;
        TBenchItem* source;
        bool byLoaded, byEmpty;
    };
    const Case cases[] = {
        {"second beaker", second, false, true},
        {"cylinder", cylinder, false, true},
        {"beaker being poured into", receiving, false, false},
        {"water bottle", bottle, false, false},
        {"ethanol bottle", Make<TEthanolBottle>("CMAlcohol", 400, 5), false, false},
        {"salt box", Make<TNaClBox>("CMSalt", 400, 5), false, false},
        {"sugar box", Make<TSugarBox>("CMSugar", 400, 5), false, false},
        {"meter", Make<TPycnometer>("CMPycnometer", 400, 5), false, false},
        {"rod", Make<TRod>("CMRod", 400, 5), false, false},
        {"another balance", NewBalance(400, 5), false, false},
        {"itself", empty, false, false},
    };
    // DragOver() is asked directly, without a drag or a drop. Nothing is loaded by a yes, so the
    // cases do not affect each other, and it does not matter that several items share one place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(balance->DragOver(c.source, {10, 10}, DragState::Move), c.byLoaded);
        EXPECT_EQ(empty->DragOver(c.source, {10, 10}, DragState::Move), c.byEmpty);
    }
}

TEST_F(BalanceTest, AClickDuringAPourSendsSourceAndVesselHomeAndReadsZero) {
    TBalance* balance = NewBalance(150, 230);
    balance->SetSwitchedOn(1);
    TGlass250ml* beaker = NewBeaker(10, 10);
    RightDragOnto(beaker, balance);
    TWaterBottle* bottle = Make<TWaterBottle>("CMWater", 350, 10);
    RightDragOnto(bottle, beaker);
    ASSERT_EQ(beaker->PourPartner(), bottle);
    ASSERT_EQ(Sounds().playing, "pourliq.wav");
    // Ticks called by hand give an exact amount without waiting for the timer: 10 x 0.5 ml = 5 ml
    // of water, 5 g on top of the beaker's 100.
    for (int i = 0; i < 10; ++i) beaker->PourTick();
    EXPECT_EQ(balance->DisplayText(), "105.00 g");

    // One click has to undo two links, bottle to beaker and beaker to balance, and stop the timer
    // and the sound of the pour as well.
    LeftClick(balance, QPoint(20, 85));
    EXPECT_TRUE((balance->Load() == nullptr));
    EXPECT_EQ(balance->DisplayText(), "0.00 g");
    EXPECT_EQ(balance->pos(), QPoint(150, 230));
    EXPECT_TRUE((beaker->Balance() == nullptr));
    EXPECT_TRUE((beaker->PourPartner() == nullptr));
    EXPECT_EQ(beaker->Timer, nullptr);
    EXPECT_EQ(beaker->pos(), QPoint(10, 10));
    EXPECT_FALSE(bottle->Tilted);
    EXPECT_EQ(bottle->pos(), QPoint(350, 10));
    EXPECT_TRUE(Sounds().playing.isEmpty());
    // What was poured stays in the beaker.
    EXPECT_EQ(beaker->Contents.Volume(), 5);
}

TEST_F(BalanceTest, WhileLoadedItNeitherMovesNorDrags) {
    TBalance* balance = NewBalance(150, 230);
    TGlass250ml* beaker = NewBeaker(10, 10);
    RightDragOnto(beaker, balance);
    // The right button would start a drag on an empty balance; with a vessel on it, neither a drag
    // nor the focus frame may appear.
    RightPress(balance, QPoint(20, 85));
    EXPECT_FALSE(DragManager::Instance().IsDragging());
    EXPECT_FALSE(balance->FocusRectShown());
    RightRelease(QPoint(300, 300));

    LeftPress(balance, QPoint(20, 85));
    EXPECT_FALSE(balance->Moving);
    LeftMove(balance, QPoint(60, 60));
    // The release at (60, 60), still left of the switch, counts as a click in spite of the
    // movement, but the vessel stays until the wait is over.
    LeftRelease(balance, QPoint(60, 60));
    // The click waited to see whether a double click follows; the interval passes.
    EXPECT_TRUE(balance->Load());
    ASSERT_TRUE(balance->ClickWaiting());
    // Called by hand in place of the timer, so the test does not depend on the length of the
    // double-click interval.
    balance->ClickWaitEnded();
    EXPECT_EQ(balance->pos(), QPoint(150, 230));
    EXPECT_TRUE((balance->Load() == nullptr));
}

}  // namespace
