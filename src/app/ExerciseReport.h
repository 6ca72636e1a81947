// SPDX-License-Identifier: GPL-3.0-or-later
// The one-page PDF report of a solved exercise: the exercise, the pupil, the goals with the
// values measured, the readings and the time taken.
#pragma once

#include <QString>

#include "ExerciseCheck.h"

// The report as HTML, the text the PDF page is set from.
QString ExerciseReportHtml(const ExerciseCheck& check, const QString& pupil);
// Writes the report to `path`; false with `error` set when the file cannot be written.
bool WriteExerciseReport(const QString& path, const ExerciseCheck& check, const QString& pupil,
                         QString* error);
