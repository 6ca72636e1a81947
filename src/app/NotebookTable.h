// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook as a table for Qt's views: it reads the bench model's rows where they are and
// keeps none of its own, so the table, the files and the clipboard always show the same rows.
// Only the note is edited here, and it is written back through the bench model.
#pragma once

#include <QAbstractTableModel>

#include "BenchModel.h"

// How the figures are written: in the bench's language for the eye and the clipboard, with a
// point for files that other programs read.
enum class NumberStyle : std::uint8_t { Language, Point };

// The column's heading with its unit: "Όγκος (ml)".
QString NotebookHeading(NotebookColumn column);
// A cell as text; empty for a figure the bench could not know.
QString NotebookCell(const NotebookRow& row, NotebookColumn column, NumberStyle style);

class NotebookTable final : public QAbstractTableModel, private BenchObserver {
    Q_OBJECT
public:
    explicit NotebookTable(BenchModel& bench, QObject* parent = nullptr);
    ~NotebookTable() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void NotebookChanged() override;

    BenchModel& bench_;
    int shown_ = 0;  // the rows the views have been told of
};
