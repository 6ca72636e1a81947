// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's commands against the model alone: a pour's start and its one ending, the click
// order, the balance and the meter, removal, clean, and the snapshot that rebuilds a bench.
#include "BenchFixture.h"

namespace {

using Log = std::vector<std::string>;

// Adds nothing to the fixture but a suite name. GoogleTest builds a new fixture object for each
// test, so no test depends on what another left behind.
class BenchCommandsTest : public BenchFixture {};

TEST_F(BenchCommandsTest, ItemsAreNumberedByKindAndIdsAreNeverGivenAgain) {
    const ItemId b1 = bench.Add(ItemKind::Beaker);
    const ItemId c1 = bench.Add(ItemKind::Cylinder);
    const ItemId b2 = bench.Add(ItemKind::Beaker);
    EXPECT_EQ(bench.NameOf(b1), "ποτήρι 1");
    EXPECT_EQ(bench.NameOf(b2), "ποτήρι 2");
    EXPECT_EQ(bench.NameOf(c1), "κύλινδρος 1");
    EXPECT_EQ(bench.Items(), (std::vector<ItemId>{b1, c1, b2}));
    // The beaker with the highest number goes, which would show a counter that steps back or
    // counts the beakers present: the next one must be 3, not 2 again.
    ASSERT_TRUE(bench.Remove(b2));
    const ItemId b3 = bench.Add(ItemKind::Beaker);
    EXPECT_GT(b3, b2);
    EXPECT_EQ(bench.NameOf(b3), "ποτήρι 3");
    // Clean starts the numbers over but not the ids, so an id kept from before the clean cannot
    // come to mean a new item.
    bench.Clean();
    EXPECT_TRUE(bench.Items().empty());
    const ItemId fresh = bench.Add(ItemKind::Beaker);
    EXPECT_GT(fresh, b3);
    EXPECT_EQ(bench.NameOf(fresh), "ποτήρι 1");  // a fresh bench counts again
}

TEST_F(BenchCommandsTest, APourStartsEngagedBothWaysWithItsSoundTimerAndTilt) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 0);
    const ItemId bottle = bench.Add(ItemKind::WaterBottle);
    // Drops the entries made while setting up, so that the comparison below covers the calls of
    // the Drop alone and their order.
    recorder.log.clear();
    ASSERT_EQ(bench.Drop(bottle, beaker), DropAction::Pour);
    const std::string b = std::to_string(bottle), v = std::to_string(beaker);
    EXPECT_EQ(recorder.log, (Log{"play pourliq.wav", "tilt " + b, "rim " + b + ">" + v,
                                 "timer " + v}));
    EXPECT_EQ(S(beaker).pourPartner, bottle);
    EXPECT_EQ(S(bottle).pourPartner, beaker);
    EXPECT_EQ(S(bottle).tilt, Tilt::Tilted);
    EXPECT_TRUE(S(beaker).pourTimer);
    // The empty beaker takes on the content of its source when the pour starts, before the first
    // tick has moved anything.
    EXPECT_EQ(bench.Vessel(beaker)->Matterial().Code, ContentCode::Water);
}

TEST_F(BenchCommandsTest, APourThatRunsOutEndsOnceAndSendsTheSourceHome) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 0);
    const ItemId bottle = bench.Add(ItemKind::WaterBottle);
    // 1.2 ml goes in steps of 0.5, 0.5 and 0.2. The third is cut short by the empty bottle and
    // ends the pour, so three ticks are just enough.
    bench.Container(bottle)->SetAmount(1.2L);
    bench.Drop(bottle, beaker);
    recorder.log.clear();
    for (int i = 0; i < 3; ++i) bench.PourTick(beaker);
    const std::string b = std::to_string(bottle), v = std::to_string(beaker);
    // The whole log is compared, which shows that each part of the ending happens once and in this
    // order, and that the two ticks before it left no entry.
    EXPECT_EQ(recorder.log, (Log{"tilt " + b, "home " + b, "timer off " + v, "silence"}));
    EXPECT_EQ(S(beaker).pourPartner, NoItem);
    EXPECT_EQ(S(bottle).pourPartner, NoItem);
    EXPECT_EQ(S(bottle).tilt, Tilt::Upright);
    EXPECT_FALSE(S(beaker).pourTimer);
    EXPECT_EQ(bench.Vessel(beaker)->Volume(), 1.2L);
}

