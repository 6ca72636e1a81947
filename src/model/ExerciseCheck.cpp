// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseCheck.h"

#include <cmath>

// Judges the goals of an exercise against bench readings. Update runs Judge goal by goal; Judge
// drops vessels that fail Eligible, scores the rest with FitOf and keeps the best. CheckAnswer
// finds its vessel with the same two tests and leaves the typed number in attempts_, so a right
// answer makes its goal met only at the next Update. attempts_ and goals_ run parallel to
// exercise_.goals and share its indexes.
ExerciseCheck::ExerciseCheck(Exercise exercise)
    : exercise_(std::move(exercise)),
      attempts_(exercise_.goals.size()),
      goals_(exercise_.goals.size()) {}

std::optional<Real> ExerciseCheck::AnswerOf(std::size_t goal) const {
    return goal < attempts_.size() ? attempts_[goal].given : std::nullopt;
}

// Reads the goal's answer without testing that it has one, so callers check that first.
std::optional<Real> ExerciseCheck::AnswerValue(std::size_t goal, const BenchReadings& bench,
                                               const VesselReading& vessel) const {
    const Answer& answer = *exercise_.goals[goal].answer;
    if (answer.quantity == Quantity::Concentration && vessel.unit != answer.unit)
        return std::nullopt;
    return GoalQuantityOf(exercise_.goals[goal], bench, vessel, answer.quantity);
}

AnswerVerdict ExerciseCheck::CheckAnswer(std::size_t goal, std::optional<Real> typed,
                                         const std::string& unit, const BenchReadings& bench) {
    if (goal >= attempts_.size() || !exercise_.goals[goal].answer) return AnswerVerdict::NotReady;
    const Answer& answer = *exercise_.goals[goal].answer;
    AnswerAttempts& attempts = attempts_[goal];
    if (!typed) return *(attempts.verdict = AnswerVerdict::NotANumber);
    // These early returns record a verdict but leave the count and the number given before, so an
    // answer that already stood keeps standing.
    if (!bench.consistent) return *(attempts.verdict = AnswerVerdict::NotReady);
    const Real value = *typed;
    // Against the first vessel that meets every other condition of the goal.
    std::optional<Real> expected;
    for (const VesselReading& vessel : bench.vessels) {
        if (!Eligible(goal, vessel) || !FitOf(goal, bench, vessel).all) continue;
        expected = AnswerValue(goal, bench, vessel);
        // A vessel whose unit differs from the answer's gives no value, so the search moves on to
        // the next one that fits.
        if (expected) break;
    }
    if (!expected) return *(attempts.verdict = AnswerVerdict::NotReady);
    ++attempts.count;
    attempts.given = value;
    const Real off = value - *expected;
    // The unit is tested before the digits, and an omitted unit passes. With 2.0 expected and a
    // tolerance of 0.1, 2.05 is Right, 2.15 is Close and 2.3 is TooHigh.
    if (!unit.empty() && !SameUnit(unit, UnitName(answer.quantity, answer.unit)))
        attempts.verdict = AnswerVerdict::WrongUnit;
    else if (std::fabs(off) <= answer.tolerance)
        attempts.verdict = AnswerVerdict::Right;
    else if (std::fabs(off) <= 2 * answer.tolerance)
        attempts.verdict = AnswerVerdict::Close;
    else
        attempts.verdict = off > 0 ? AnswerVerdict::TooHigh : AnswerVerdict::TooLow;
    // A number in the wrong unit is no answer, whatever its digits.
    if (attempts.verdict == AnswerVerdict::WrongUnit) attempts.given.reset();
    return *attempts.verdict;
}

bool ExerciseCheck::TakeHint() {
    if (hintsTaken_ >= static_cast<int>(exercise_.hints.size())) return false;
    ++hintsTaken_;
    return true;
}

