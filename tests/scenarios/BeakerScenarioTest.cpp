// SPDX-License-Identifier: GPL-3.0-or-later
// User stories around the beaker: bottles and boxes poured into it, what it refuses, a bench
// without timers or sound files, and the beaker with the balance, the meter and the rod.
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include "VesselScenario.h"
#include "WastesBox.h"

namespace {

// Plays whole user stories on a bench with mouse gestures: a right drag drops one item onto
// another, and a left click on the beaker releases what it is holding or taking in. The tests call
// the beaker's ticks themselves, so a volume follows from the number of ticks and not from elapsed
// time. Results are read from the beaker's Contents, from the items' positions and tilt, and from
// the recorded sounds and messages. Timer availability, the sound channel and the current
// directory are settings outside the bench, so a test that changes one puts it back before it
// ends.
class BeakerScenario : public VesselScenario {};

TEST_F(BeakerScenario, EthanolPouredOntoFiftyMlOfWater) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    PourFor(water, beaker, 100);
    // 100 ticks of 0.5 ml. The later figures build on this start, so the test stops here if it is
    // off.
    ASSERT_EQ(beaker->Contents.Volume(), 50);
    EXPECT_EQ(water->pos(), QPoint(20, 20));

    auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {120, 20});
    RightDragOnto(ethanol, beaker);
    EXPECT_EQ(beaker->Contents.Matterial().Code, ContentCode::WaterEthanol);
    EXPECT_EQ(Tooltip(beaker), "Νερό, Αιθανόλη");
    EXPECT_EQ(beaker->Contents.Mode(), PourMode::InLiquid);
    EXPECT_EQ(Sounds().playing, "pourliq.wav");
    EXPECT_TRUE(ethanol->Tilted);

    // Holds the first tick that went wrong, or 0 if none did. The loop stops there, so a failure
    // reports one tick number instead of hundreds of failed checks.
    int firstWrongTick = 0;
    for (int tick = 1; tick <= 400 && !firstWrongTick; ++tick) {
        const Real amount = ethanol->Amount();
        const Real volume = beaker->Contents.Volume();
        const Real mass = beaker->Contents.Mass();
        beaker->PourTick();
        // Volumes are compared exactly because 0.5 has an exact binary form. The mass step, 0.5 ml
        // * 0.79 g/ml = 0.395 g, has none and needs a tolerance.
        const bool ok = ethanol->Amount() == amount - 0.5L &&
                        beaker->Contents.Volume() == volume + 0.5L &&
                        std::abs(double(beaker->Contents.Mass() - mass - 0.395L)) < 1e-12;
        if (!ok) firstWrongTick = tick;
    }
    EXPECT_EQ(firstWrongTick, 0);
    // 50 ml and 400 ticks of 0.5 ml make 250 ml, which fills the beaker. Filling it exactly does
    // not end the pour: the timer and the sound are still on.
    EXPECT_EQ(beaker->Contents.Volume(), 250);
    EXPECT_NE(beaker->Timer, nullptr);
    EXPECT_EQ(Sounds().playing, "pourliq.wav");

    // Tick 401 finds no room. It moves nothing, ends the pour and sends the bottle home.
    beaker->PourTick();
    EXPECT_EQ(beaker->Timer, nullptr);
    EXPECT_EQ(beaker->PourPartner(), nullptr);
    EXPECT_EQ(Sounds().playing, QString());
    EXPECT_FALSE(ethanol->Tilted);
    EXPECT_EQ(ethanol->pos(), QPoint(120, 20));
    EXPECT_EQ(ethanol->Amount(), 50);
    EXPECT_EQ(beaker->Contents.Volume(), 250);
    // The empty beaker weighs 100 g, the water 50 g and the 200 ml of ethanol 158 g, 308 g in all.
    EXPECT_NEAR(double(beaker->Contents.Mass()), 100 + 50 + 200 * 0.79, 1e-9);
    // 200 ml of ethanol in 250 ml is 80 %v/v.
    EXPECT_NEAR(double(beaker->Contents.Concentration()), 80, 1e-9);
}

