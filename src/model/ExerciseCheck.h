// SPDX-License-Identifier: GPL-3.0-or-later
// Judges the bench against an exercise, reading after reading: which goals hold, the vessel
// that meets each one (or comes nearest, for the measured value shown beside it), and when the
// whole exercise was solved. It only reads; it never changes the bench.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "BenchReadings.h"
#include "Exercise.h"

struct GoalState {
    bool met = false;
    // The vessel that meets the goal, or the nearest one; for a goal met in order, as it was then.
    std::optional<VesselReading> vessel;
    // That vessel's values for the goal's conditions, in their order, as the bench shows them
    // (nullopt: no switched-on balance under it, or no meter in it for a concentration).
    std::vector<std::optional<Real>> values;
    std::optional<Real> metAt;  // seconds from the start, for a goal met in order
};

class ExerciseCheck {
public:
    explicit ExerciseCheck(Exercise exercise);

    const Exercise& Definition() const { return exercise_; }

    // The number the pupil typed for a goal that asks for one; nullopt while there is none.
    void SetAnswer(std::size_t goal, std::optional<Real> value);
    std::optional<Real> AnswerOf(std::size_t goal) const;

    // Reads the bench `seconds` after the start. Once solved, the result stands until Restart.
    void Update(const BenchReadings& bench, Real seconds);
    void Restart();

    const std::vector<GoalState>& Goals() const { return goals_; }
    bool Solved() const { return solvedAt_.has_value(); }
    std::optional<Real> SolvedAt() const { return solvedAt_; }
    // The bench as it was when the last goal was met.
    const BenchReadings& SolvedReadings() const { return solvedReadings_; }

private:
    // How well a vessel fits a goal: the checks it passes, and whether it passes all.
    struct Fit {
        int passed = -1;
        bool all = false;
    };
    Fit FitOf(std::size_t goal, const BenchReadings& bench, const VesselReading& vessel) const;
    // Whether a vessel may be the one for this goal at all: its kind, number, and the vessel of
    // the goal it must share.
    bool Eligible(std::size_t goal, const VesselReading& vessel) const;
    GoalState Judge(std::size_t goal, const BenchReadings& bench) const;

    Exercise exercise_;
    std::vector<std::optional<Real>> answers_;
    std::vector<GoalState> goals_;
    std::optional<Real> solvedAt_;
    BenchReadings solvedReadings_;
};
