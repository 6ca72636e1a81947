// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound channel. The audio library and all it pulls in stay out of the program until
// sound is first wanted: the channel loads the sound module then (or earlier, when the window
// asks it to prepare the sounds once it is up), and hands it only files that can be played.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "ModuleEntry.h"
#include "Services.h"
#include "SoundBackend.h"
#include "SoundFileCheck.h"

QString SoundDataFolder() {
    return QCoreApplication::applicationDirPath() + "/../share/kemra";
}

QString LocateSound(const QString& fileName, const QString& dataFolder) {
    for (const QString& folder : {QDir::currentPath(), dataFolder}) {
        const QFileInfo file(QDir(folder), fileName);
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

namespace {

QStringList& FoldersSet() {
    static QStringList folders;
    return folders;
}

}  // namespace

QStringList ModuleFolders() {
    if (!FoldersSet().isEmpty()) return FoldersSet();
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin, QDir(bin).filePath(QStringLiteral(KEMRA_MODULE_FROM_BIN))};
}

void SetModuleFolders(const QStringList& folders) {
    FoldersSet() = folders;
}

QFunctionPointer ModuleEntry(const QString& fileName, const char* entry, QString* why) {
    QStringList errors;
    for (const QString& folder : ModuleFolders()) {
        const QString file = QDir(folder).filePath(fileName);
        if (!QFileInfo(file).isFile()) continue;
        QLibrary module(file);
        if (const QFunctionPointer found = module.resolve(entry)) return found;
        errors << module.errorString();
    }
    *why = errors.isEmpty() ? QStringLiteral("not found") : errors.join(QStringLiteral("; "));
    return nullptr;
}

namespace {

std::unique_ptr<SoundBackend> LoadBackend() {
    QString why;
    const auto entry = reinterpret_cast<KemraSoundBackendEntry>(
        ModuleEntry(QStringLiteral("libkemra_sound.so"), KEMRA_SOUND_BACKEND_ENTRY, &why));
    if (entry) return std::unique_ptr<SoundBackend>(entry());
    // Without the module the bench works as ever, in silence.
    qWarning("kemra: no sound module, pours are silent (%s)", qPrintable(why));
    return nullptr;
}

class ModuleChannel final : public SoundChannel {
public:
    void PlayLooped(const QString& fileName) override {
        StopAll();
        const QString path = PlayablePath(fileName);
        if (path.isEmpty()) return;
        if (SoundBackend* backend = Backend()) backend->PlayLooped(path);
    }

    void StopAll() override {
        if (backend_) backend_->Stop();
    }

    void Prepare(const QStringList& fileNames) override {
        for (const QString& fileName : fileNames) {
            const QString path = PlayablePath(fileName);
            if (path.isEmpty()) continue;
            if (SoundBackend* backend = Backend()) backend->Prepare(path);
        }
    }

    bool Prepared(const QString& fileName) const override {
        const QString path = backend_ ? PlayablePath(fileName) : QString();
        return !path.isEmpty() && backend_->Prepared(path);
    }

private:
    // The file to hand to the sound module, or empty: a missing or unreadable sound is not an
    // error, the pour goes on in silence.
    QString PlayablePath(const QString& fileName) const {
        const QString path = LocateSound(fileName, SoundDataFolder());
        return !path.isEmpty() && checked_.Playable(path) ? path : QString();
    }

    SoundBackend* Backend() {
        if (!tried_) {
            tried_ = true;
            backend_ = LoadBackend();
        }
        return backend_.get();
    }

    mutable TSoundFileCheck checked_;
    bool tried_ = false;
    std::unique_ptr<SoundBackend> backend_;
};

std::unique_ptr<SoundChannel>& Channel() {
    static std::unique_ptr<SoundChannel> channel;
    return channel;
}

}  // namespace

SoundChannel& Sound() {
    if (!Channel()) Channel() = std::make_unique<ModuleChannel>();
    return *Channel();
}

std::unique_ptr<SoundChannel> SetSoundChannel(std::unique_ptr<SoundChannel> channel) {
    std::unique_ptr<SoundChannel> previous = std::move(Channel());
    Channel() = std::move(channel);
    return previous;
}