TEST_F(BeakerScenario, SaltRingsLikeSolidAndWaterOntoSaltLikeLiquid) {
    auto* salty = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    auto* dry = Create<TGlass250ml>("CMGlass250ml", {330, 100});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    auto* salt = Create<TNaClBox>("CMSalt", {120, 20});

    PourFor(water, salty, 20);
    RightDragOnto(salt, salty);
    // The mode is InMixture both here and when water goes onto dry salt below. The sound differs
    // because it follows what is being poured, not what the beaker ends up holding.
    EXPECT_EQ(salty->Contents.Mode(), PourMode::InMixture);
    EXPECT_EQ(Sounds().playing, "poursol.wav");
    Ticks(salty, 25);
    // A click in the middle of it keeps what has arrived and sends the box home.
    LeftClick(salty);
    EXPECT_EQ(salt->pos(), QPoint(120, 20));
    EXPECT_FALSE(salt->Tilted);
    // A box gives 0.01 ml a tick, so 25 ticks move 0.25 ml out of the box and into the beaker.
    EXPECT_NEAR(double(salt->Amount()), double(BoxInitialAmount) - 0.25, 1e-9);
    EXPECT_NEAR(double(salty->Contents.SolidAdded()), 0.25, 1e-9);
    EXPECT_EQ(Sounds().playing, QString());

    PourFor(salt, dry, 20);
    EXPECT_EQ(dry->Contents.Matterial().Code, ContentCode::Salt);
    RightDragOnto(water, dry);
    EXPECT_EQ(dry->Contents.Mode(), PourMode::InMixture);
    EXPECT_EQ(Sounds().playing, "pourliq.wav");
}

TEST_F(BeakerScenario, RefusalsLeaveEverythingWhereItWas) {
    auto* full = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    RightDragOnto(water, full);
    // 500 ticks of 0.5 ml fill the 250 ml, and one more ends the pour.
    EXPECT_EQ(PourToEnd(full), 501);
    ASSERT_EQ(full->Contents.Volume(), 250);

    auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {120, 20});
    auto* meter = Create<TPycnometer>("CMPycnometer", {330, 5});
    auto* rod = Create<TRod>("CMRod", {380, 5});
    // The casts give the three pointers one common type, which the braced list needs.
    for (TBenchItem* item : {static_cast<TBenchItem*>(ethanol), static_cast<TBenchItem*>(meter),
                             static_cast<TBenchItem*>(rod)}) {
        const QPoint at = item->pos();
        RightDragOnto(item, full);
        EXPECT_EQ(item->pos(), at);
        EXPECT_FALSE(item->FocusRectShown());
    }
    EXPECT_FALSE(ethanol->Tilted);
    EXPECT_EQ(meter->Vessel(), nullptr);
    EXPECT_EQ(rod->Vessel(), nullptr);
    EXPECT_EQ(full->PourPartner(), nullptr);

    // Onto itself.
    RightDragOnto(full, full);
    EXPECT_FALSE(full->Tilted);
    EXPECT_EQ(full->PourPartner(), nullptr);

    // A beaker with the meter in it cannot be poured from.
    auto* other = Create<TGlass250ml>("CMGlass250ml", {40, 210});
    PourFor(ethanol, other, 10);
    RightDragOnto(meter, other);
    // Without the meter in place the refusal below would prove nothing. The beaker also holds 5 ml
    // of ethanol, so being empty cannot be the reason for it.
    ASSERT_EQ(other->Pycnometer(), meter);
    auto* empty = Create<TGlass250ml>("CMGlass250ml", {330, 230});
    RightDragOnto(other, empty);
    EXPECT_FALSE(other->Tilted);
    EXPECT_EQ(empty->PourPartner(), nullptr);
}

TEST_F(BeakerScenario, WithoutTimersThePourStandsUntilAClick) {
    SetTimersAvailable(false);
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    RightDragOnto(water, beaker);
    EXPECT_EQ(Messages(), QStringList{"No more Timers"});
    EXPECT_TRUE(water->Tilted);
    EXPECT_EQ(beaker->Timer, nullptr);
    LeftClick(beaker);
    EXPECT_FALSE(water->Tilted);
    EXPECT_EQ(water->pos(), QPoint(20, 20));

    // Once timers are there again, pours run as usual.
    SetTimersAvailable(true);
    RightDragOnto(water, beaker);
    EXPECT_NE(beaker->Timer, nullptr);
    Ticks(beaker, 4);
    // Four ticks of 0.5 ml. The exact figure also shows that nothing arrived while the first pour
    // stood still.
    EXPECT_EQ(beaker->Contents.Volume(), 2);
}

TEST_F(BeakerScenario, AMissingSoundFileIsIgnored) {
    QTemporaryDir empty;
    // The only ASSERT stands before the directory change. It would leave the test at once and skip
    // the restore at the end, while a failed EXPECT lets the test run on.
    ASSERT_TRUE(empty.isValid());
    const QString saved = QDir::currentPath();
    QDir::setCurrent(empty.path());
    // The program's own channel, with no sound files to be found.
    SetSoundChannel(nullptr);

    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    auto* salt = Create<TNaClBox>("CMSalt", {120, 20});
    RightDragOnto(salt, beaker);
    Ticks(beaker, 10);
    EXPECT_NEAR(double(beaker->Contents.SolidVolume()), 0.1, 1e-9);
    LeftClick(beaker);
    EXPECT_FALSE(salt->Tilted);
    EXPECT_TRUE(Messages().isEmpty());

    // The current directory belongs to the whole process, so it is set back before the temporary
    // folder is removed at the end of the scope.
    QDir::setCurrent(saved);
    ResetFakes();
}