TEST_F(BenchCommandsTest, AVesselSourceGoesHomeUprightWithItsModeCleared) {
    const ItemId target = VesselWith(ItemKind::Beaker, 0);
    const ItemId cylinder = VesselWith(ItemKind::Cylinder, 1);
    ASSERT_EQ(bench.Drop(cylinder, target), DropAction::Pour);
    EXPECT_EQ(bench.Vessel(cylinder)->Mode(), PourMode::OutLiquid);
    // Five ticks is a ceiling that keeps a pour that fails to end from hanging the test. The
    // partner check stops the ticks as soon as the pour is over.
    for (int i = 0; i < 5 && S(target).pourPartner; ++i) bench.PourTick(target);
    EXPECT_EQ(S(cylinder).tilt, Tilt::Upright);
    // A source that is a vessel carries a pour mode of its own. It has to go back to None along
    // with the tilt and the partner, or the cylinder would still count as pouring out.
    EXPECT_EQ(bench.Vessel(cylinder)->Mode(), PourMode::None);
    EXPECT_EQ(S(cylinder).pourPartner, NoItem);
    EXPECT_EQ(bench.Vessel(target)->Volume(), 1);
}

// Stopping a pour by a click, by lifting its vessel off the balance, or by running out all end
// it the same way; a pour that never got a timer is silenced too.
TEST_F(BenchCommandsTest, EveryWayOfStoppingAPourEndsItTheSameWay) {
    // The field timers tells whether the recorder grants the pour a timer, and onBalance whether
    // the beaker stands on a pan, in which case the click goes to the balance and not to the
    // beaker.
    struct StopCase {
        const char* what;
        bool timers;
        bool onBalance;
    };
    const StopCase cases[] = {
        {"click", true, false},
        {"click, no timer", false, false},
        {"lift off", true, true},
        {"lift off, no timer", false, true},
    };
    for (const StopCase& c : cases) {
        bench.Clean();
        // Has to be set before the Drop below, since that is where a pour asks for its timer.
        recorder.timersAvailable = c.timers;
        const ItemId beaker = VesselWith(ItemKind::Beaker, 0);
        const ItemId balance = bench.Add(ItemKind::Balance);
        // The beaker is put on the pan before the pour starts, so that one click on the balance
        // both ends the pour and lifts the beaker off.
        if (c.onBalance) bench.Drop(beaker, balance);
        const ItemId box = bench.Add(ItemKind::SaltBox);
        bench.Drop(box, beaker);
        bench.PourTick(beaker);
        recorder.log.clear();
        // A click that ends a pour is never held back for a double click.
        EXPECT_FALSE(bench.ClickLetsGo(c.onBalance ? balance : beaker)) << c.what;
        EXPECT_EQ(bench.Click(c.onBalance ? balance : beaker), ClickResult::Detached) << c.what;
        EXPECT_TRUE(recorder.Saw("home " + std::to_string(box))) << c.what;
        // A timer is taken back just when one was granted, while the silence checked below comes
        // in either case.
        EXPECT_EQ(recorder.Saw("timer off " + std::to_string(beaker)), c.timers) << c.what;
        EXPECT_TRUE(recorder.Saw("silence")) << c.what;
        EXPECT_EQ(S(box).tilt, Tilt::Upright) << c.what;
        EXPECT_EQ(S(box).pourPartner, NoItem) << c.what;
        EXPECT_EQ(S(beaker).pourPartner, NoItem) << c.what;
        EXPECT_FALSE(S(beaker).pourTimer) << c.what;
        // These three hold in the rows without a pan too, where the balance was never loaded, so
        // the same checks serve the four rows.
        EXPECT_EQ(S(beaker).balance, NoItem) << c.what;
        EXPECT_EQ(S(balance).load, NoItem) << c.what;
        EXPECT_EQ(S(balance).reading, 0) << c.what;
        // What came in stays; the mode is kept unless the vessel went home from the pan.
        EXPECT_NEAR(double(bench.Vessel(beaker)->SolidVolume()), 0.01, 1e-12) << c.what;
        // A click on the beaker itself ends the pour but leaves InSolid in place, whereas the lift
        // off the pan resets the mode to None.
        EXPECT_EQ(bench.Vessel(beaker)->Mode(), c.onBalance ? PourMode::None : PourMode::InSolid)
            << c.what;
    }
}

