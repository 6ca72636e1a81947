// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded runs of user actions, then every step undone and redone: undoing all gives back the
// bench the run began with, redoing all the bench it ended with, and the bench plays on from
// there by the same rules.
#include "BenchHistory.h"
#include "BenchKeeper.h"
#include "KemraForm.h"
#include "RandomBench.h"
#include "TestSupport.h"

namespace {

constexpr std::uint64_t kSeeds[] = {101, 202, 303, 404};
constexpr int kActions = 160;  // fewer steps than the history keeps

// What a step of the user is made of. Resizing the window is no step (the scroll range it
// changes is kept with each bench); timers running out and pictures going missing are the
// machine's doing.
std::vector<Action> Steps(std::uint64_t seed) {
    std::vector<Action> actions = MakeActions(seed, kActions * 2);
    std::erase_if(actions, [](const Action& a) {
        return a.kind == ActionKind::Resize || a.kind == ActionKind::Timers ||
               a.kind == ActionKind::Pictures;
    });
    actions.resize(kActions);
    return actions;
}

TEST(UndoRandom, UndoingAllGivesTheStartAndRedoingAllTheEnd) {
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomBench random;
        TBenchKeeper& keeper = *random.Form().Keeper;
        const std::vector<Action> actions = Steps(seed);
        const SavedBench start = random.Form().Snapshot();
        for (std::size_t i = 0; i + 20 < actions.size(); ++i)
            ASSERT_FALSE(random.Play(actions[i])) << random.Done();
        const SavedBench end = random.Form().Snapshot();
        ASSERT_GT(keeper.History().UndoSteps(), 20u);

        while (keeper.History().CanUndo()) keeper.Undo();
        EXPECT_EQ(random.Form().Snapshot(), start);
        while (keeper.History().CanRedo()) keeper.Redo();
        EXPECT_EQ(random.Form().Snapshot(), end);

        // The bench brought back plays on.
        for (std::size_t i = actions.size() - 20; i < actions.size(); ++i) {
            const std::optional<Broken> broken = random.Play(actions[i]);
            ASSERT_FALSE(broken) << random.Done() << ": " << broken->rule << " " << broken->detail;
        }
    }
}

}  // namespace