TEST_F(BeakerScenario, OnTheBalanceWithMeterAndRodClicksReleaseOneThingAtATime) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    auto* water = Create<TWaterBottle>("CMWater", {330, 20});
    auto* balance = Create<TBalance>("CMBalance", {10, 240});
    auto* meter = Create<TPycnometer>("CMPycnometer", {160, 5});
    auto* rod = Create<TRod>("CMRod", {200, 5});
    // Both homes are noted before the drops, to compare with where the last clicks send the meter
    // and the rod.
    const QPoint meterHome = meter->pos(), rodHome = rod->ShownRect().topLeft();
    PourFor(water, beaker, 100);
    RightDragOnto(meter, beaker);
    RightDragOnto(rod, beaker);
    // The test drives time itself: the rod stands still unless told to stir.
    ASSERT_NE(rod->Timer, nullptr);
    rod->Timer->stop();
    RightDragOnto(beaker, balance);
    ASSERT_EQ(beaker->Balance(), balance);
    LeftClick(balance, QPoint(90, 65));  // the switch
    ASSERT_TRUE(balance->SwitchedOn());

    // A pour into a beaker on the balance is weighed and measured as it goes.
    auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {430, 20});
    RightDragOnto(ethanol, beaker);
    for (int tick = 0; tick < 10; ++tick) {
        beaker->PourTick();
        EXPECT_EQ(balance->Reading, beaker->Contents.Mass());
        EXPECT_EQ(meter->State().reading, beaker->Contents.Concentration());
    }
    EXPECT_EQ(meter->UnitText(), "%v/v");
    // Ten ticks bring 5 ml of ethanol into 50 ml of water, about 9.1 %v/v, so the readings
    // compared above were not merely equal zeros.
    EXPECT_GT(meter->State().reading, 0);

    LeftClick(beaker);  // ends the pour
    EXPECT_FALSE(ethanol->Tilted);
    EXPECT_EQ(beaker->Balance(), balance);

    LeftClick(beaker);  // off the balance, meter and rod along
    EXPECT_EQ(beaker->pos(), QPoint(220, 200));
    EXPECT_EQ(beaker->Balance(), nullptr);
    EXPECT_EQ(balance->Load(), nullptr);
    EXPECT_EQ(balance->Reading, 0);
    // The meter is centred across the beaker with its foot 5 pixels above the beaker's bottom.
    // Whole-number division makes (85 - 32) / 2 equal 26, so it lands at (246, 91).
    EXPECT_EQ(meter->pos(), QPoint(220 + (85 - 32) / 2, 200 + 96 - 200 - 5));
    // The rod is placed the same way but 12 pixels right of the centre: 220 + 39 + 12 = 271, and
    // 41 down.
    EXPECT_EQ(rod->ShownRect().topLeft(), QPoint(220 + (85 - 7) / 2 + 12, 200 + 96 - 250 - 5));
    EXPECT_EQ(meter->Vessel(), beaker);

    LeftClick(beaker);  // the meter goes home
    EXPECT_EQ(meter->Vessel(), nullptr);
    EXPECT_EQ(meter->pos(), meterHome);
    EXPECT_EQ(beaker->Rod(), rod);

    LeftClick(beaker);  // the rod goes home
    EXPECT_EQ(rod->Vessel(), nullptr);
    EXPECT_EQ(rod->ShownRect().topLeft(), rodHome);
    // The click that frees the rod does not also pick up the beaker. Only a press with nothing
    // left to release does.
    EXPECT_FALSE(beaker->Moving);

    LeftPress(beaker, {5, 5});  // now it moves
    EXPECT_TRUE(beaker->Moving);
    LeftRelease(beaker, {5, 5});
}

TEST_F(BeakerScenario, ThrownInTheBinWithMeterAndRodAllThreeGo) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    // A QPointer turns null when its object is destroyed, so the checks at the end can ask about
    // deleted items without touching freed memory.
    QPointer<TPycnometer> meter = Create<TPycnometer>("CMPycnometer", {330, 5});
    QPointer<TRod> rod = Create<TRod>("CMRod", {380, 5});
    PourFor(water, beaker, 40);
    RightDragOnto(meter, beaker);
    RightDragOnto(rod, beaker);
    QPointer<TGlass250ml> gone = beaker;
    RightDragOnto(beaker, form->Bin());
    Settle();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(meter);
    EXPECT_FALSE(rod);
    EXPECT_TRUE(form->Bin());
}

}  // namespace
