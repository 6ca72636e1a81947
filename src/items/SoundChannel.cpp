// The real sound channel: Qt Multimedia's QSoundEffect, one effect per file, at most one playing.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

#include "Services.h"

namespace {

// The sounds are looked up in the working directory first; an installed program also finds them
// in its data folder, so that it works when started from a desktop menu.
QString LocateSound(const QString& fileName) {
    const QFileInfo local(QDir::current(), fileName);
    if (local.isFile()) return local.absoluteFilePath();
    const QFileInfo installed(QCoreApplication::applicationDirPath() + "/../share/kemra/" +
                              fileName);
    if (installed.isFile()) return installed.absoluteFilePath();
    return {};
}

class EffectChannel final : public SoundChannel {
public:
    void PlayLooped(const QString& fileName) override {
        StopAll();
        const QString path = LocateSound(fileName);
        if (path.isEmpty()) return;  // a missing sound is not an error: the pour goes on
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

    ~EffectChannel() override { qDeleteAll(effects_); }

private:
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

std::unique_ptr<SoundChannel>& Channel() {
    static std::unique_ptr<SoundChannel> channel;
    return channel;
}

}  // namespace

SoundChannel& Sound() {
    if (!Channel()) Channel() = std::make_unique<EffectChannel>();
    return *Channel();
}

std::unique_ptr<SoundChannel> SetSoundChannel(std::unique_ptr<SoundChannel> channel) {
    std::unique_ptr<SoundChannel> previous = std::move(Channel());
    Channel() = std::move(channel);
    return previous;
}
