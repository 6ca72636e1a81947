// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "BenchFixture.h"
#include "Notebook.h"
#include "Substance.h"

namespace {

// Time stands still until a test moves it. It starts at 1000 rather than 0 so that a row showing
// the raw clock, instead of the time since the bench began, would be noticed.
struct FakeClock final : BenchClock {
    Real now = 1000;
    Real Now() const override { return now; }
};

struct NotebookWatch final : BenchObserver {
    int changes = 0;
    void NotebookChanged() override { ++changes; }
};

// The constructor's body runs after the clock and the watch are built, so the bench gets the
// addresses of finished objects. A test then moves time simply by changing clock.now.
class NotebookTest : public BenchFixture {
public:
    NotebookTest() {
        bench.SetClock(&clock);
        bench.AddObserver(&watch);
    }

    // Pours from a fresh container of `kind` into `receiver` for `ticks` steps, then stops the
    // pour by a click on the receiver, as a pupil would.
    void Pour(ItemKind kind, ItemId receiver, int ticks) {
        // A failed ASSERT leaves only this helper, not the test that called it. A bottle gives 0.5
        // ml a step and a box 0.01 ml, which is where the volumes in the tests come from.
        ASSERT_EQ(bench.Drop(bench.Add(kind), receiver), DropAction::Pour);
        for (int i = 0; i < ticks; ++i) bench.PourTick(receiver);
        bench.Click(receiver);
    }

    // Gives a reference into the notebook's own rows. A reference to a single row must be used
    // before the next row is written, since a growing vector may move its rows.
    const std::vector<NotebookRow>& Rows() const { return bench.Notes().Rows(); }

