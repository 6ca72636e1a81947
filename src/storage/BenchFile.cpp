// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include "SafeFile.h"

namespace {

// Counts 1024 * 1024 bytes to the MB and keeps one decimal, in the user's locale: 17301504 bytes
// give 16.5 (or 16,5) MB.
QString Megabytes(qint64 bytes) {
    return QLocale().toString(double(bytes) / (1024 * 1024), 'f', 1) + " MB";
}

}  // namespace

BenchOrError ReadBenchFile(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file;
    QString why;
    if (!safe_file::OpenForReading(file, path, &why))
        return BenchFileError{BenchProblem::Unreadable, shown, why};
    // A file that grows while it is read is cut off at the limit.
    if (file.size() > BenchFormat::MaxBytes)
        return BenchFileError{BenchProblem::TooLarge, shown, Megabytes(file.size())};
    // Asks for one byte past the limit, so a file that grew after the size check is refused below
    // instead of being parsed as a truncated text of exactly MaxBytes.
    const QByteArray text = file.read(BenchFormat::MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return BenchFileError{BenchProblem::Unreadable, shown, file.errorString()};
    if (text.size() > BenchFormat::MaxBytes)
        return BenchFileError{BenchProblem::TooLarge, shown, Megabytes(text.size())};
    return BenchFromJson(text);
}

BenchFileError WriteBenchFile(const QString& path, const SavedBench& bench) {
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray text = BenchToJson(bench);
    // mkpath also succeeds when the folder is already there, so only a folder that cannot be made
    // stops the save here.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {BenchProblem::Unwritable, shown, BenchFileText::tr("ο φάκελος δεν δημιουργείται")};
    QSaveFile file;
    QString why;
    if (!safe_file::BeginSave(file, path, text.size(), &why))
        return {BenchProblem::Unwritable, shown, why};
    // The || stops at a failed write, so FinishSave runs only after the whole text went in.
    if (!safe_file::Write(file, text, &why) || !safe_file::FinishSave(file, &why))
        return {BenchProblem::Unwritable, shown, why};
    return {};
}
