// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutosaveSlot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Claims a numbered autosave name in a folder by locking a companion file, and moves unusable
// files aside under a dated name. Take tries the numbers upward and keeps the first lock it gets,
// which the slot then holds for its own lifetime.
QString AutosaveSlot::NameOf(int number) {
    return number == 1 ? QString::fromLatin1(FirstName)
                       : QStringLiteral("autosave-%1.kemra").arg(number);
}

bool AutosaveSlot::Take(const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    for (int number = 1; number <= MaxWindows; ++number) {
        const QString path = QDir(folder).filePath(NameOf(number));
        auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        // Held as long as the window is open, however long that is: only a holder that is gone
        // leaves a stale lock.
        lock->setStaleLockTime(0);
        qint64 pid = 0;
        QString host, application;
        // Read before tryLock, which replaces the information with this process's own. Information
        // still present in a lock that can then be taken means its holder never unlocked it.
        const bool leftBehind = lock->getLockInfo(&pid, &host, &application);
        if (!lock->tryLock(0)) continue;
        lock_ = std::move(lock);
        number_ = number;
        path_ = path;
        died_ = leftBehind;
        // Runs once the lock is held and path_ is set, since the file pattern is built from path_.
        RemoveLeftovers();
        return true;
    }
    return false;
}

void AutosaveSlot::RemoveLeftovers() const {
    const QFileInfo autosave(path_);
    // QSaveFile's temporary files are the name and six more characters.
    const QString pattern = autosave.fileName() + QStringLiteral(".??????");
    const QDir folder = autosave.absoluteDir();
    for (const QFileInfo& leftover : folder.entryInfoList({pattern}, QDir::Files | QDir::Hidden))
        QFile::remove(leftover.absoluteFilePath());
}

QString KeepAside(const QString& path) {
    const QFileInfo info(path);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // The first try has no suffix, the next ones end in -2 up to -99. The symlink test catches a
    // link whose target is gone, which exists() reports as absent.
    for (int attempt = 1; attempt < 100; ++attempt) {
        QString name = info.completeBaseName() + '-' + stamp;
        if (attempt > 1) name += QStringLiteral("-%1").arg(attempt);
        const QString aside = info.dir().filePath(name + '.' + info.suffix());
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink()) continue;
        return QFile::rename(path, aside) ? aside : QString();
    }
    return {};
}
