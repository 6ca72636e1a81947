// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own sound channel with broken sound files beside it, both on a machine without
// any audio device and with a sound server that really plays them (the real_sound test runs these
// again under tests/support/with-sound-server.sh): pours run as ever, nothing is reported,
// nothing hangs or crashes, the window keeps answering, also when the channel goes at the end.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "SoundFileCheck.h"
#include "VesselScenario.h"

namespace {

// A playable wave: 16-bit mono PCM at 22050 Hz, `samples` samples of a low square wave.
QByteArray Wave(int samples) {
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 s = (i / 50) % 2 ? 3000 : -3000;
        data.append(reinterpret_cast<const char*>(&s), 2);
    }
    const auto le32 = [](quint32 v) {
        v = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&v), 4);
    };
    const auto le16 = [](quint16 v) {
        v = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&v), 2);
    };
    return "RIFF" + le32(quint32(36 + data.size())) + "WAVE" + "fmt " + le32(16) + le16(1) +
           le16(1) + le32(22050) + le32(44100) + le16(2) + le16(16) + "data" +
           le32(quint32(data.size())) + data;
}

// A file that locks the audio library in a loop on the GUI thread never lets the test return;
// rather than wait for the test runner's time limit, name the file and end the run.
class TWatchdog {
public:
    explicit TWatchdog(const char* what)
        : thread_([this, what] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::minutes(2), [this] { return finished_; })) {
                  std::fprintf(stderr, "The window stopped answering with: %s\n", what);
                  std::_Exit(1);
              }
          }) {}
    ~TWatchdog() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

struct SoundFileCase {
    const char* name;
    QByteArray liquid, solid;  // pourliq.wav, poursol.wav
};

const QByteArray kPlayable = Wave(4000);
const SoundFileCase kCases[] = {
    {"both playable", kPlayable, kPlayable},
    {"both empty", QByteArray(), QByteArray()},
    {"solid sound empty", kPlayable, QByteArray()},
    {"liquid sound not a wave", QByteArray("These are not the sounds.\n"), kPlayable},
    {"solid sound only a header", kPlayable, kPlayable.left(44)},
    {"liquid sound cut short", kPlayable.left(1000), kPlayable},
    {"solid sound's data past its end", kPlayable, kPlayable.left(44) + QByteArray(3, '\x7f')},
    // What common tools write for silence: a valid header and no frame at all.
    {"liquid sound without frames", Wave(0), kPlayable},
    {"solid sound a header and zeros", kPlayable, kPlayable.left(12) + QByteArray(2 << 20, '\0')},
    {"liquid sound far too long", Wave(int(MaxSoundFileSize / 2)), kPlayable},
};

class RealSound : public VesselScenario {
protected:
    void SetUp() override {
        VesselScenario::SetUp();
        ASSERT_TRUE(folder_.isValid());
        saved_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }
    void TearDown() override {
        SetSoundChannel(nullptr);  // the program's channel goes before its files
        QDir::setCurrent(saved_);
        VesselScenario::TearDown();
    }

    // Qt reads and decodes sound files in a thread of its own, and plays them from the event
    // loop; a moment of the loop lets it get to the broken part before the test goes on, and an
    // event posted before it must come through: the window still answers. Nothing is measured
    // by the clock.
    static void LetTheSoundLoad() {
        bool answered = false;
        QTimer::singleShot(0, [&answered] { answered = true; });
        for (int i = 0; i < 4; ++i) QTest::qWait(25);
        EXPECT_TRUE(answered);
    }

    QTemporaryDir folder_;
    QString saved_;
};

TEST_F(RealSound, BrokenSoundFilesLeaveThePourAsItIs) {
    for (const SoundFileCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const TWatchdog watchdog(c.name);
        form->CleanSBClick();
        // A folder of its own: Qt keeps what it read of a file by its name.
        ASSERT_TRUE(QDir(folder_.path()).mkpath(c.name));
        QDir::setCurrent(folder_.filePath(c.name));
        for (const auto& [name, content] :
             {std::pair{"pourliq.wav", c.liquid}, std::pair{"poursol.wav", c.solid}}) {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
        // A fresh channel of the program's own kind, which has never seen these files.
        SetSoundChannel(nullptr);
        Messages().clear();

        auto* beaker = Create<TGlass250ml>("CMGlass250ml", {220, 200});
        auto* water = Create<TWaterBottle>("CMWater", {20, 20});
        auto* salt = Create<TNaClBox>("CMSalt", {120, 20});
        // The sound is given time to load only while no pour timer runs, so that no tick comes
        // from the clock.
        SetTimersAvailable(false);
        RightDragOnto(water, beaker);
        LetTheSoundLoad();
        LeftClick(beaker);
        SetTimersAvailable(true);
        Messages().clear();

        RightDragOnto(water, beaker);
        Ticks(beaker, 20);
        LeftClick(beaker);
        RightDragOnto(salt, beaker);  // the other file, straight after the first
        Ticks(beaker, 10);
        LeftClick(beaker);
        Sound().PlayLooped("poursol.wav");
        LetTheSoundLoad();
        Sound().StopAll();
        // Both files now known to the channel.
        RightDragOnto(water, beaker);
        Ticks(beaker, 2);
        LeftClick(beaker);

        EXPECT_EQ(beaker->Contents.LiquidVolume(), 11);
        EXPECT_NEAR(double(beaker->Contents.SolidAdded()), 0.1, 1e-12);
        EXPECT_EQ(water->Amount(), BottleInitialAmount - 11);
        EXPECT_EQ(water->pos(), QPoint(20, 20));
        EXPECT_EQ(salt->pos(), QPoint(120, 20));
        EXPECT_TRUE(Messages().isEmpty());
        EXPECT_EQ(beaker->Timer, nullptr);
        // As when the program ends: the channel and its sounds go (and must not wait for ever).
        SetSoundChannel(nullptr);
    }
}

TEST_F(RealSound, TheChannelGoesWhileASoundStillLoads) {
    QFile file("pourliq.wav");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Wave(200000));
    file.close();
    for (int round = 0; round < 3; ++round) {
        SetSoundChannel(nullptr);
        Sound().PlayLooped("pourliq.wav");
        Sound().StopAll();
        Sound().PlayLooped("pourliq.wav");
        SetSoundChannel(nullptr);  // no waiting: the file may be half read
    }
    LetTheSoundLoad();
    SUCCEED();
}

}  // namespace
