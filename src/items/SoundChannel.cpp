// The real sound channel: Qt Multimedia's QSoundEffect, one effect per file, at most one playing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include "Services.h"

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

// Qt's wave reader waits for ever for the bytes a file promises and does not hold (an empty file,
// one cut short), and deleting any sound effect then waits for that reader: the program would
// hang when it ends. Such a file counts as missing.
bool HoldsItsWaveData(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
    for (qint64 at = 12; at + 8 <= file.size();) {
        file.seek(at);
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) return false;
        const qint64 length = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("data")) return at + 8 + length <= file.size();
        at += 8 + length + (length & 1);  // chunks are padded to an even length
    }
    return false;
}

class EffectChannel final : public SoundChannel {
public:
    void PlayLooped(const QString& fileName) override {
        StopAll();
        const QString path = LocateSound(fileName, SoundDataFolder());
        // A missing or unreadable sound is not an error: the pour goes on in silence.
        if (path.isEmpty() || !HoldsItsWaveData(path)) return;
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
