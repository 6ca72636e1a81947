// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotebookTable.h"

#include <QCoreApplication>

#include "DisplayNumber.h"
#include "ItemNames.h"
#include "ModelText.h"

namespace {

// Takes a variable, which the translation tools cannot read, so the literals passed in are marked
// with QT_TRANSLATE_NOOP. The context there must be the same "NotebookTable" as here, or the
// lookup finds nothing.
QString Translated(const char* text) {
    return QCoreApplication::translate("NotebookTable", text);
}

// The views' section numbers are the enum's values, from 0 up. The cast checks nothing, so callers
// must pass a section within the table.
NotebookColumn ColumnAt(int section) {
    return static_cast<NotebookColumn>(section);
}

}  // namespace

// The same text heads the table, the CSV file, the clipboard and the graph's axes, so a change
// here shows in all of them.
QString NotebookHeading(NotebookColumn column) {
    switch (column) {
        case NotebookColumn::Time:
            return Translated(QT_TRANSLATE_NOOP("NotebookTable", "Χρόνος (s)"));
        case NotebookColumn::Vessel:
            return Translated(QT_TRANSLATE_NOOP("NotebookTable", "Δοχείο"));
        case NotebookColumn::Contents:
            return Translated(QT_TRANSLATE_NOOP("NotebookTable", "Περιέχει"));
        case NotebookColumn::Volume:
            return Translated(QT_TRANSLATE_NOOP("NotebookTable", "Όγκος (ml)"));
        case NotebookColumn::LiquidVolume:
            return Translated(QT_TRANSLATE_NOOP("NotebookTable", "Όγκος υγρού (ml)"));
        case NotebookColumn::Balance:
            return Translated(QT_TRANSLATE_NOOP("NotebookTable", "Ζυγός (g)"));
        case NotebookColumn::WeightPerVolume:
            return QStringLiteral("%w/v");
        case NotebookColumn::VolumePerVolume:
            return QStringLiteral("%v/v");
        case NotebookColumn::WeightPerWeight:
            return QStringLiteral("%w/w");
        case NotebookColumn::Molarity:
            return Translated(QT_TRANSLATE_NOOP("NotebookTable", "Μοριακότητα (mol/L)"));
        case NotebookColumn::Density:
            return Translated(QT_TRANSLATE_NOOP("NotebookTable", "Πυκνότητα (g/ml)"));
        case NotebookColumn::Note:
            return Translated(QT_TRANSLATE_NOOP("NotebookTable", "Σημείωση"));
    }
    // Reached only by a value with no case above.
    return {};
}

// Text columns return from the switch; columns with a figure break out of it and share the
// formatting below. They are listed one by one, with no default, so that a compiler which checks
// enum switches can point out a new column.
QString NotebookCell(const NotebookRow& row, NotebookColumn column, NumberStyle style) {
    switch (column) {
        case NotebookColumn::Vessel:
            return NameOf(row.kind, row.number);
        case NotebookColumn::Contents:
            return row.code == ContentCode::Empty
                       ? Translated(QT_TRANSLATE_NOOP("NotebookTable", "τίποτα"))
                       : ModelText(HintOfCode(row.code));
        case NotebookColumn::Note:
            return QString::fromStdString(row.note);
        case NotebookColumn::Time:
        case NotebookColumn::Volume:
        case NotebookColumn::LiquidVolume:
        case NotebookColumn::Balance:
        case NotebookColumn::WeightPerVolume:
        case NotebookColumn::VolumePerVolume:
        case NotebookColumn::WeightPerWeight:
        case NotebookColumn::Molarity:
        case NotebookColumn::Density:
            break;
    }
    const std::optional<Real> figure = FigureOf(row, column);
    // An unknown figure stays an empty cell, which cannot be mistaken for a measured zero.
    if (!figure) return {};
    // Rounded as the instruments round, so a row reads what the balance or the meter showed.
    const int decimals = DecimalsOf(column);
    // Both styles use the same number of decimals, so the file and the screen differ in how a
    // number is written, not in its precision.
    return style == NumberStyle::Point ? QString::fromStdString(FormatFixed(*figure, decimals))
                                       : DisplayNumber(*figure, decimals);
}