// Three things hold the beaker here, and each click undoes one: first the balance, then the meter,
// then the rod. ClickLetsGo is asked before each click and must agree with what Click then does.
TEST_F(BenchCommandsTest, AClickLetsGoOfOneThingAtATime) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 10);
    const ItemId balance = bench.Add(ItemKind::Balance);
    const ItemId meter = bench.Add(ItemKind::Meter);
    const ItemId rod = bench.Add(ItemKind::Rod);
    ASSERT_EQ(bench.Drop(meter, beaker), DropAction::DipMeter);
    ASSERT_EQ(bench.Drop(rod, beaker), DropAction::Stir);
    ASSERT_EQ(bench.Drop(beaker, balance), DropAction::StandOnPan);
    // Probes standing in a vessel do not answer clicks themselves; they are let go through the
    // vessel.
    EXPECT_EQ(bench.Click(meter), ClickResult::Ignored);
    EXPECT_EQ(bench.Click(rod), ClickResult::Ignored);
    EXPECT_FALSE(bench.ClickLetsGo(meter));
    EXPECT_FALSE(bench.ClickLetsGo(rod));
    EXPECT_TRUE(bench.ClickLetsGo(balance));

    EXPECT_TRUE(bench.ClickLetsGo(beaker));
    EXPECT_EQ(bench.Click(beaker), ClickResult::Detached);
    // With its load gone the balance has nothing left to let go, though the beaker still has its
    // two probes.
    EXPECT_FALSE(bench.ClickLetsGo(balance));
    EXPECT_EQ(S(beaker).balance, NoItem);
    EXPECT_EQ(S(balance).load, NoItem);
    EXPECT_EQ(bench.ProbeIn(beaker, ItemRole::Meter), meter);
    EXPECT_TRUE(bench.ClickLetsGo(beaker));
    EXPECT_EQ(bench.Click(beaker), ClickResult::Detached);
    EXPECT_EQ(bench.ProbeIn(beaker, ItemRole::Meter), NoItem);
    EXPECT_EQ(S(meter).vessel, NoItem);
    // A meter that is taken out shows no old value: its reading and its unit are both cleared.
    EXPECT_EQ(S(meter).reading, 0);
    EXPECT_EQ(S(meter).unit, ConcentrationUnit::None);
    EXPECT_EQ(bench.ProbeIn(beaker, ItemRole::Rod), rod);
    EXPECT_TRUE(bench.ClickLetsGo(beaker));
    EXPECT_EQ(bench.Click(beaker), ClickResult::Detached);
    EXPECT_EQ(bench.ProbeIn(beaker, ItemRole::Rod), NoItem);
    EXPECT_EQ(S(rod).vessel, NoItem);
    EXPECT_FALSE(S(rod).stirring);
    EXPECT_FALSE(bench.ClickLetsGo(beaker));
    // Nothing holds the beaker any more, so the same click now means that it may be moved.
    EXPECT_EQ(bench.Click(beaker), ClickResult::Move);
}

