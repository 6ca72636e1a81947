// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotebookExport.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "NotebookTable.h"
#include "SafeFile.h"

namespace {

// A field quoted only when it must be: a comma, a quote or a line break in it.
QString CsvField(const QString& text) {
    // Text with none of the four characters goes out untouched, so plain cells and headings carry
    // no quotes.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on, or the outer ones would be doubled
    // too: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A cell for the clipboard: a tab or a line break would start another cell or row.
QString TabField(QString text) {
    // The replacement is one for one, so a CR LF pair leaves two spaces.
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return text;
}

// The heading and the rows go through the same loop and the same `field`, so columns line up in
// both formats. Each line gets `end`, the last one too; an empty notebook gives the heading alone.
template <class Field>
QString Lines(const Notebook& notebook, NumberStyle style, QChar separator, const QString& end,
              Field field) {
    QString text;
    auto line = [&](auto cell) {
        for (int c = 0; c < NotebookColumnCount; ++c) {
            if (c > 0) text += separator;
            text += field(cell(static_cast<NotebookColumn>(c)));
        }
        text += end;
    };
    line([](NotebookColumn column) { return NotebookHeading(column); });
    for (const NotebookRow& row : notebook.Rows())
        line([&](NotebookColumn column) { return NotebookCell(row, column, style); });
    return text;
}

}  // namespace

QByteArray NotebookCsv(const Notebook& notebook) {
    return Lines(notebook, NumberStyle::Point, QLatin1Char(','), QStringLiteral("\r\n"), CsvField)
        .toUtf8();
}

QString NotebookTabs(const Notebook& notebook) {
    return Lines(notebook, NumberStyle::Language, QLatin1Char('\t'), QStringLiteral("\n"), TabField);
}

bool SaveNotebookCsv(const QString& path, const Notebook& notebook, QString* error) {
    return SaveNotebookFile(path, NotebookCsv(notebook), error);
}

bool SaveNotebookFile(const QString& path, const QByteArray& text, QString* error) {
    QSaveFile file;
    QString why;
    // The size goes in before any byte is written. A QSaveFile replaces its target only on commit,
    // so returning early drops the new text and keeps the old file.
    if (safe_file::BeginSave(file, path, text.size(), &why)) {
        if (safe_file::Write(file, text, &why) && safe_file::FinishSave(file, &why)) return true;
    }
    // `error` may be null; the caller then learns only that the save failed.
    if (error) {
        *error = QCoreApplication::translate("NotebookExport", "Δεν γράφεται το αρχείο %1.").arg(path) +
                 QLatin1Char('\n') + why;
    }
    return false;
}