NotebookTable::NotebookTable(BenchModel& bench, QObject* parent)
    : QAbstractTableModel(parent), bench_(bench) {
    // Rows recorded before this table existed count as shown from the start; otherwise the first
    // NotebookChanged would announce them as new.
    shown_ = static_cast<int>(bench_.Notes().Rows().size());
    bench_.AddObserver(this);
}

NotebookTable::~NotebookTable() {
    // The bench must not call a table that is gone.
    bench_.RemoveObserver(this);
}

int NotebookTable::rowCount(const QModelIndex& parent) const {
    // Gives the rows announced, not the rows the notebook has now: Qt needs the count to change
    // only between the begin and end calls in NotebookChanged. A valid parent has no children, as
    // the table is flat.
    return parent.isValid() ? 0 : shown_;
}

int NotebookTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NotebookColumnCount;
}

QVariant NotebookTable::data(const QModelIndex& index, int role) const {
    const auto& rows = bench_.Notes().Rows();
    // Checked against the notebook itself, not `shown_`: it may have lost rows that the views have
    // not yet been told about.
    if (!index.isValid() || index.row() >= static_cast<int>(rows.size())) return {};
    const NotebookRow& row = rows[static_cast<std::size_t>(index.row())];
    const NotebookColumn column = ColumnAt(index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::AccessibleTextRole:
            // Editing starts from the same text that is shown, and a screen reader is given it
            // too.
            return NotebookCell(row, column, NumberStyle::Language);
        case Qt::TextAlignmentRole:
            // Figures stand to the right so their digits line up; a cell whose figure is unknown
            // falls back to the view's default, except in the time column.
            if (FigureOf(row, column) || column == NotebookColumn::Time)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
    }
}

QVariant NotebookTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    // Row numbers count from 1 for the reader, while the model's rows count from 0.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= NotebookColumnCount) return {};
    return NotebookHeading(ColumnAt(section));
}

Qt::ItemFlags NotebookTable::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The views open an editor only where this flag is set, so the other columns stay read-only;
    // setData checks the column again for callers that skip the flags.
    if (index.isValid() && ColumnAt(index.column()) == NotebookColumn::Note) flags |= Qt::ItemIsEditable;
    return flags;
}

bool NotebookTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || ColumnAt(index.column()) != NotebookColumn::Note)
        return false;
    // A note past the notebook's length is cut at a whole character, not refused: the pupil
    // keeps what fits.
    QString note = value.toString();
    while (static_cast<std::size_t>(note.toUtf8().size()) > Notebook::MaxNoteBytes) note.chop(1);
    // The limit is in UTF-8 bytes, but chop takes off UTF-16 units. A character outside the basic
    // plane has two units, and cutting one would leave a lone high surrogate at the end, so that
    // half goes as well.
    if (note.size() > 0 && note.back().isHighSurrogate()) note.chop(1);
    // The bench model tells of the change, and the views hear it from NotebookChanged.
    return bench_.SetNote(static_cast<std::size_t>(index.row()), note.toStdString());
}

// Compares the notebook with `shown_` to choose what to tell the views, as the event does not say
// what changed.
void NotebookTable::NotebookChanged() {
    const int rows = static_cast<int>(bench_.Notes().Rows().size());
    if (rows > shown_) {
        // Rows came at the end; the ones before are as they were.
        const int before = shown_;
        // The range is inclusive: going from 3 rows to 5 announces rows 3 and 4. `shown_` must
        // change between the two calls, since rowCount returns it.
        beginInsertRows({}, shown_, rows - 1);
        shown_ = rows;
        endInsertRows();
        // A restored bench may also have other rows where the old ones were.
        if (before > 0) emit dataChanged(index(0, 0), index(before - 1, NotebookColumnCount - 1));
    } else if (rows < shown_) {
        // With fewer rows there is no telling which ones went, so the views read everything again
        // and lose their selection.
        beginResetModel();
        shown_ = rows;
        endResetModel();
    } else if (rows > 0) {
        // The same count may still mean an edited note or other rows, so the whole table is marked
        // as changed. An empty table is left out, as it has no valid corner indexes.
        emit dataChanged(index(0, 0), index(rows - 1, NotebookColumnCount - 1));
    }
}
