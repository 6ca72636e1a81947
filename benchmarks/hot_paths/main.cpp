// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Services.h"

namespace {
// Overrides may be private: calls come through SoundChannel.
class Silence final : public SoundChannel {
    void PlayLooped(const QString&) override {}
    void StopAll() override {}
};
}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin while being constructed;
    // any value already in the environment is overwritten.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetSoundChannel(std::make_unique<Silence>());
    SetMessageSink([](const QString&) {});
    SetModuleFolders({QStringLiteral(KEMRA_MODULE_DIR)});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Done while app still exists, since it is destroyed only when main returns.
    SetSoundChannel(nullptr);
    return 0;
}
