// SPDX-License-Identifier: GPL-3.0-or-later
// How far the pupil has gone with each exercise of the list in this session: not yet touched,
// started (a goal met, an answer checked or a hint read), or solved. Shown as a mark before the
// exercise's name, and said in words to a screen reader.
#pragma once

#include <QIcon>
#include <QString>
#include <cstdint>

#include "ExerciseCheck.h"

enum class ExerciseProgress : std::uint8_t { Untouched, Started, Solved };

// Where the check has come to; never less than `before`, since what was done stays done.
ExerciseProgress ProgressOf(const ExerciseCheck& check, ExerciseProgress before);
QIcon ProgressIcon(ExerciseProgress progress);
QString ProgressText(ExerciseProgress progress);
