// SPDX-License-Identifier: GPL-3.0-or-later
// The hot plate and the thermometer as bench items: engaging, letting go, the bin, a clean, a
// snapshot, and the bench clock's timer. What a drop may do is in BenchDropTest's tables.
#include "BenchFixture.h"

namespace {

using Log = std::vector<std::string>;

// The members are set up in the order they are declared, so each test starts with the same five
// items, none of them engaged with another.
class PlateAndThermometerTest : public BenchFixture {
public:
    ItemId beaker = VesselWith(ItemKind::Beaker, 50);
    ItemId plate = bench.Add(ItemKind::HotPlate);
    ItemId meter = bench.Add(ItemKind::Meter);
    ItemId rod = bench.Add(ItemKind::Rod);
    ItemId thermometer = bench.Add(ItemKind::Thermometer);

    // The beaker on the plate with every probe in it, the thermometer first.
    void Engage() {
        ASSERT_EQ(bench.Drop(thermometer, beaker), DropAction::DipThermometer);
        ASSERT_EQ(bench.Drop(rod, beaker), DropAction::Stir);
        ASSERT_EQ(bench.Drop(meter, beaker), DropAction::DipMeter);
        ASSERT_EQ(bench.Drop(beaker, plate), DropAction::StandOnPlate);
        // Drops the messages of the setting up, so that a test sees only what its own steps cause.
        recorder.log.clear();
    }
    std::string Id(ItemId id) const { return std::to_string(id); }
};

// A click on the beaker lets go of one thing at a time: the plate first, then the probes from the
// front of their list. Only when nothing is left does a click pick the beaker up.
TEST_F(PlateAndThermometerTest, AClickLetsGoOfThePlateThenTheProbesInTheirOrder) {
    Engage();
    EXPECT_EQ(S(beaker).plate, plate);
    EXPECT_EQ(S(plate).load, beaker);
    // Dipped as thermometer, rod, meter, yet listed as meter, rod, thermometer: the list keeps an
    // order of its own, whatever the order of dipping.
    EXPECT_EQ(S(beaker).probes, (std::vector<ItemId>{meter, rod, thermometer}));
    EXPECT_EQ(bench.ThermometerReading(thermometer), RoomTemperature);
    EXPECT_FALSE(bench.MayDrag(beaker));
    EXPECT_FALSE(bench.MayDrag(plate));
    EXPECT_FALSE(bench.MayDrag(thermometer));
    // A dipped thermometer does not let go by a click on itself; the click has to go to its
    // vessel.
    EXPECT_EQ(bench.Click(thermometer), ClickResult::Ignored);

    struct Step {
        ItemId clicked;
        ItemId stillEngaged;  // the probe now first in the list, or none
        bool onPlate;
    };
    // Four clicks for four bonds. The first frees the plate, so the meter is still first in the
    // list; the next three take out the meter, the rod and the thermometer.
    const Step steps[] = {
        {beaker, meter, false}, {beaker, rod, false}, {beaker, thermometer, false},
        {beaker, NoItem, false}};
    for (const Step& step : steps) {
        // Asked before the click, while the bond is still there, since the answer must foretell
        // what the click will do.
        EXPECT_TRUE(bench.ClickLetsGo(step.clicked));
        EXPECT_EQ(bench.Click(step.clicked), ClickResult::Detached);
        EXPECT_EQ(S(beaker).plate != NoItem, step.onPlate);
        EXPECT_EQ(S(beaker).probes.empty() ? NoItem : S(beaker).probes.front(), step.stillEngaged);
    }
    EXPECT_EQ(S(plate).load, NoItem);
    EXPECT_EQ(S(thermometer).vessel, NoItem);
    EXPECT_EQ(bench.ThermometerReading(thermometer), std::nullopt);
    EXPECT_FALSE(bench.ClickLetsGo(beaker));
    EXPECT_EQ(bench.Click(beaker), ClickResult::Move);
    EXPECT_TRUE(recorder.Saw("home " + Id(plate)));
    EXPECT_TRUE(recorder.Saw("home " + Id(thermometer)));
}

TEST_F(PlateAndThermometerTest, AClickOnTheLoadedPlateSendsTheBeakerHomeWithItsProbes) {
    Engage();
    EXPECT_TRUE(bench.ClickLetsGo(plate));
    EXPECT_EQ(bench.Click(plate), ClickResult::Detached);
    EXPECT_EQ(S(beaker).plate, NoItem);
    EXPECT_EQ(S(plate).load, NoItem);
    // Only the bond with the plate is cut; the probes stay in the beaker and go home with it.
    EXPECT_EQ(S(beaker).probes.size(), 3u);
    EXPECT_TRUE(recorder.Saw("home " + Id(beaker)));
    EXPECT_EQ(bench.Click(plate), ClickResult::Move);
}

TEST_F(PlateAndThermometerTest, ThrownAwayTheBeakerTakesItsProbesAndLeavesThePlateEmpty) {
    Engage();
    const ItemId bin = bench.Add(ItemKind::WasteBin);
    // A dipped probe cannot be thrown away by itself.
    EXPECT_EQ(bench.Drop(thermometer, bin), DropAction::Refuse);
    recorder.log.clear();
    ASSERT_TRUE(bench.Remove(beaker));
    // The whole log is compared, so the order counts: the plate shows itself empty, then the
    // probes go in the order of their list, and the beaker last.
    EXPECT_EQ(recorder.log,
              (Log{"display " + Id(plate), "removed " + Id(meter), "removed " + Id(rod),
                   "removed " + Id(thermometer), "removed " + Id(beaker)}));
    EXPECT_EQ(S(plate).load, NoItem);
    EXPECT_TRUE(bench.MayDrag(plate));
}

TEST_F(PlateAndThermometerTest, ThrownAwayTheLoadedPlateLeavesTheBeakerFree) {
    Engage();
    ASSERT_TRUE(bench.Remove(plate));
    // Both ends of the bond must be cleared. A beaker still naming the removed plate could be
    // neither dragged nor stood on the balance.
    EXPECT_EQ(S(beaker).plate, NoItem);
    EXPECT_TRUE(bench.MayDrag(beaker));
    EXPECT_EQ(bench.Decide(beaker, bench.Add(ItemKind::Balance)), DropAction::StandOnPan);
}

TEST_F(PlateAndThermometerTest, TheSwitchAndTheDialShowOnThePlateAndRunTheClock) {
    ASSERT_EQ(bench.Drop(beaker, plate), DropAction::StandOnPlate);
    recorder.log.clear();
    // The dial is held between 0 and PlateDialSteps: three steps too many end at the top, and -1
    // further down ends at 0.
    bench.SetDial(plate, PlateDialSteps + 3);
    EXPECT_EQ(S(plate).dial, PlateDialSteps);
    bench.ToggleSwitch(plate);
    EXPECT_EQ(S(plate).power, Switch::On);
    // One display message for the dial and one for the switch. The clock starts only with the
    // switch, as a dial turned up on a plate that is off heats nothing.
    EXPECT_EQ(recorder.log, (Log{"display " + Id(plate), "display " + Id(plate), "clock on"}));
    EXPECT_TRUE(bench.ClockNeeded());
    bench.SetDial(plate, -1);
    EXPECT_EQ(S(plate).dial, 0);
    // On at 0 the plate stays at the room's temperature: nothing to run the clock for.
    EXPECT_FALSE(bench.ClockNeeded());
    EXPECT_TRUE(recorder.Saw("clock off"));
    // The switch works for the plate and the balance, and nothing else.
    bench.ToggleSwitch(thermometer);
    EXPECT_EQ(S(thermometer).power, Switch::Off);
}

TEST_F(PlateAndThermometerTest, ACleanAndASnapshotKeepTheClockInStep) {
    Engage();
    bench.SetDial(plate, 3);
    bench.ToggleSwitch(plate);
    const BenchSnapshot snapshot = bench.Snapshot();
    bench.Clean();
    EXPECT_FALSE(bench.ClockNeeded());
    EXPECT_TRUE(recorder.Saw("clock off"));
    recorder.log.clear();
    // Restoring must start the clock again by itself, because the plate comes back switched on
    // with its dial at 3. The items also keep their ids, so the fixture's members still name them.
    bench.Restore(snapshot);
    EXPECT_EQ(bench.Snapshot(), snapshot);
    EXPECT_TRUE(recorder.Saw("clock on"));
    EXPECT_EQ(bench.ThermometerReading(thermometer), RoomTemperature);
}

TEST_F(PlateAndThermometerTest, TheThermometerReadsItsVesselsTemperature) {
    // Contents are taken out, changed and loaded back, which warms the beaker without a plate or
    // any ticks of the clock.
    VesselContents warm = bench.Vessel(beaker)->Contents();
    warm.temperature = 63.5L;
    bench.Vessel(beaker)->Load(warm);
    // The beaker is already warm, but a thermometer standing in no vessel has nothing to read.
    EXPECT_EQ(bench.ThermometerReading(thermometer), std::nullopt);
    ASSERT_EQ(bench.Drop(thermometer, beaker), DropAction::DipThermometer);
    EXPECT_EQ(bench.ThermometerReading(thermometer), 63.5L);
    EXPECT_TRUE(recorder.Saw("display " + Id(thermometer)));
    // Reading the vessel gives the temperature together with the instrument that shows it.
    EXPECT_EQ(bench.ReadVessel(beaker).thermometer, thermometer);
    EXPECT_EQ(bench.ReadVessel(beaker).temperature, 63.5L);
}

}  // namespace