// The probes in a vessel are one list: whichever went in first, the meter is let go before the
// rod, the bin takes them in that order, and no probe stands in two vessels or beside another of
// its role.
struct ProbesIn {
    ItemId beaker, meter, rod;
};

// Each TEST_P below runs twice, once for each order of dipping, with the same expectations. What
// it checks may therefore not depend on which probe went in first.
class ProbeListTest : public BenchFixture, public ::testing::WithParamInterface<bool> {
public:
    // Both probes in one beaker, the rod first when the parameter says so.
    ProbesIn BothProbes() {
        // A braced list is evaluated from left to right, so beaker, meter and rod get their ids in
        // that order in both runs, and just the order of the drops differs.
        ProbesIn p{VesselWith(ItemKind::Beaker, 10), bench.Add(ItemKind::Meter),
                   bench.Add(ItemKind::Rod)};
        const bool rodFirst = GetParam();
        EXPECT_EQ(bench.Drop(rodFirst ? p.rod : p.meter, p.beaker),
                  rodFirst ? DropAction::Stir : DropAction::DipMeter);
        EXPECT_EQ(bench.Drop(rodFirst ? p.meter : p.rod, p.beaker),
                  rodFirst ? DropAction::DipMeter : DropAction::Stir);
        recorder.log.clear();
        return p;
    }
};

TEST_P(ProbeListTest, TheMeterIsLetGoBeforeTheRodWhicheverWentInFirst) {
    const ProbesIn p = BothProbes();
    // The list itself is kept with the meter in front, also when the rod went in first. The clicks
    // below take from its front.
    EXPECT_EQ(S(p.beaker).probes, (std::vector<ItemId>{p.meter, p.rod}));
    EXPECT_EQ(bench.ProbeIn(p.beaker, ItemRole::Meter), p.meter);
    EXPECT_EQ(bench.ProbeIn(p.beaker, ItemRole::Rod), p.rod);
    EXPECT_EQ(bench.Click(p.beaker), ClickResult::Detached);
    EXPECT_EQ(S(p.beaker).probes, (std::vector<ItemId>{p.rod}));
    EXPECT_EQ(bench.Click(p.beaker), ClickResult::Detached);
    EXPECT_TRUE(S(p.beaker).probes.empty());
    const std::string m = std::to_string(p.meter), r = std::to_string(p.rod);
    // Each probe is first sent home and then reports its own change, the display for the meter and
    // the stirring for the rod.
    EXPECT_EQ(recorder.log, (Log{"home " + m, "display " + m, "home " + r, "stirring " + r}));
    EXPECT_EQ(bench.Click(p.beaker), ClickResult::Move);
}

TEST_P(ProbeListTest, TheBinTakesAVesselWithTheMeterThenTheRod) {
    const ProbesIn p = BothProbes();
    const ItemId bin = bench.Add(ItemKind::WasteBin);
    // A meter standing in a vessel cannot go to the bin on its own; it goes with its vessel.
    ASSERT_EQ(bench.Drop(p.meter, bin), DropAction::Refuse);
    recorder.log.clear();
    ASSERT_EQ(bench.Drop(p.beaker, bin), DropAction::ThrowAway);
    // The probes are removed ahead of the beaker they stand in, so the vessel goes last.
    EXPECT_EQ(recorder.log, (Log{"removed " + std::to_string(p.meter),
                                 "removed " + std::to_string(p.rod),
                                 "removed " + std::to_string(p.beaker)}));
}

