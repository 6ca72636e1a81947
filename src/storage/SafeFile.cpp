// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>

namespace safe_file {

namespace {

class SafeFileText {
    Q_DECLARE_TR_FUNCTIONS(SafeFileText)
};

QString NotRegular() {
    return SafeFileText::tr("δεν είναι κανονικό αρχείο");
}

}  // namespace

QString NotWritableThere(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return SafeFileText::tr("είναι φάκελος");
    if (info.exists() && !info.isFile()) return NotRegular();
    return {};
}

bool OpenForReading(QFile& file, const QString& path, QString* error) {
    const QFileInfo info(path);
    if (!info.isNativePath()) {
        if (file.open(QIODevice::ReadOnly)) return true;
        *error = file.errorString();
        return false;
    }
    // Opened without blocking, so a FIFO answers at once; what it is is asked of the open file
    // itself, so it cannot be swapped for another between the question and the reading.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        file.setFileName(path);
        file.open(QIODevice::ReadOnly);  // for the system's own words
        *error = file.errorString();
        file.close();
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        *error = S_ISDIR(status.st_mode) ? SafeFileText::tr("είναι φάκελος") : NotRegular();
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = file.errorString();
        return false;
    }
    return true;
}

bool BeginSave(QSaveFile& file, const QString& path, qint64 bytes, QString* error) {
    if (const QString refused = NotWritableThere(path); !refused.isEmpty()) {
        *error = refused;
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // Said before anything is written: a disk that fills half way through is caught by the
    // writes themselves.
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes) {
        *error = SafeFileText::tr("δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο");
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool FinishSave(QSaveFile& file, QString* error) {
    // QSaveFile::commit() notices a failed write() but not a failed flush of what write()
    // buffered: on a full disk it would put an empty file in place of the old one. So the
    // buffer is flushed here, and any error at all cancels the save.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        Abandon(file);
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool Write(QSaveFile& file, const QByteArray& bytes, QString* error) {
    if (file.write(bytes) == bytes.size()) return true;
    *error = file.error() != QFileDevice::NoError
                 ? file.errorString()
                 : SafeFileText::tr("δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο");
    Abandon(file);
    return false;
}

void Abandon(QSaveFile& file) {
    file.cancelWriting();
    file.commit();  // removes the temporary file, and only that
}

QString Shortened(const QString& text, qsizetype length) {
    if (text.size() <= length) return text;
    // Never half a character outside the Basic Multilingual Plane.
    if (text.at(length - 1).isHighSurrogate()) --length;
    return text.left(length) + QChar(0x2026);
}

}  // namespace safe_file
