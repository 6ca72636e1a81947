// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: Qt Multimedia's QSoundEffect, one effect per file, at most one playing.
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

#include "SoundBackend.h"

namespace {

// Keeps one endlessly looping QSoundEffect per file path, made on first request and deleted with
// the backend, so a path prepared earlier is ready when PlayLooped asks for it. PlayLooped and
// Stop share the pointer to the effect last started, which is borrowed from the hash.
class EffectBackend final : public SoundBackend {
public:
    ~EffectBackend() override { qDeleteAll(effects_); }

    void Prepare(const QString& path) override { EffectFor(path); }

    bool Prepared(const QString& path) const override {
        // A path nobody asked for yields null here and gains no entry, so the answer is false.
        const QSoundEffect* effect = effects_.value(path);
        return effect && effect->status() == QSoundEffect::Ready;
    }

    void PlayLooped(const QString& path) override {
        Stop();
        QSoundEffect* effect = EffectFor(path);
        effect->play();
        playing_ = effect;
    }

    void Stop() override {
        if (playing_) playing_->stop();
        playing_ = nullptr;
    }

private:
    QSoundEffect* EffectFor(const QString& path) {
        // A reference into the hash: assigning to it below stores the new effect for later calls.
        QSoundEffect*& effect = effects_[path];
        if (!effect) {
            effect = new QSoundEffect();
            effect->setSource(QUrl::fromLocalFile(path));
            effect->setLoopCount(QSoundEffect::Infinite);
        }
        return effect;
    }

    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundBackend* KemraSoundBackendV1() {
    return new EffectBackend();
}
