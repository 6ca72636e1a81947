// SPDX-License-Identifier: GPL-3.0-or-later
// Long seeded runs of what a user can do on the bench, played through the window's own event
// routing, with the bench's rules checked after every action and every tick.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TKemraForm;

enum class ActionKind : std::uint8_t {
    Menu,           // a materials menu command
    LeftDrag,       // left press, a few moves, release, anywhere on the bench
    LeftClick,      // left press and release on an item
    RightDrag,      // right press on an item, moves, release on an item, the bin or anywhere
    DoubleClick,    // on an item
    BalanceSwitch,  // a click on a balance's switch
    Clean,          // the clean button
    Resize,         // the window
    Scroll,         // press, move and release on one of the bench's scroll bars
    Ticks,          // pour and stir ticks
    Timers,         // timers run out or come back
    Pictures,       // some pictures go missing or come back
};

// An action's random draws are made when the sequence is made, so removing one action leaves
// the others as they were; what they act on is resolved on the bench as it is when they run.
struct Action {
    ActionKind kind;
    std::array<std::uint32_t, 8> r;
};

std::vector<Action> MakeActions(std::uint64_t seed, int count);

// A rule of the bench that did not hold: its name, and what was seen.
struct Broken {
    std::string rule;
    std::string detail;
};

class RandomBench {
public:
    RandomBench();  // a fresh, shown main window
    ~RandomBench();
    RandomBench(const RandomBench&) = delete;
    RandomBench& operator=(const RandomBench&) = delete;

    // Plays one action, checking the rules after it (and after each tick it fires). Returns the
    // first broken rule.
    std::optional<Broken> Play(const Action& action);
    // What the last action did, with the items it acted on.
    const std::string& Done() const { return done_; }
    // The window it plays on.
    TKemraForm& Form() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    std::string done_;
};
