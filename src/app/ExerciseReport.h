// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF report of a solved exercise: on its first page the exercise, the pupil, the goals with
// the values measured, the readings and the time taken; on the pages after it the notebook, the
// graph the notebook window shows and the table of the rows.
#pragma once

#include <QString>

#include "ExerciseCheck.h"
#include "Notebook.h"

class GraphCanvas;

// The notebook as the report prints it.
struct ReportNotebook {
    const Notebook* rows = nullptr;
    GraphCanvas* graph = nullptr;  // the graph shown, null when none is
};

// The notebook's rows as an HTML table, headings with their units.
QString NotebookReportHtml(const Notebook& notebook);

// The report as HTML, the text the PDF page is set from.
QString ExerciseReportHtml(const ExerciseCheck& check, const QString& pupil);
// Writes the report to `path`; false with `error` set when the file cannot be written.
bool WriteExerciseReport(const QString& path, const ExerciseCheck& check, const QString& pupil,
                         QString* error, const ReportNotebook& notebook = {});
