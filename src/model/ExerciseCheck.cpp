// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseCheck.h"

#include <cmath>

ExerciseCheck::ExerciseCheck(Exercise exercise)
    : exercise_(std::move(exercise)),
      answers_(exercise_.goals.size()),
      goals_(exercise_.goals.size()) {}

void ExerciseCheck::SetAnswer(std::size_t goal, std::optional<Real> value) {
    if (goal < answers_.size()) answers_[goal] = value;
}

std::optional<Real> ExerciseCheck::AnswerOf(std::size_t goal) const {
    return goal < answers_.size() ? answers_[goal] : std::nullopt;
}

void ExerciseCheck::Restart() {
    goals_.assign(exercise_.goals.size(), GoalState{});
    solvedAt_.reset();
    solvedReadings_ = {};
}

bool ExerciseCheck::Eligible(std::size_t goal, const VesselReading& vessel) const {
    const Goal& g = exercise_.goals[goal];
    if (g.vessel == VesselChoice::Beaker && vessel.kind != ItemKind::Beaker) return false;
    if (g.vessel == VesselChoice::Cylinder && vessel.kind != ItemKind::Cylinder) return false;
    if (g.number && vessel.number != *g.number) return false;
    if (g.sameVesselAs) {
        const GoalState& other = goals_[static_cast<std::size_t>(*g.sameVesselAs)];
        // Until the other goal is met, its nearest vessel is the best guess.
        if (other.vessel && other.vessel->id != vessel.id) return false;
    }
    return true;
}

ExerciseCheck::Fit ExerciseCheck::FitOf(std::size_t goal, const BenchReadings& bench,
                                        const VesselReading& vessel) const {
    const Goal& g = exercise_.goals[goal];
    int passed = 0, checks = 0;
    auto check = [&](bool ok) {
        ++checks;
        if (ok) ++passed;
    };
    // Numbers in the middle of a pour are passing values, not results.
    check(vessel.pourPartner == NoItem);
    if (!g.contents.empty()) {
        bool found = false;
        for (ContentCode code : g.contents) found = found || code == vessel.code;
        check(found);
    }
    for (const Condition& c : g.conditions) {
        const std::optional<Real> value = QuantityOf(bench, vessel, c.quantity);
        const bool unitOk = c.quantity != Quantity::Concentration || vessel.unit == c.unit;
        check(value && unitOk && c.bound.Holds(*value));
    }
    if (g.onBalance) check(*g.onBalance == bench.BalanceShows(vessel).has_value());
    if (g.meterIn) check(*g.meterIn == (vessel.meter != NoItem));
    if (g.rodIn) check(*g.rodIn == (vessel.rod != NoItem));
    if (g.answer) {
        const std::optional<Real> typed = answers_[goal];
        const std::optional<Real> value = QuantityOf(bench, vessel, g.answer->quantity);
        const bool unitOk =
            g.answer->quantity != Quantity::Concentration || vessel.unit == g.answer->unit;
        check(typed && value && unitOk && std::fabs(*typed - *value) <= g.answer->tolerance);
    }
    return {passed, passed == checks};
}

GoalState ExerciseCheck::Judge(std::size_t goal, const BenchReadings& bench) const {
    GoalState state;
    Fit best;
    for (const VesselReading& vessel : bench.vessels) {
        if (!Eligible(goal, vessel)) continue;
        const Fit fit = FitOf(goal, bench, vessel);
        if (fit.passed > best.passed) {
            best = fit;
            state.vessel = vessel;
        }
    }
    state.met = best.all;
    if (state.vessel)
        for (const Condition& c : exercise_.goals[goal].conditions)
            state.values.push_back(ShownQuantityOf(bench, *state.vessel, c.quantity));
    return state;
}

void ExerciseCheck::Update(const BenchReadings& bench, Real seconds) {
    if (Solved()) return;
    bool all = true;
    for (std::size_t i = 0; i < goals_.size(); ++i) {
        if (exercise_.ordered && goals_[i].met) continue;  // met in its turn, it stays met
        GoalState state = Judge(i, bench);
        if (exercise_.ordered) {
            // A goal counts only in its turn: after every goal before it.
            const bool turn = i == 0 || goals_[i - 1].met;
            state.met = state.met && turn;
            if (state.met) state.metAt = seconds;
        }
        goals_[i] = std::move(state);
        all = all && goals_[i].met;
    }
    if (all) {
        solvedAt_ = seconds;
        solvedReadings_ = bench;
    }
}
