// SPDX-License-Identifier: GPL-3.0-or-later
// A bench model with a recording observer and effects, and helpers that put items into the
// states the rules care about, through the bench's own commands where it has one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/ModelPrinting.h"
#include "BenchModel.h"

// Writes what the bench says, one line per event, in order.
struct BenchRecorder final : BenchObserver, BenchEffects {
    std::vector<std::string> log;
    bool timersAvailable = true;

    void Note(const std::string& what, ItemId a, ItemId b = NoItem) {
        log.push_back(what + " " + std::to_string(a) + (b ? ">" + std::to_string(b) : ""));
    }
    void ItemAdded(ItemId id) override { Note("added", id); }
    void ItemRemoved(ItemId id) override { Note("removed", id); }
    void BenchCleared() override { log.push_back("cleared"); }
    void ContentsChanged(ItemId) override {}  // every step redraws; too many to list
    void MixtureChanged(ItemId) override {}
    void HintChanged(ItemId) override {}
    void TiltChanged(ItemId id) override { Note("tilt", id); }
    void DisplayChanged(ItemId id) override { Note("display", id); }
    void StirringChanged(ItemId id) override { Note("stirring", id); }
    void PlacedOnRim(ItemId s, ItemId r) override { Note("rim", s, r); }
    void StoodOnPan(ItemId v, ItemId b) override { Note("pan", v, b); }
    void StoodOnPlate(ItemId v, ItemId p) override { Note("plate", v, p); }
    void DippedIn(ItemId p, ItemId v) override { Note("dip", p, v); }
    void MovedHome(ItemId id) override { Note("home", id); }

    bool StartPourTimer(ItemId r) override {
        Note(timersAvailable ? "timer" : "no timer", r);
        return timersAvailable;
    }
    void StopPourTimer(ItemId r) override { Note("timer off", r); }
    void PlaySound(const char* file) override { log.push_back(std::string("play ") + file); }
    void StopSound() override { log.push_back("silence"); }
    void StartClock() override { log.push_back("clock on"); }
    void StopClock() override { log.push_back("clock off"); }

    bool Saw(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

class BenchFixture : public ::testing::Test {
public:
    BenchFixture() {
        bench.AddObserver(&recorder);
        bench.SetEffects(&recorder);
    }

    // A vessel holding `liquid` ml of water (or the code given) and `solid` ml of undissolved
    // solid, consistent by its kind's rules.
    ItemId VesselWith(ItemKind kind, Real liquid, ContentCode code = ContentCode::Water,
                      Real solid = 0) {
        const ItemId id = bench.Add(kind);
        bench.Vessel(id)->Fill(liquid + solid > 0 ? code : ContentCode::Empty, liquid, 0, solid,
                               solid);
        return id;
    }

    ItemId Full(ItemKind kind) {
        return VesselWith(kind, VesselInfoOf(kind)->capacity);
    }

    // A pour from a fresh water bottle into `receiver`, under way.
    ItemId PouringInto(ItemId receiver) {
        const ItemId bottle = bench.Add(ItemKind::WaterBottle);
        EXPECT_EQ(bench.Drop(bottle, receiver), DropAction::Pour);
        return bottle;
    }

    const BenchItemState& S(ItemId id) const { return *bench.Item(id); }

    BenchModel bench;
    BenchRecorder recorder;
};