TEST_P(ProbeListTest, NoProbeStandsInTwoVesselsOrBesideAnotherOfItsRole) {
    const ProbesIn p = BothProbes();
    const ItemId other = VesselWith(ItemKind::Beaker, 10);
    for (const ItemId probe : {p.meter, p.rod}) {
        // Decide gives the answer without acting on it and Drop acts on it. Both are asked, so
        // that what is announced and what is done cannot drift apart.
        EXPECT_EQ(bench.Decide(probe, other), DropAction::Refuse);
        EXPECT_EQ(bench.Drop(probe, other), DropAction::Refuse);
    }
    for (const ItemKind kind : {ItemKind::Meter, ItemKind::Rod})
        EXPECT_EQ(bench.Decide(bench.Add(kind), p.beaker), DropAction::Refuse);
    EXPECT_TRUE(S(other).probes.empty());
    EXPECT_EQ(S(p.beaker).probes, (std::vector<ItemId>{p.meter, p.rod}));
}

TEST_P(ProbeListTest, AProbeThatGoesLeavesTheOtherInItsPlace) {
    const ProbesIn p = BothProbes();
    // Remove refuses a meter that is dipped, so Forget is what takes it away here. The rod has no
    // such rule and goes through Remove below.
    bench.Forget(p.meter);
    EXPECT_EQ(S(p.beaker).probes, (std::vector<ItemId>{p.rod}));
    EXPECT_EQ(bench.ProbeIn(p.beaker, ItemRole::Meter), NoItem);
    ASSERT_TRUE(bench.Remove(p.rod));
    EXPECT_TRUE(S(p.beaker).probes.empty());
    EXPECT_FALSE(bench.ClickLetsGo(p.beaker));
}

// Bool() supplies false and true, and the lambda turns them into readable test names instead of 0
// and 1.
INSTANTIATE_TEST_SUITE_P(EitherOrder, ProbeListTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RodFirst" : "MeterFirst"; });

TEST_F(BenchCommandsTest, PouringItemsIgnoreClicksAndIdleOnesMove) {
    const ItemId source = VesselWith(ItemKind::Beaker, 10);
    const ItemId target = VesselWith(ItemKind::Beaker, 0);
    const ItemId bottle = bench.Add(ItemKind::WaterBottle);
    ASSERT_EQ(bench.Drop(source, target), DropAction::Pour);
    EXPECT_FALSE(bench.ClickLetsGo(source));
    // The source of a pour ignores clicks, be it a vessel here or a bottle at the end of this
    // test. A pour is stopped from the side that receives it.
    EXPECT_EQ(bench.Click(source), ClickResult::Ignored);
    EXPECT_EQ(bench.Click(bottle), ClickResult::Move);
    EXPECT_EQ(bench.Click(bench.Add(ItemKind::Balance)), ClickResult::Move);
    EXPECT_EQ(bench.Click(bench.Add(ItemKind::WasteBin)), ClickResult::Move);
    const ItemId other = VesselWith(ItemKind::Beaker, 0);
    ASSERT_EQ(bench.Drop(bottle, other), DropAction::Pour);
    // The same bottle that answered Move while idle now ignores the click, because it is pouring.
    EXPECT_EQ(bench.Click(bottle), ClickResult::Ignored);
}

TEST_F(BenchCommandsTest, TheBalanceReadsTheMassOnItsPanAsItChanges) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 0);
    const ItemId balance = bench.Add(ItemKind::Balance);
    bench.Drop(beaker, balance);
    // The reading is already there before the switch is turned on, so the mass is followed
    // whatever the switch says.
    EXPECT_EQ(S(balance).reading, EmptyVesselMass);
    bench.ToggleSwitch(balance);
    EXPECT_EQ(S(balance).power, Switch::On);
    bench.Drop(bench.Add(ItemKind::WaterBottle), beaker);
    bench.PourTick(beaker);
    bench.PourTick(beaker);
    EXPECT_EQ(S(balance).reading, bench.Vessel(beaker)->Mass());
    // Two steps of 0.5 ml of water at a density of 1 add exactly 1, so no tolerance is needed.
    EXPECT_EQ(S(balance).reading, EmptyVesselMass + 1);
    bench.ToggleSwitch(balance);
    EXPECT_EQ(S(balance).power, Switch::Off);
}