void ExerciseCheck::Restart() {
    // The given numbers in attempts_ survive, so an answer found right before the restart still
    // counts in the next Judge.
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
        // Update stores goals in index order, so an earlier goal's vessel here already comes from
        // the current reading, or from when it was met in an ordered exercise. The vessel is a
        // stored copy, hence the comparison by id; while there is none, any vessel may do.
        const GoalState& other = goals_[static_cast<std::size_t>(*g.sameVesselAs)];
        // Until the other goal is met, its nearest vessel is the best guess.
        if (other.vessel && other.vessel->id != vessel.id) return false;
    }
    return true;
}

// Runs through all the checks instead of stopping at the first failure, because Judge needs the
// count to find the nearest vessel.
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
        for (const GoalContents& c : g.contents)
            found = found || c.Matches(vessel.code, vessel.solid);
        check(found);
    }
    for (const Condition& c : g.conditions) {
        const std::optional<Real> value = GoalQuantityOf(g, bench, vessel, c.quantity);
        const bool unitOk = c.quantity != Quantity::Concentration || vessel.unit == c.unit;
        // A quantity that cannot be read fails its check even when the bound has no limits.
        check(value && unitOk && c.bound.Holds(*value));
    }
    // A goal may also ask for the opposite: false passes only when no balance shows this vessel's
    // weight.
    if (g.onBalance) check(*g.onBalance == bench.BalanceShows(vessel).has_value());
    if (g.meterIn) check(*g.meterIn == (vessel.meter != NoItem));
    if (g.rodIn) check(*g.rodIn == (vessel.rod != NoItem));
    return {passed, passed == checks};
}

// Every vessel faces the same number of checks for a goal, so one that passes them all has the
// highest count, and best.all tells whether any vessel meets the goal.
GoalState ExerciseCheck::Judge(std::size_t goal, const BenchReadings& bench) const {
    GoalState state;
    Fit best;
    const Goal& g = exercise_.goals[goal];
    const std::optional<Real>& typed = attempts_[goal].given;
    for (const VesselReading& vessel : bench.vessels) {
        if (!Eligible(goal, vessel)) continue;
        Fit fit = FitOf(goal, bench, vessel);
        if (g.answer) {
            // The number last checked, against this vessel's own value.
            const std::optional<Real> value = AnswerValue(goal, bench, vessel);
            const bool right = typed && value && std::fabs(*typed - *value) <= g.answer->tolerance;
            fit.passed += right ? 1 : 0;
            fit.all = fit.all && right;
        }
        // The count starts at -1, so even a vessel that passes nothing is kept as the nearest; on
        // a tie the earlier vessel stays.
        if (fit.passed > best.passed) {
            best = fit;
            state.vessel = vessel;
        }
    }
    state.met = best.all;
    // The checks use the bench's own values, but these are the ones the pupil can read, so an
    // entry may be nullopt although its condition holds.
    if (state.vessel)
        for (const Condition& c : g.conditions)
            state.values.push_back(ShownGoalQuantityOf(g, c, bench, *state.vessel));
    return state;
}

void ExerciseCheck::Update(const BenchReadings& bench, Real seconds) {
    // A broken bench proves nothing: the goals stay as they were on the last sound one.
    if (Solved() || !bench.consistent) return;
    bool all = true;
    for (std::size_t i = 0; i < goals_.size(); ++i) {
        // Skipping keeps the vessel, values and time recorded when the goal was met, and leaves
        // `all` as it was.
        if (exercise_.ordered && goals_[i].met) continue;  // met in its turn, it stays met
        GoalState state = Judge(i, bench);
        if (exercise_.ordered) {
            // A goal counts only in its turn: after every goal before it.
            const bool turn = i == 0 || goals_[i - 1].met;
            state.met = state.met && turn;
            if (state.met) state.metAt = seconds;
        }
        // Stored inside the loop because the next goal looks at this one for its turn and its
        // shared vessel; several ordered goals can therefore be met in a single reading.
        goals_[i] = std::move(state);
        all = all && goals_[i].met;
    }
    if (all) {
        solvedAt_ = seconds;
        solvedReadings_ = bench;
    }
}
