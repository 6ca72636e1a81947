// SPDX-License-Identifier: GPL-3.0-or-later
// Judges the bench against an exercise, reading after reading: which goals hold, the vessel
// that meets each one (or comes nearest, for the measured value shown beside it), and when the
// whole exercise was solved. It only reads; it never changes the bench.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "BenchReadings.h"
#include "Exercise.h"

// What a checked answer is, told to the pupil in words.
enum class AnswerVerdict : std::uint8_t {
    Right,      // within the tolerance
    Close,      // within twice the tolerance
    TooHigh,    // farther off, above
    TooLow,     // farther off, below
    WrongUnit,  // given in a unit other than the one asked
    NotReady,   // no vessel meets the goal's other conditions yet: nothing to check against
    NotANumber, // what was typed is no number
};

// The pupil's tries at a goal's answer.
struct AnswerAttempts {
    int count = 0;  // checks that judged a number (NotReady and NotANumber do not count)
    std::optional<Real> given;  // the number last checked
    std::optional<AnswerVerdict> verdict;  // what the last check said
};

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

    // Checks a number the pupil typed for a goal that asks for one (nullopt: not a number),
    // against the bench as it is now; `unit` is the unit typed after the number, if any
    // ("g/ml"). Every judged check counts as an attempt, and the number stands as the goal's
    // answer until the next judged check.
    AnswerVerdict CheckAnswer(std::size_t goal, std::optional<Real> value,
                              const std::string& unit, const BenchReadings& bench);
    std::optional<Real> AnswerOf(std::size_t goal) const;
    const AnswerAttempts& AttemptsAt(std::size_t goal) const { return attempts_.at(goal); }

    // Hints are taken one after the other; a restart does not take back what was read.
    bool TakeHint();
    int HintsTaken() const { return hintsTaken_; }

    // Reads the bench `seconds` after the start. Once solved, the result stands until Restart.
    void Update(const BenchReadings& bench, Real seconds);
    // Clears the ticks and the clock; the attempts and the hints taken stay counted.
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
    // The bench's own value for the goal's answer in this vessel; nullopt in another unit.
    std::optional<Real> AnswerValue(std::size_t goal, const BenchReadings& bench,
                                    const VesselReading& vessel) const;
    GoalState Judge(std::size_t goal, const BenchReadings& bench) const;

    Exercise exercise_;
    std::vector<AnswerAttempts> attempts_;
    int hintsTaken_ = 0;
    std::vector<GoalState> goals_;
    std::optional<Real> solvedAt_;
    BenchReadings solvedReadings_;
};
