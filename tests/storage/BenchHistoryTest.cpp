// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "BenchHistory.h"
#include "SampleBench.h"

namespace {

// Tests the undo and redo steps of BenchHistory, and ArrangementChanged, which tells a user's step
// from what ticks and scrolling change. The number of rods tells the benches apart. Record takes
// the bench as it was before a step; Undo and Redo take the present bench, keep it for the way
// back and return the one to show, or nullopt at the end.
SavedBench WithRods(int rods) {
    SavedBench bench = SampleBench();
    for (int i = 0; i < rods; ++i)
        bench.items.push_back(SampleItem(100 + i, ItemKind::Rod, 10 + i, i, i));
    return bench;
}

TEST(BenchHistory, StepsBackAndForthAndANewStepEndsRedo) {
    BenchHistory history;
    history.Record(WithRods(0));
    history.Record(WithRods(1));
    EXPECT_EQ(history.Undo(WithRods(2)), WithRods(1));
    EXPECT_EQ(history.Undo(WithRods(1)), WithRods(0));
    EXPECT_EQ(history.Undo(WithRods(0)), std::nullopt);
    EXPECT_EQ(history.Redo(WithRods(0)), WithRods(1));
    // Only one of the two undone steps was redone, so the bench with two rods still waited for
    // Redo until this call dropped it.
    history.Record(WithRods(1));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(WithRods(5)), WithRods(1));
}

TEST(BenchHistory, KeepsItsDepthDroppingTheOldest) {
    BenchHistory history(150);
    // 180 steps into a depth of 150 push out 30. The rods run from 0 to 6, so neighbouring steps
    // differ.
    for (int i = 0; i < 180; ++i) history.Record(WithRods(i % 7));
    EXPECT_EQ(history.UndoSteps(), 150u);
    EXPECT_GE(BenchHistory::DefaultDepth, 100u);
}

TEST(BenchHistory, WhatTicksChangeIsNoStepOfTheUser) {
    const SavedBench before = SampleBench();
    SavedBench ticked = before;
    ticked.items[1].vessel->volume += 0.5L;
    ticked.items[1].vessel->code = ContentCode::WaterEthanol;
    ticked.items[2].container->amount -= 0.5L;
    ticked.items[2].streamFrame = 1;
    ticked.items[3].pycnometer->reading = 3;
    ticked.items[4].left -= 1;  // the rod stirs
    ticked.items[4].rod->step += 1;
    ticked.items[5].balance->reading += 0.2L;
    EXPECT_FALSE(ArrangementChanged(before, ticked));
    // Scrolling moves every item on the screen and none on the bench.
    SavedBench scrolled = before;
    // Scroll plus position is the place on the bench: an item at 100 under scroll 0 shows at 60
    // under scroll 40. In the last case below only the scroll grows, so the places change.
    scrolled.scrollX += 40;
    scrolled.scrollY += 8;
    for (SavedItem& item : scrolled.items) {
        item.left -= 40;
        item.top -= 8;
    }
    EXPECT_FALSE(ArrangementChanged(before, scrolled));

    struct Case {
        const char* name;
        std::function<void(SavedBench&)> change;
    };
    const Case steps[] = {
        {"moved", [](SavedBench& b) { b.items[9].left += 3; }},
        {"raised", [](SavedBench& b) { std::swap(b.items[9], b.items[10]); }},
        {"switched", [](SavedBench& b) { b.items[5].balance->switchedOn = false; }},
        {"pour ended", [](SavedBench& b) { b.items[1].vessel->pourPartner = 0; }},
        {"item gone", [](SavedBench& b) { b.items.pop_back(); }},
        {"free rod moved", [](SavedBench& b) { b.items[12].top += 1; }},
        {"scrolled, one item left behind", [](SavedBench& b) { b.scrollX += 5; }},
    };
    for (const Case& step : steps) {
        SavedBench after = before;
        step.change(after);
        EXPECT_TRUE(ArrangementChanged(before, after)) << step.name;
    }
}

}  // namespace