    FakeClock clock;
    NotebookWatch watch;
};

TEST_F(NotebookTest, APourThatEndsWritesTheReceiverAtTheBenchClock) {
    const ItemId beaker = bench.Add(ItemKind::Beaker);
    clock.now += 12.5;
    Pour(ItemKind::WaterBottle, beaker, 100);  // 50 ml
    ASSERT_EQ(Rows().size(), 1u);
    const NotebookRow& row = Rows()[0];
    // The clock went from 1000 to 1012.5 before the pour. 12.5 has an exact binary form, so it can
    // be compared without a tolerance.
    EXPECT_EQ(row.seconds, 12.5L);
    EXPECT_EQ(row.kind, ItemKind::Beaker);
    EXPECT_EQ(row.number, 1);
    EXPECT_EQ(row.code, ContentCode::Water);
    EXPECT_EQ(row.volume, 50);
    EXPECT_EQ(row.density, 1);
    // Pure water: no solute, no balance, so nothing is written there, not even a zero.
    EXPECT_FALSE(row.balance || row.weightPerVolume || row.volumePerVolume || row.weightPerWeight ||
                 row.molarity);
    // One change for the whole pour: its 100 steps do not each write a row.
    EXPECT_EQ(watch.changes, 1);
}

// The last step of a pour that runs out ends it before the tick passes the mass to the balance
// and the concentration to the meter; the row is read after, as the displays show them.
TEST_F(NotebookTest, APourThatRunsOutIsWrittenAsTheInstrumentsShowItsEnd) {
    const ItemId cylinder = bench.Add(ItemKind::Cylinder);
    const ItemId beaker = bench.Add(ItemKind::Beaker);
    const ItemId balance = bench.Add(ItemKind::Balance);
    const ItemId meter = bench.Add(ItemKind::Meter);
    // 21 steps make 10.5 ml of ethanol and the 20 steps below 10 ml of water, so the beaker ends
    // at 20.5 ml once the cylinder has run out.
    Pour(ItemKind::EthanolBottle, cylinder, 21);
    Pour(ItemKind::WaterBottle, beaker, 20);
    ASSERT_EQ(bench.Drop(beaker, balance), DropAction::StandOnPan);
    bench.ToggleSwitch(balance);
    ASSERT_EQ(bench.Drop(meter, beaker), DropAction::DipMeter);
    ASSERT_EQ(bench.Drop(cylinder, beaker), DropAction::Pour);
    // Stops when the pour has ended by itself, with no click. The bound of 100 only keeps a pour
    // that never ends from hanging the test.
    for (int i = 0; i < 100 && S(beaker).pourPartner; ++i) bench.PourTick(beaker);
    ASSERT_EQ(S(beaker).pourPartner, NoItem);
    const NotebookRow& row = Rows().back();
    // Numbers count within a kind: the beaker came to the bench after the cylinder and is still
    // beaker 1.
    EXPECT_EQ(row.number, 1);
    EXPECT_EQ(row.kind, ItemKind::Beaker);
    EXPECT_EQ(row.balance, S(balance).reading);
    EXPECT_EQ(row.volumePerVolume, S(meter).reading);
    EXPECT_EQ(row.volume, 20.5L);
}

TEST_F(NotebookTest, RecordWritesEveryVesselWithSomethingToReadAsTheInstrumentsShowIt) {
    const ItemId weighed = bench.Add(ItemKind::Beaker);
    const ItemId idle = bench.Add(ItemKind::Beaker);
    const ItemId cylinder = bench.Add(ItemKind::Cylinder);
    const ItemId balance = bench.Add(ItemKind::Balance);
    const ItemId meter = bench.Add(ItemKind::Meter);
    // 61 steps make 30.5 ml. The pour into the beaker is stopped by a click after 40 steps, so the
    // cylinder keeps a rest that is worth a row.
    Pour(ItemKind::WaterBottle, cylinder, 61);
    Pour(ItemKind::EthanolBottle, weighed, 45);
    ASSERT_EQ(bench.Drop(weighed, balance), DropAction::StandOnPan);
    bench.ToggleSwitch(balance);
    ASSERT_EQ(bench.Drop(meter, weighed), DropAction::DipMeter);
    bench.Drop(cylinder, weighed);
    for (int i = 0; i < 40; ++i) bench.PourTick(weighed);
    bench.Click(weighed);
    // The pours above have written rows of their own, so the rows from Record are found by
    // counting from here.
    const std::size_t before = Rows().size();
    clock.now += 3;

    ASSERT_TRUE(bench.Record());
    ASSERT_EQ(Rows().size(), before + 2) << "the empty beaker has nothing to read";
    const NotebookRow& mixture = Rows()[before];
    const NotebookRow& rest = Rows()[before + 1];
    EXPECT_EQ(mixture.number, 1);
    EXPECT_EQ(rest.kind, ItemKind::Cylinder);
    EXPECT_EQ(mixture.balance, S(balance).reading);
    EXPECT_EQ(mixture.volumePerVolume, S(meter).reading);
    EXPECT_EQ(mixture.density, bench.Vessel(weighed)->Density());
    EXPECT_FALSE(rest.balance);
    (void)idle;

    // Switched off, the balance shows nothing to note down.
    bench.ToggleSwitch(balance);
    // Given a vessel, Record writes a row for that one alone. The references to the earlier rows
    // are not used after this, as the new row may move them.
    bench.Record(weighed);
    EXPECT_FALSE(Rows().back().balance);
}

// Contents → which concentrations the bench can know, and their figures.
TEST_F(NotebookTest, ConcentrationsAreWrittenOnlyWhereTheContentsHaveOneSolute) {
    constexpr Real SaltMolar = SubstanceNamed("salt").molarMass;
    constexpr Real EthanolMolar = SubstanceNamed("ethanol").molarMass;
    // 100 ml of water and 2 ml of salt (4.32 g): 4.32 %w/v.
    const ItemId salty = bench.Add(ItemKind::Beaker);
    // 200 steps of water make 100 ml, and 200 steps of the box 2 ml of salt.
    Pour(ItemKind::WaterBottle, salty, 200);
    Pour(ItemKind::SaltBox, salty, 200);
    for (int i = 0; i < 10; ++i) bench.PourTick(salty);  // nothing pours; it has dissolved
    bench.Record(salty);
    const NotebookRow& salt = Rows().back();
    ASSERT_EQ(salt.code, ContentCode::WaterSalt);
    EXPECT_NEAR(static_cast<double>(*salt.weightPerVolume), 4.32, 1e-9);
    EXPECT_EQ(salt.weightPerVolume, bench.Vessel(salty)->Concentration());
    // By weight the salt counts in the whole: 4.32 g in 100 g of water and 4.32 g of salt. For the
    // molarity below, 4.32 g in 100 ml is 43.2 g in a litre, divided by the molar mass.
    EXPECT_NEAR(static_cast<double>(*salt.weightPerWeight), 4.32 / 104.32 * 100, 1e-9);
    EXPECT_NEAR(static_cast<double>(*salt.molarity), 43.2 / static_cast<double>(SaltMolar), 1e-9);
    EXPECT_FALSE(salt.volumePerVolume);

    // 20 ml of ethanol in 20 ml of water.
    const ItemId mixed = bench.Add(ItemKind::Beaker);
    Pour(ItemKind::WaterBottle, mixed, 40);
    Pour(ItemKind::EthanolBottle, mixed, 40);
    const NotebookRow& ethanol = Rows().back();
    ASSERT_EQ(ethanol.code, ContentCode::WaterEthanol);
    EXPECT_EQ(ethanol.volumePerVolume, 50);
    // The 20 ml of ethanol weigh 15.8 g. In 40 ml that is 39.5 %w/v, or 395 g in a litre, and by
    // weight it is 15.8 g in 20 + 15.8 = 35.8 g.
    EXPECT_NEAR(static_cast<double>(*ethanol.weightPerVolume), 39.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(*ethanol.weightPerWeight), 15.8 / 35.8 * 100, 1e-9);
    EXPECT_NEAR(static_cast<double>(*ethanol.molarity), 395 / static_cast<double>(EthanolMolar), 1e-9);

    // Sugar alone holds no liquid: neither concentration nor density.
    const ItemId dry = bench.Add(ItemKind::Beaker);
    Pour(ItemKind::SugarBox, dry, 50);
    const NotebookRow& sugar = Rows().back();
    ASSERT_EQ(sugar.code, ContentCode::Sugar);
    EXPECT_FALSE(sugar.weightPerVolume || sugar.weightPerWeight || sugar.molarity || sugar.density);
}

// The snapshot holds the rows with their notes but does not set the clock back. After the undo the
// row still carries the time it was written, 40 seconds, while the bench clock reads 2, counted
// from the clean.
TEST_F(NotebookTest, ACleanEmptiesTheNotebookAndRestartsTheClockAndUndoBringsItBack) {
    const ItemId beaker = bench.Add(ItemKind::Beaker);
    clock.now += 40;
    Pour(ItemKind::WaterBottle, beaker, 10);
    ASSERT_TRUE(bench.SetNote(0, "πρώτη μέτρηση"));
    const BenchSnapshot kept = bench.Snapshot();
    EXPECT_EQ(kept.notebook, Rows());

    clock.now += 5;
    bench.Clean();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(bench.Clock(), 0);
    clock.now += 2;
    bench.Restore(kept);
    EXPECT_EQ(Rows(), kept.notebook);
    EXPECT_EQ(Rows()[0].note, "πρώτη μέτρηση");
    EXPECT_EQ(bench.Clock(), 2) << "the clock goes on from the clean";
}

// Each limit is tried at the last value allowed and at the first one refused. The length of a note
// is counted in bytes, so a Greek letter, two bytes in UTF-8, takes the room of two plain ones.
TEST_F(NotebookTest, TheNotebookKeepsItsLimits) {
    Notebook notebook;
    for (std::size_t i = 0; i < Notebook::MaxRows; ++i) ASSERT_TRUE(notebook.Add({}));
    EXPECT_FALSE(notebook.Add({}));
    EXPECT_TRUE(notebook.SetNote(0, std::string(Notebook::MaxNoteBytes, 'a')));
    EXPECT_FALSE(notebook.SetNote(0, std::string(Notebook::MaxNoteBytes + 1, 'a')));
    // Rows are counted from 0, so MaxRows is the first index past a full notebook.
    EXPECT_FALSE(notebook.SetNote(Notebook::MaxRows, "x"));
    // The bench has a notebook of its own, still empty here; the full one above is a local object.
    EXPECT_FALSE(bench.SetNote(0, "no row yet"));
    // A balance is no vessel, so there is no row to write for it.
    EXPECT_FALSE(bench.Record(bench.Add(ItemKind::Balance)));
}

}  // namespace
