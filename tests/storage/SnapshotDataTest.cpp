// SPDX-License-Identifier: GPL-3.0-or-later
// The bench model's snapshot as file data and back: every field of every item survives, a bench
// read back pours on exactly as the one saved, and what only the window knows is left to it.
#include <gtest/gtest.h>

#include <algorithm>

#include "BenchJson.h"
#include "SampleBench.h"
#include "SnapshotData.h"

namespace {

// A bench with every kind and every engagement the model makes: a bottle pouring into a beaker
// that stands on a switched-on balance with a rod stirring in it, a cylinder poured into from a
// beaker of salt water and holding the meter, a box, and the bin.
class ModelBench {
public:
    ModelBench() {
        bin = model.Add(ItemKind::WasteBin);
        beaker = model.Add(ItemKind::Beaker);
        balance = model.Add(ItemKind::Balance);
        bottle = model.Add(ItemKind::WaterBottle);
        source = model.Add(ItemKind::Beaker);
        cylinder = model.Add(ItemKind::Cylinder);
        meter = model.Add(ItemKind::Meter);
        rod = model.Add(ItemKind::Rod);
        box = model.Add(ItemKind::SaltBox);
        model.SetPlace(beaker, 60, 150);
        model.SetHome(beaker, 61, 152);
        Expect(model.Drop(beaker, balance), DropAction::StandOnPan);
        model.ToggleSwitch(balance);
        Expect(model.Drop(bottle, beaker), DropAction::Pour);
        for (int i = 0; i < 7; ++i) model.PourTick(beaker);
        model.Click(beaker);  // ends the pour
        Expect(model.Drop(rod, beaker), DropAction::Stir);
        Expect(model.Drop(bottle, beaker), DropAction::Pour);
        for (int i = 0; i < 5; ++i) model.PourTick(beaker);
        Expect(model.Drop(box, source), DropAction::Pour);
        for (int i = 0; i < 30; ++i) model.PourTick(source);
        model.Click(source);
        Expect(model.Drop(model.Add(ItemKind::WaterBottle), source), DropAction::Pour);
        for (int i = 0; i < 40; ++i) model.PourTick(source);
        model.Click(source);
        Expect(model.Drop(source, cylinder), DropAction::Pour);
        for (int i = 0; i < 3; ++i) model.PourTick(cylinder);
        model.Click(cylinder);
        Expect(model.Drop(meter, cylinder), DropAction::DipMeter);
    }

    static void Expect(DropAction got, DropAction wanted) { EXPECT_EQ(got, wanted); }

    BenchModel model;
    ItemId bin, beaker, balance, bottle, source, cylinder, meter, rod, box;
};

TEST(SnapshotData, AModelBenchComesBackFieldByFieldThroughAFile) {
    ModelBench bench;
    const BenchSnapshot snapshot = bench.model.Snapshot();
    const SavedBench saved = SavedFromSnapshot(snapshot);
    ASSERT_FALSE(CheckBench(saved)) << CheckBench(saved).Message().toStdString();
    const BenchOrError read = BenchFromJson(BenchToJson(saved));
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read));
    EXPECT_EQ(SnapshotFromSaved(std::get<SavedBench>(read)), snapshot);

    // The engagements came out as the file names them.
    const SavedItem* beaker = saved.Find(static_cast<int>(bench.beaker));
    ASSERT_NE(beaker, nullptr);
    EXPECT_EQ(beaker->vessel->balance, static_cast<int>(bench.balance));
    EXPECT_EQ(beaker->vessel->pourPartner, static_cast<int>(bench.bottle));
    EXPECT_TRUE(beaker->vessel->timer);
    EXPECT_EQ(beaker->left, 60);
    EXPECT_EQ(beaker->homeTop, 152);
    const SavedItem* balance = saved.Find(static_cast<int>(bench.balance));
    EXPECT_TRUE(balance->balance->switchedOn);
    EXPECT_EQ(balance->balance->reading, bench.model.Vessel(bench.beaker)->Mass());
    EXPECT_TRUE(saved.Find(static_cast<int>(bench.bottle))->tilted);
    EXPECT_EQ(saved.Find(static_cast<int>(bench.rod))->rod->vessel, beaker->id);
}

TEST(SnapshotData, AVesselsProbesComeBackAsTheSameListWhicheverWentInFirst) {
    for (const bool rodFirst : {false, true}) {
        SCOPED_TRACE(rodFirst ? "rod first" : "meter first");
        BenchModel model;
        model.Add(ItemKind::WasteBin);  // a bench file always has its bin
        const ItemId beaker = model.Add(ItemKind::Beaker);
        const ItemId bottle = model.Add(ItemKind::WaterBottle);
        const ItemId meter = model.Add(ItemKind::Meter);
        const ItemId rod = model.Add(ItemKind::Rod);
        ModelBench::Expect(model.Drop(bottle, beaker), DropAction::Pour);
        for (int i = 0; i < 10; ++i) model.PourTick(beaker);
        model.Click(beaker);
        model.Drop(rodFirst ? rod : meter, beaker);
        model.Drop(rodFirst ? meter : rod, beaker);
        const BenchSnapshot snapshot = model.Snapshot();
        const SavedBench saved = SavedFromSnapshot(snapshot);
        ASSERT_FALSE(CheckBench(saved)) << CheckBench(saved).Message().toStdString();
        const SavedItem* vessel = saved.Find(static_cast<int>(beaker));
        EXPECT_EQ(vessel->vessel->pycnometer, static_cast<int>(meter));
        EXPECT_EQ(vessel->vessel->rod, static_cast<int>(rod));
        const BenchOrError read = BenchFromJson(BenchToJson(saved));
        ASSERT_TRUE(std::holds_alternative<SavedBench>(read));
        const BenchSnapshot back = SnapshotFromSaved(std::get<SavedBench>(read));
        EXPECT_EQ(back, snapshot);
        model.Restore(back);
        EXPECT_EQ(model.Item(beaker)->probes, (std::vector<ItemId>{meter, rod}));
    }
}

