// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace {

QString Megabytes(qint64 bytes) {
    return QLocale().toString(double(bytes) / (1024 * 1024), 'f', 1) + " MB";
}

}  // namespace

BenchOrError ReadBenchFile(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.isDir())
        return BenchFileError{BenchProblem::Unreadable, shown, BenchFileText::tr("είναι φάκελος")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BenchFileError{BenchProblem::Unreadable, shown, file.errorString()};
    // A file that grows while it is read, or a device with no size, is cut off at the limit.
    if (file.size() > BenchFormat::MaxBytes)
        return BenchFileError{BenchProblem::TooLarge, shown, Megabytes(file.size())};
    const QByteArray text = file.read(BenchFormat::MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return BenchFileError{BenchProblem::Unreadable, shown, file.errorString()};
    if (text.size() > BenchFormat::MaxBytes)
        return BenchFileError{BenchProblem::TooLarge, shown, Megabytes(text.size())};
    return BenchFromJson(text);
}

BenchFileError WriteBenchFile(const QString& path, const SavedBench& bench) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return {BenchProblem::Unwritable, shown, BenchFileText::tr("ο φάκελος δεν δημιουργείται")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {BenchProblem::Unwritable, shown, file.errorString()};
    const QByteArray text = BenchToJson(bench);
    if (file.write(text) != text.size() || !file.commit())
        return {BenchProblem::Unwritable, shown, file.errorString()};
    return {};
}