TEST_F(BenchCommandsTest, TheMeterFollowsTheConcentrationInItsUnit) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 0);
    const ItemId meter = bench.Add(ItemKind::Meter);
    bench.Drop(bench.Add(ItemKind::EthanolBottle), beaker);
    bench.PourTick(beaker);
    // Ends the ethanol pour and leaves its 0.5 ml in the beaker. The beaker has to be free of it
    // before water can be poured in below.
    bench.Click(beaker);
    ASSERT_EQ(bench.Drop(meter, beaker), DropAction::DipMeter);
    EXPECT_EQ(S(meter).unit, ConcentrationUnit::VolumePerVolume);
    // The meter reads as soon as it is dipped, with no tick in between: the liquid is all ethanol,
    // so 100.
    EXPECT_EQ(S(meter).reading, 100);
    // Ethanol then water: the reading drops as the water comes in.
    bench.Drop(bench.Add(ItemKind::WaterBottle), beaker);
    bench.PourTick(beaker);
    // 0.5 ml of ethanol in 1 ml of liquid gives 50, and the meter has followed without being
    // dipped again.
    EXPECT_EQ(S(meter).reading, 50);
    EXPECT_EQ(S(meter).reading, bench.Vessel(beaker)->Concentration());
    EXPECT_EQ(bench.ReadVessel(beaker).unit, ConcentrationUnit::VolumePerVolume);
}

TEST_F(BenchCommandsTest, RemovingAVesselTakesWhatStandsInItAndFreesThePan) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 10);
    const ItemId balance = bench.Add(ItemKind::Balance);
    const ItemId meter = bench.Add(ItemKind::Meter);
    const ItemId rod = bench.Add(ItemKind::Rod);
    bench.Drop(meter, beaker);
    bench.Drop(rod, beaker);
    bench.Drop(beaker, balance);
    // Cleared so that the removals looked for below can come only from the one call to Remove.
    recorder.log.clear();
    ASSERT_TRUE(bench.Remove(beaker));
    EXPECT_FALSE(bench.Has(beaker));
    EXPECT_FALSE(bench.Has(meter));
    EXPECT_FALSE(bench.Has(rod));
    // The balance is not taken along with the vessel. It stays on the bench with an empty pan and
    // a reading of 0.
    EXPECT_EQ(S(balance).load, NoItem);
    EXPECT_EQ(S(balance).reading, 0);
    EXPECT_TRUE(recorder.Saw("removed " + std::to_string(beaker)));
    EXPECT_TRUE(recorder.Saw("removed " + std::to_string(meter)));
    EXPECT_TRUE(recorder.Saw("removed " + std::to_string(rod)));
}

TEST_F(BenchCommandsTest, RemovingLeavesNothingPointingAtTheItem) {
    // A rod taken out of its vessel by removal, and a balance taken from under its vessel.
    const ItemId beaker = VesselWith(ItemKind::Beaker, 10);
    const ItemId rod = bench.Add(ItemKind::Rod);
    const ItemId balance = bench.Add(ItemKind::Balance);
    bench.Drop(rod, beaker);
    bench.Drop(beaker, balance);
    ASSERT_TRUE(bench.Remove(rod));
    EXPECT_EQ(bench.ProbeIn(beaker, ItemRole::Rod), NoItem);
    ASSERT_TRUE(bench.Remove(balance));
    EXPECT_EQ(S(beaker).balance, NoItem);
    // With the rod and the balance gone, no link is left that would keep the beaker from being
    // dragged.
    EXPECT_TRUE(bench.MayDrag(beaker));
}

