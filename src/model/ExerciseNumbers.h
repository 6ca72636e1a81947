// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers that differ from pupil to pupil: an exercise may give a quantity as a range, and each
// pupil gets a value of it drawn from their name and the exercise's id. The draw is ours alone
// (a 64-bit FNV-1a hash of the two, then SplitMix64), so the same pupil gets the same numbers
// on every machine and with every version of the libraries underneath.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Exercise.h"

// The seed of a pupil's numbers in an exercise. The pupil's name as the window gives it (trimmed,
// case folded); an empty name is a name too.
std::uint64_t NumberSeed(const std::string& pupil, const std::string& exerciseId);

// The values of the exercise's ranges for this seed, in the ranges' order: each a whole number
// of steps from the range's lower end, no further than its upper end.
DrawnNumbers DrawNumbers(const std::vector<NumberRange>& ranges, std::uint64_t seed);

// The exercise as the pupil gets it: every condition that names a number takes that value with
// its tolerance, and every "{name}" in its texts the value as `format` writes it.
Exercise WithNumbers(Exercise exercise, const DrawnNumbers& drawn,
                     const std::function<std::string(Real)>& format);

// The names that appear in a text as "{name}".
std::vector<std::string> PlaceholdersIn(const std::string& text);
