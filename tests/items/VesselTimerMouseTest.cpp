// SPDX-License-Identifier: GPL-3.0-or-later
// A vessel's pour timer, its mouse protocol and the beaker's density box.
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "AlterContents.h"
#include "DragManager.h"
#include "Instruments.h"
#include "ReagentContainer.h"
#include "VesselItemFixture.h"

namespace {

// --- Pour timer ----------------------------------------------------------------------------

int Timers(const QObject* owner) {
    // Counts the timers the object owns directly. The vessel's own pointer would show just the
    // latest, so a second timer left running would be missed without this count.
    return owner->findChildren<QTimer*>(Qt::FindDirectChildrenOnly).size();
}

TEST_F(VesselItemTest, StartingTwiceKeepsOneTimer) {
    TVessel* v = Make(Kind::Beaker);
    v->StartPourTimer();
    QTimer* first = v->Timer;
    v->StartPourTimer();
    EXPECT_EQ(v->Timer, first);
    EXPECT_EQ(Timers(v), 1);
    // In milliseconds, so a pour makes ten ticks a second.
    EXPECT_EQ(first->interval(), 100);
    EXPECT_TRUE(first->isActive());
}

// Pours share one sound. A vessel that has no timer has no pour of its own to silence, so stopping
// it must not touch what is playing.
TEST_F(VesselItemTest, StoppingWithoutATimerLeavesAnotherPoursSound) {
    TVessel* v = Make(Kind::Beaker);
    Sounds().PlayLooped("poursol.wav");
    v->StopPourTimer();
    EXPECT_EQ(Sounds().playing, "poursol.wav");
    EXPECT_EQ(Sounds().stops, 0);
}

TEST_F(VesselItemTest, WithoutTimersThePourWaitsForAClick) {
    // Has to come before the drop, which is where the timer is asked for.
    SetTimersAvailable(false);
    TVessel* v = Make(Kind::Beaker, {200, 240});
    auto* bottle = Put<TWaterBottle>({20, 30});
    v->DragDrop(bottle, {5, 5});
    EXPECT_EQ(Messages(), QStringList{"No more Timers"});
    EXPECT_EQ(v->Timer, nullptr);
    // The drop still tilts the bottle and pairs it with the vessel; only the ticks are lacking.
    // Nothing flows, so the click must give back a full bottle and leave an empty vessel.
    EXPECT_TRUE(bottle->Tilted);
    LeftClick(v);
    EXPECT_FALSE(bottle->Tilted);
    EXPECT_EQ(bottle->PourPartner(), nullptr);
    EXPECT_EQ(bottle->Amount(), BottleInitialAmount);
    EXPECT_EQ(v->PourPartner(), nullptr);
    EXPECT_EQ(v->Contents.Volume(), 0);
}

// The tick that empties the bottle ends the pour, and so drops the timer whose signal is still
// being delivered.
TEST_F(VesselItemTest, ThePourCanEndInsideItsOwnTick) {
    TVessel* v = Make(Kind::Cylinder, {200, 240});
    auto* bottle = Put<TWaterBottle>({20, 30});
    // Gives the bottle a home to return to, checked after the tick.
    bottle->Model().SetHome(bottle->Id(), 20, 30);
    // Little enough for a single tick to use up, so one timeout both pours and ends the pour.
    bottle->Model().Container(bottle->Id())->SetAmount(0.3L);
    v->DragDrop(bottle, {5, 5});
    // Turns null once the timer object is destroyed, which the vessel's own plain pointer could
    // not tell.
    QPointer<QTimer> timer = v->Timer;
    ASSERT_TRUE(timer);
    // As the event loop would deliver it.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    // The vessel forgets the timer at once. That the object itself is gone is checked only after
    // `Settle`, because a QObject must not be deleted outright while it is emitting.
    EXPECT_EQ(v->Timer, nullptr);
    EXPECT_EQ(v->Contents.Volume(), 0.3L);
    EXPECT_EQ(bottle->pos(), QPoint(20, 30));
    EXPECT_EQ(Sounds().playing, QString());
    Settle();
    EXPECT_FALSE(timer);
}

TEST_F(VesselItemTest, DestroyingAPouringVesselTakesItsTimerNotTheSound) {
    TVessel* v = Make(Kind::Beaker);
    v->DragDrop(Put<TNaClBox>(), {5, 5});
    QPointer<QTimer> timer = v->Timer;
    ASSERT_TRUE(timer);
    // Read before the deletion, so that the comparison covers only what the destructor does. The
    // looped sound is expected to go on playing.
    const int stops = Sounds().stops;
    delete v;
    EXPECT_FALSE(timer);
    EXPECT_EQ(Sounds().stops, stops);
    EXPECT_EQ(Sounds().playing, "poursol.wav");
}

// --- Mouse ---------------------------------------------------------------------------------

TEST_F(VesselItemTest, LeftClickEndsAPourWhereItIs) {
    TVessel* v = Make(Kind::Beaker, {200, 240});
    auto* box = Put<TNaClBox>({20, 30});
    box->Model().SetHome(box->Id(), 20, 30);
    v->DragDrop(box, {5, 5});
    Ticks(v, 30);
    LeftClick(v);
    EXPECT_EQ(box->pos(), QPoint(20, 30));
    EXPECT_FALSE(box->Tilted);
    // Thirty ticks move 0.3, or 0.01 each. Adding such fractions again and again rounds, hence the
    // small tolerance here and for the solid.
    EXPECT_NEAR(double(box->Amount()), double(BoxInitialAmount - 0.3L), 1e-12);
    EXPECT_NEAR(double(v->Contents.SolidVolume()), 0.3, 1e-12);
    // The mode outlives the pour; ending it clears the partner and the timer only.
    EXPECT_EQ(v->Contents.Mode(), PourMode::InSolid);
    EXPECT_EQ(v->Timer, nullptr);
    EXPECT_EQ(v->PourPartner(), nullptr);
    EXPECT_EQ(Sounds().playing, QString());
    EXPECT_FALSE(v->Moving);  // the click only ended the pour
}

TEST_F(VesselItemTest, LeftDragMovesAndSavesHome) {
    TVessel* v = Make(Kind::Cylinder, {200, 100});
    LeftPress(v, {10, 10});
    LeftMove(v, {30, 15});
    // The pointer went from (10, 10) to (30, 15) within the vessel, so the vessel moves by (20,
    // 5).
    EXPECT_EQ(v->pos(), QPoint(220, 105));
    // Positions are the pointer's within the vessel, which has followed it.
    LeftRelease(v, {12, 10});
    // Measured from the same grip point (10, 10), the release adds another (2, 0), and the home
    // saved is this final place.
    EXPECT_EQ(v->pos(), QPoint(222, 105));
    EXPECT_EQ(v->Home(), QPoint(222, 105));
}

TEST_F(VesselItemTest, TiltedVesselIgnoresPresses) {
    TVessel* target = Make(Kind::Beaker, {200, 240});
    TVessel* src = Holding(Make(Kind::Beaker, {20, 30}), ContentCode::Water, 50);
    target->DragDrop(src, {5, 5});
    // Taken after the drop, which has already moved the source over the target's rim.
    const QPoint at = src->pos();
    LeftPress(src, {10, 10});
    LeftMove(src, {30, 30});
    LeftRelease(src, {30, 30});
    EXPECT_EQ(src->pos(), at);
    QTest::mousePress(src, Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_FALSE(DragManager::Instance().IsDragging());
    // Matches the press above, so no button is left held down.
    QTest::mouseRelease(src, Qt::RightButton, Qt::NoModifier, {10, 10});
}

// A right press on a free vessel starts a drag and saves its place as home. One that takes part in
// a pour must do neither.
TEST_F(VesselItemTest, RightPressDragsOnlyAFreeVessel) {
    TVessel* v = Make(Kind::Beaker, {200, 240});
    QTest::mousePress(v, Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_TRUE(DragManager::Instance().IsSource(v));
    EXPECT_EQ(v->Home(), QPoint(200, 240));
    QTest::mouseRelease(v, Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_FALSE(DragManager::Instance().IsDragging());
    EXPECT_FALSE(v->FocusRectShown());

    v->DragDrop(Put<TWaterBottle>(), {5, 5});
    // Moves the vessel without saving a home. If the press below saved one, it would read (210,
    // 240) and not the earlier (200, 240).
    v->SetPosition(210, 240);
    QTest::mousePress(v, Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_FALSE(DragManager::Instance().IsDragging());
    EXPECT_EQ(v->Home(), QPoint(200, 240));
}

// --- Density -------------------------------------------------------------------------------

TEST_F(VesselItemTest, DoubleClickShowsTheBeakersDensity) {
    struct Case {
        // Shown with up to 15 significant digits, no trailing zeros and the default locale's
        // decimal sign: two thirds ends in a rounded 7, and 1.0 is plain "1".
        Real density;
        QLocale locale;
        const char* text;
    };
    const Case cases[] = {
        {0.79L, QLocale::c(), "0.79"},
        {0.79L, QLocale(QLocale::Greek, QLocale::Greece), "0,79"},
        {1.0L, QLocale::c(), "1"},
        {0, QLocale::c(), "0"},
        {2.0L / 3, QLocale::c(), "0.666666666666667"},
        {1.0432L, QLocale(QLocale::German, QLocale::Germany), "1,0432"},
    };
    // A default-made QLocale copies the current default. That default holds for the whole process,
    // so it is put back after the loop for the tests that follow.
    const QLocale saved;
    TVessel* v = Make(Kind::Beaker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(c.locale);
        Messages().clear();
        Alter(v->Contents, [&c](VesselContents& contents) { contents.density = c.density; });
        DoubleClick(v);
        EXPECT_EQ(Messages(), QStringList{QString(c.text) + " g/ml"});
    }
    QLocale::setDefault(saved);

    Messages().clear();
    // The density box belongs to the beaker alone; the same double click on a cylinder shows
    // nothing.
    DoubleClick(Make(Kind::Cylinder, {350, 50}));
    EXPECT_TRUE(Messages().isEmpty());
}

// A click that would let something go is held back for the double-click interval: a double
// click shows the density and lets nothing go, a single click lets go once the interval has
// passed, and a click that ends a pour or works the switch acts at once.
TEST_F(VesselItemTest, AClickThatLetsGoWaitsToSeeWhetherItIsADoubleClick) {
    form->resize(900, 700);
    TVessel* beaker = Holding(Make(Kind::Beaker, {200, 150}), ContentCode::Water, 100);
    beaker->Model().SetHome(beaker->Id(), 200, 150);
    auto* balance = Put<TBalance>({150, 350});
    auto* meter = Put<TPycnometer>({10, 10});
    // The meter goes in first and the beaker is then set on the balance, so the beaker has two
    // ties that a click could undo.
    beaker->DragDrop(meter, {5, 5});
    balance->DragDrop(beaker, {5, 5});
    ASSERT_EQ(beaker->Balance(), balance);
    ASSERT_EQ(meter->Vessel(), beaker);

    Messages().clear();
    // Low on the beaker's left: clear of the meter standing in it.
    const QPoint glass(8, beaker->height() - 12);
    DoubleClick(beaker, glass);
    EXPECT_EQ(Messages().size(), 1);
    // The second click must cancel the wait the first one began, or the beaker would still come
    // off the balance later.
    EXPECT_FALSE(beaker->ClickWaiting());
    EXPECT_EQ(beaker->Balance(), balance);
    EXPECT_EQ(meter->Vessel(), beaker);

    // The switch acts on the press, so it is checked before the release.
    LeftPress(balance, TBalance::SwitchArea.center());
    EXPECT_FALSE(balance->ClickWaiting());
    EXPECT_TRUE(balance->SwitchedOn());
    LeftRelease(balance, TBalance::SwitchArea.center());

    LeftPress(beaker, glass);
    LeftRelease(beaker, glass);
    EXPECT_TRUE(beaker->ClickWaiting());
    EXPECT_EQ(beaker->Balance(), balance) << "nothing goes before the interval";
    // Called directly in place of waiting out the real interval.
    beaker->ClickWaitEnded();
    // The balance goes first and the meter stays; a further click would be needed for the meter.
    EXPECT_EQ(beaker->Balance(), nullptr);
    EXPECT_EQ(meter->Vessel(), beaker) << "one thing at a time";

    beaker->DragDrop(Put<TWaterBottle>({400, 10}), {5, 5});
    ASSERT_TRUE(beaker->PourPartner());
    LeftPress(beaker, glass);
    // With a partner present the press ends the pour itself, without starting a wait, even though
    // the meter is still in the beaker.
    EXPECT_FALSE(beaker->ClickWaiting());
    EXPECT_FALSE(beaker->PourPartner()) << "a click on a receiver ends the pour at once";
    LeftRelease(beaker, glass);
}

}  // namespace
