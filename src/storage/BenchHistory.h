// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo as whole benches: each step the user takes keeps the bench as it was before it.
// Taking a step back shows that bench and keeps the one left for redo. A bench is data, so a
// step back is exact, whatever the step did (a pour is undone whole, back to before its drop).
#pragma once

#include <deque>
#include <optional>

#include "SavedBench.h"

class BenchHistory {
public:
    static constexpr std::size_t DefaultDepth = 200;
    explicit BenchHistory(std::size_t depth = DefaultDepth) : depth_(depth) {}

    // A step changed the bench from `before`; what was undone can no longer be redone.
    void Record(SavedBench before);
    // The bench to show in place of `current`, or none when there is no step to take back.
    std::optional<SavedBench> Undo(SavedBench current);
    std::optional<SavedBench> Redo(SavedBench current);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoSteps() const { return undo_.size(); }
    void Clear();

private:
    static void Push(std::deque<SavedBench>& stack, SavedBench bench, std::size_t depth);

    std::size_t depth_;
    std::deque<SavedBench> undo_, redo_;  // the most recent last
};

// Whether a user's gesture changed the bench, beyond what the running pours and stirring rods
// change by themselves meanwhile.
bool ArrangementChanged(const SavedBench& before, const SavedBench& after);
