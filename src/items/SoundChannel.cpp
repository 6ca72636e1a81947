// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound channel: Qt Multimedia's QSoundEffect, one effect per file, at most one playing.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

#include "Services.h"
#include "SoundFileCheck.h"

// Built from the executable's own folder, so the data is found wherever the tree is installed: a
// program in /opt/k/bin looks in /opt/k/bin/../share/kemra.
QString SoundDataFolder() {
    return QCoreApplication::applicationDirPath() + "/../share/kemra";
}

// A file in the current directory wins over one of the same name in the data folder. The result is
// absolute, or empty when neither folder has it.
QString LocateSound(const QString& fileName, const QString& dataFolder) {
    for (const QString& folder : {QDir::currentPath(), dataFolder}) {
        const QFileInfo file(QDir(folder), fileName);
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

namespace {

class EffectChannel final : public SoundChannel {
public:
    void PlayLooped(const QString& fileName) override {
        // Comes before the lookup, so a file that can't be played still silences the previous
        // sound.
        StopAll();
        const QString path = LocateSound(fileName, SoundDataFolder());
        // A missing or unreadable sound is not an error: the pour goes on in silence.
        if (path.isEmpty() || !checked_.Playable(path)) return;
        // The reference points into the hash: a new path inserts a null pointer, which the
        // assignment below fills for later calls.
        QSoundEffect*& effect = effects_[path];
        if (!effect) {
            effect = new QSoundEffect();
            effect->setSource(QUrl::fromLocalFile(path));
            effect->setLoopCount(QSoundEffect::Infinite);
        }
        effect->play();
        playing_ = effect;
    }

    void StopAll() override {
        if (playing_) playing_->stop();
        playing_ = nullptr;
    }

    // The effects have no parent, so the channel owns them.
    ~EffectChannel() override { qDeleteAll(effects_); }

private:
    TSoundFileCheck checked_;
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

std::unique_ptr<SoundChannel>& Channel() {
    static std::unique_ptr<SoundChannel> channel;
    return channel;
}

}  // namespace

SoundChannel& Sound() {
    // Also makes a fresh real channel after SetSoundChannel was given null.
    if (!Channel()) Channel() = std::make_unique<EffectChannel>();
    return *Channel();
}

std::unique_ptr<SoundChannel> SetSoundChannel(std::unique_ptr<SoundChannel> channel) {
    std::unique_ptr<SoundChannel> previous = std::move(Channel());
    Channel() = std::move(channel);
    return previous;
}
