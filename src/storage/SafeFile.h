// SPDX-License-Identifier: GPL-3.0-or-later
// The file handling every reader and writer of the program's files shares. Only regular files
// are read or replaced: a FIFO would make the program wait for a writer that never comes, a
// device would be read or written without end. A save either completes or leaves the previous
// file as it was, and says why when it fails.
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace safe_file {

// Why `path` is no file to write to: it exists and is not a regular file (a FIFO, a device, a
// socket, a folder). Empty when it is a regular file or does not exist yet.
QString NotWritableThere(const QString& path);

// Opens `path` for reading when it is a regular file, without ever waiting on it; otherwise
// false with `error` saying why. Resource paths (":/…") are opened as they are.
bool OpenForReading(QFile& file, const QString& path, QString* error);

// Opens the temporary file that will replace `path` in its folder, once the disk is known to
// have room for `bytes`; false with `error` saying why.
bool BeginSave(QSaveFile& file, const QString& path, qint64 bytes, QString* error);
// Writes `bytes` whole, or gives the save up and says why: a write larger than Qt's buffer goes
// straight to the disk, and one the disk cuts short returns fewer bytes with no error set.
bool Write(QSaveFile& file, const QByteArray& bytes, QString* error);
// Writes what is left buffered and puts the file in place; false with `error` when any write,
// the flush or the move failed, and then the previous file is untouched.
bool FinishSave(QSaveFile& file, QString* error);
// Gives the save up: the temporary file goes, the previous file stays.
void Abandon(QSaveFile& file);

// The start of a text too long to quote whole in a message: at most `length` characters, an
// ellipsis marking what was left out.
QString Shortened(const QString& text, qsizetype length = 40);

}  // namespace safe_file