TEST_F(BenchCommandsTest, NothingPouringAndNoDippedMeterIsRemoved) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 10);
    const ItemId meter = bench.Add(ItemKind::Meter);
    bench.Drop(meter, beaker);
    // A dipped meter is refused, unlike a dipped rod, which Remove takes out of its vessel.
    EXPECT_FALSE(bench.Remove(meter));
    const ItemId bottle = PouringInto(beaker);
    EXPECT_FALSE(bench.Remove(beaker));
    EXPECT_FALSE(bench.Remove(bottle));
    EXPECT_FALSE(bench.Remove(bench.Add(ItemKind::WasteBin)));
    // A refused removal must change nothing, so the items are looked up once more after the
    // refusals.
    EXPECT_TRUE(bench.Has(beaker) && bench.Has(meter) && bench.Has(bottle));
}

TEST_F(BenchCommandsTest, AForgottenItemIsLetGoOfSilently) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 0);
    const ItemId box = bench.Add(ItemKind::SaltBox);
    bench.Drop(box, beaker);
    recorder.log.clear();
    // Forget cuts the links without the usual ending: the box is not sent home and no silence is
    // logged. The timer still has to be stopped, or it would go on ticking for a beaker that is
    // gone.
    bench.Forget(beaker);
    EXPECT_EQ(recorder.log, (Log{"timer off " + std::to_string(beaker)}));
    EXPECT_EQ(S(box).pourPartner, NoItem);
}

TEST_F(BenchCommandsTest, CleanStopsTheSoundAndEveryTimer) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 0);
    bench.Drop(bench.Add(ItemKind::SaltBox), beaker);
    recorder.log.clear();
    bench.Clean();
    // The sound and the timers stop before the bench reports itself cleared, and the box is not
    // sent home first as it is when a pour is stopped by a click.
    EXPECT_EQ(recorder.log, (Log{"silence", "timer off " + std::to_string(beaker), "cleared"}));
}

TEST_F(BenchCommandsTest, ASnapshotRebuildsTheBenchAndItsPourGoesOn) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 0);
    const ItemId balance = bench.Add(ItemKind::Balance);
    const ItemId rod = bench.Add(ItemKind::Rod);
    const ItemId box = bench.Add(ItemKind::SugarBox);
    bench.Drop(beaker, balance);
    bench.ToggleSwitch(balance);
    bench.SetPlace(box, 30, 40);
    bench.SetHome(box, 50, 60);
    bench.Drop(box, beaker);
    // The snapshot is taken in the middle of a pour, with a loaded and switched on balance, sugar
    // in the beaker and a rod beside it, so that many kinds of link and value have to survive the
    // trip.
    for (int i = 0; i < 20; ++i) bench.PourTick(beaker);
    bench.Drop(rod, beaker);
    const BenchSnapshot saved = bench.Snapshot();

    BenchModel copy;
    BenchRecorder copyRecorder;
    // The recorder is attached before Restore, because the timer and the sound of the pour are
    // started again in that call and would go unheard otherwise.
    copy.AddObserver(&copyRecorder);
    copy.SetEffects(&copyRecorder);
    copy.Restore(saved);
    EXPECT_EQ(copy.Snapshot(), saved);
    EXPECT_TRUE(copyRecorder.Saw("timer " + std::to_string(beaker)));
    EXPECT_TRUE(copyRecorder.Saw("play poursol.wav")) << "the pour goes on silent";
    EXPECT_EQ(copy.Item(box)->place, (Place{30, 40, 50, 60}));
    // Both go on alike, and new items get new ids and numbers in both.
    bench.PourTick(beaker);
    // State that the snapshot failed to carry would not show in the first comparison. It shows
    // here, once the same tick has run on both benches and they are compared again.
    copy.PourTick(beaker);
    EXPECT_EQ(copy.Snapshot(), bench.Snapshot());
    // The counters for ids and numbers belong to the snapshot as well, so both benches give the
    // new beaker the same id.
    EXPECT_EQ(copy.Add(ItemKind::Beaker), bench.Add(ItemKind::Beaker));
    EXPECT_EQ(copy.Snapshot(), bench.Snapshot());
}

