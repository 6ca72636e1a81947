// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook window beside the bench: the rows as a table a screen reader reads as one, with
// the pupil's note editable, the buttons to record now, copy for a spreadsheet and save a CSV
// file, and under the table the graph of the rows or the live graph of the pours.
#pragma once

#include <QWidget>

class BenchModel;
class NotebookGraph;
class NotebookTable;
class QPushButton;
class QTableView;

class NotebookWindow final : public QWidget {
    Q_OBJECT
public:
    explicit NotebookWindow(BenchModel& bench, QWidget* parent = nullptr);

    // A row for every vessel with something to read (the button and Ctrl+R).
    void Record();
    // The whole table on the clipboard as tab-separated text.
    void Copy();
    // Writes the CSV file; false, having said why, when it cannot.
    bool SaveCsv(const QString& path);

    // Components, for the tests and the screenshots.
    QTableView* Table = nullptr;
    QPushButton* RecordButton = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* ExportButton = nullptr;
    NotebookGraph* Graph = nullptr;

private:
    void AskForCsv();

    BenchModel& bench_;
    NotebookTable* rows_ = nullptr;
};
