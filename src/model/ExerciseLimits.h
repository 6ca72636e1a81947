// SPDX-License-Identifier: GPL-3.0-or-later
// Goals that no bench could ever meet: more than the vessel holds, a concentration past what
// the liquid can take, contents the vessel refuses, a meter unit that does not go with the
// contents. A file asking for one is the teacher's mistake, told at loading, not a goal that
// stays open for ever.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Exercise.h"

enum class GoalProblemKind : std::uint8_t {
    EmptyRange,           // the lower limit is above the upper one
    BelowZero,            // the quantity cannot be negative
    AboveCapacity,        // more than the vessel holds
    ConcentrationLimit,   // past saturation, or above 100 %
    UnitOfContents,       // the meter shows another unit for these contents
    ContentsNotInVessel,  // this vessel never holds these contents
    SameVesselOrder,      // the goal to share a vessel with is not an earlier one
};

struct GoalProblem {
    GoalProblemKind kind;
    std::optional<Quantity> quantity;  // the condition at fault, if any
    Real limit = 0;                    // the limit passed, where there is one
};

std::vector<GoalProblem> ProblemsOf(const Goal& goal, std::size_t index);