TEST_F(BenchCommandsTest, ACheckerReadsEachVesselWithWhatItCarries) {
    const ItemId beaker = VesselWith(ItemKind::Beaker, 40, ContentCode::WaterSugar);
    const ItemId cylinder = VesselWith(ItemKind::Cylinder, 20, ContentCode::Ethanol);
    const ItemId balance = bench.Add(ItemKind::Balance);
    const ItemId meter = bench.Add(ItemKind::Meter);
    bench.Drop(meter, beaker);
    bench.Drop(beaker, balance);
    const std::vector<VesselReading> vessels = bench.Vessels();
    // The balance and the meter get no entry of their own. They appear as standsOn and meter in
    // the reading of the beaker, and the vessels come in the order they were added.
    ASSERT_EQ(vessels.size(), 2u);
    EXPECT_EQ(vessels[0].id, beaker);
    EXPECT_EQ(vessels[0].kind, ItemKind::Beaker);
    EXPECT_EQ(vessels[0].code, ContentCode::WaterSugar);
    EXPECT_EQ(vessels[0].volume, 40);
    EXPECT_EQ(vessels[0].unit, ConcentrationUnit::WeightPerVolume);
    EXPECT_EQ(vessels[0].standsOn, balance);
    EXPECT_EQ(vessels[0].meter, meter);
    EXPECT_EQ(vessels[1].id, cylinder);
    // Numbers run by kind, so the cylinder is number 1 although a beaker was added before it.
    EXPECT_EQ(vessels[1].number, 1);
    EXPECT_EQ(vessels[1].unit, ConcentrationUnit::VolumePerVolume);
    EXPECT_EQ(vessels[1].standsOn, NoItem);
}

TEST_F(BenchCommandsTest, NoItemGoesPastTheMostABenchHolds) {
    // Each row after the first breaks one of three limits: the count of items, the next id, the
    // next number of the kind. The first row stands right at the edge, where MaxId itself may
    // still be given.
    struct Case {
        const char* name;
        std::size_t items;  // rods on the bench
        ItemId nextId;
        int nextNumber;  // of rods
    };
    const Case cases[] = {
        {"room for more", BenchModel::MaxItems - 1, BenchModel::MaxId, BenchModel::MaxId},
        {"as many items as it holds", BenchModel::MaxItems, 5000, 5000},
        {"the last id given", 1, BenchModel::MaxId + 1, 2},
        {"the last number given", 1, 2, BenchModel::MaxId + 1},
    };
    for (const Case& c : cases) {
        // The bench is built from a snapshot because the counters can then be set straight to
        // their limits, without adding and removing items until they get there.
        BenchSnapshot snapshot;
        for (std::size_t i = 0; i < c.items; ++i) {
            BenchSnapshot::Item& item = snapshot.items.emplace_back();
            item.state.id = ItemId(i + 1);
            item.state.kind = ItemKind::Rod;
            item.state.number = int(i + 1);
        }
        snapshot.nextId = c.nextId;
        snapshot.nextNumber[std::size_t(ItemKind::Rod)] = c.nextNumber;
        bench.Restore(snapshot);
        // The same three limits worked out from the row. The id and the number may equal MaxId,
        // but the count has to be below MaxItems, since the new item needs a place.
        const bool room = c.items < BenchModel::MaxItems && c.nextId <= ItemId(BenchModel::MaxId) &&
                          c.nextNumber <= BenchModel::MaxId;
        EXPECT_EQ(bench.MayAdd(ItemKind::Rod), room) << c.name;
        if (room) {
            // In the first row this uses up the last id and the last number, and both must come
            // out no higher than MaxId.
            const ItemId added = bench.Add(ItemKind::Rod);
            EXPECT_LE(added, ItemId(BenchModel::MaxId)) << c.name;
            EXPECT_LE(S(added).number, BenchModel::MaxId) << c.name;
        }
    }
    // Another kind still has numbers left.
    EXPECT_TRUE(bench.MayAdd(ItemKind::Beaker));
}

}  // namespace