TEST(SnapshotData, PoursReadBackGoOnToTheSameEnd) {
    ModelBench original;
    BenchModel copy;
    copy.Restore(SnapshotFromSaved(
        std::get<SavedBench>(BenchFromJson(BenchToJson(SavedFromSnapshot(original.model.Snapshot()))))));
    for (int tick = 0; tick < 1000; ++tick) {
        for (BenchModel* model : {&original.model, &copy}) {
            model->PourTick(original.beaker);
            model->PourTick(original.cylinder);
        }
        ASSERT_EQ(copy.Snapshot(), original.model.Snapshot()) << "tick " << tick;
    }
    EXPECT_EQ(copy.Item(original.beaker)->pourPartner, NoItem) << "the pours should have ended";
}

TEST(SnapshotData, TheFilesOrderAndNumbersGiveTheModelsOrderAndNextNumbers) {
    SavedBench saved = SampleBench();
    std::reverse(saved.items.begin(), saved.items.end());
    const BenchSnapshot snapshot = SnapshotFromSaved(saved);
    ASSERT_EQ(snapshot.items.size(), saved.items.size());
    EXPECT_TRUE(std::is_sorted(snapshot.items.begin(), snapshot.items.end(),
                               [](const auto& a, const auto& b) { return a.state.id < b.state.id; }));
    int highestId = 0, highestBeaker = 0;
    for (const SavedItem& item : saved.items) {
        highestId = std::max(highestId, item.id);
        if (item.kind == ItemKind::Beaker) highestBeaker = std::max(highestBeaker, item.number);
    }
    EXPECT_EQ(snapshot.nextId, static_cast<ItemId>(highestId + 1));
    EXPECT_EQ(snapshot.nextNumber[static_cast<std::size_t>(ItemKind::Beaker)], highestBeaker + 1);

    // A new item on the bench read back takes the next free id and number.
    BenchModel model;
    model.Restore(snapshot);
    const ItemId beaker = model.Add(ItemKind::Beaker);
    EXPECT_EQ(beaker, static_cast<ItemId>(highestId + 1));
    EXPECT_EQ(model.Item(beaker)->number, highestBeaker + 1);
}

TEST(SnapshotData, WhatOnlyTheWindowKnowsIsLeftToIt) {
    SavedBench sample = SampleBench();
    SavedBench back = SavedFromSnapshot(SnapshotFromSaved(sample));
    // The window's own: scroll, the pile's order, the stream's picture, the swing, the residue.
    std::sort(sample.items.begin(), sample.items.end(),
              [](const auto& a, const auto& b) { return a.id < b.id; });
    sample.scrollX = sample.scrollY = 0;
    for (SavedItem& item : sample.items) {
        item.streamFrame = 1;
        if (item.rod) {
            item.rod->step = 1;
            item.rod->timer = item.rod->stirring;
        }
        if (item.vessel) item.vessel->residue.clear();
    }
    EXPECT_EQ(back, sample);
}

TEST(SnapshotData, KindsKeepTheNamesFilesKnowThemBy) {
    // Older files name their items so: a new name would stop them opening.
    const struct {
        ItemKind kind;
        const char* name;
    } names[] = {{ItemKind::Beaker, "beaker"},         {ItemKind::Cylinder, "cylinder"},
                 {ItemKind::Balance, "balance"},       {ItemKind::Meter, "pycnometer"},
                 {ItemKind::Rod, "rod"},               {ItemKind::WaterBottle, "waterBottle"},
                 {ItemKind::EthanolBottle, "ethanolBottle"}, {ItemKind::SaltBox, "saltBox"},
                 {ItemKind::SugarBox, "sugarBox"},     {ItemKind::WasteBin, "bin"}};
    for (const auto& n : names) {
        EXPECT_STREQ(FileNameOf(n.kind), n.name);
        EXPECT_EQ(KindOfFileName(n.name), n.kind);
    }
    EXPECT_EQ(KindOfFileName("Beaker"), std::nullopt);
}

// Whatever the bench lets the user make, its file opens again: the bench's limits are the
// reader's.
TEST(SnapshotData, AsManyItemsAsTheBenchTakesReadBackFromTheFile) {
    BenchModel bench;
    BenchSnapshot last;
    last.nextId = BenchModel::MaxId - BenchModel::MaxItems + 1;
    bench.Restore(last);
    bench.Add(ItemKind::WasteBin);
    while (bench.MayAdd(ItemKind::Rod)) bench.Add(ItemKind::Rod);
    ASSERT_EQ(bench.Items().size(), BenchModel::MaxItems);
    const SavedBench saved = SavedFromSnapshot(bench.Snapshot());
    const BenchOrError read = BenchFromJson(BenchToJson(saved));
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read))
        << std::get<BenchFileError>(read).Message().toStdString();
    EXPECT_EQ(std::get<SavedBench>(read), saved);
}

}  // namespace
