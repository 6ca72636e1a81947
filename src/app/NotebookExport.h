// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook out of the program: a CSV file for spreadsheets and data tools (RFC 4180, UTF-8,
// a point for decimals, a heading row that names the units), and tab-separated text for the
// clipboard in the bench's language, which a spreadsheet pasted into reads as numbers.
#pragma once

#include <QByteArray>
#include <QString>

#include "Notebook.h"

QByteArray NotebookCsv(const Notebook& notebook);
QString NotebookTabs(const Notebook& notebook);
// Writes the CSV to `path`; false with `error` saying why when it cannot, and then a file that
// was there stays as it was.
bool SaveNotebookCsv(const QString& path, const Notebook& notebook, QString* error);
// Writes `bytes` to `path` the same checked way.
bool SaveNotebookFile(const QString& path, const QByteArray& bytes, QString* error);
