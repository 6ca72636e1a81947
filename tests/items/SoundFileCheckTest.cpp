// SPDX-License-Identifier: GPL-3.0-or-later
// Which sound files are handed to the audio library: every file a real classroom might hold
// beside the program, each judged from its header and chunk list alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "SoundFileCheck.h"

namespace {

QByteArray Le32(quint32 v) {
    v = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

QByteArray Le16(quint16 v) {
    v = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}

QByteArray Chunk(const QByteArray& name, const QByteArray& body) {
    return name + Le32(quint32(body.size())) + body + (body.size() % 2 ? QByteArray(1, 0) : "");
}

// A format chunk: 16-bit PCM at 22050 Hz with this many channels (and tag).
QByteArray Format(quint16 channels, quint16 tag = 1) {
    return Chunk("fmt ", Le16(tag) + Le16(channels) + Le32(22050) + Le32(22050 * 2 * channels) +
                             Le16(2 * channels) + Le16(16));
}

QByteArray Riff(const QByteArray& chunks) {
    return "RIFF" + Le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray Silence(int bytes) {
    return QByteArray(bytes, '\0');
}

struct TWaveCase {
    const char* Name;
    QByteArray Content;
    TWaveVerdict Verdict;
};

const TWaveCase Cases[] = {
    {"mono", Riff(Format(1) + Chunk("data", Silence(2000))), TWaveVerdict::Playable},
    {"stereo with a list chunk and an odd one",
     Riff(Format(2) + Chunk("LIST", "INFOISFT") + Chunk("odd ", "abc") +
          Chunk("data", Silence(4000))),
     TWaveVerdict::Playable},
    {"float", Riff(Format(1, 3) + Chunk("data", Silence(64))), TWaveVerdict::Playable},
    {"one frame exactly", Riff(Format(2) + Chunk("data", Silence(4))), TWaveVerdict::Playable},
    {"empty file", QByteArray(), TWaveVerdict::NotWave},
    {"text", "These are not the sounds.\n", TWaveVerdict::NotWave},
    // What common tools write for silence: a valid header and zero frames, 44 bytes in all.
    {"no frames", Riff(Format(1) + Chunk("data", {})), TWaveVerdict::NoFrames},
    {"less than a frame", Riff(Format(2) + Chunk("data", Silence(2))), TWaveVerdict::NoFrames},
    {"no data chunk", Riff(Format(1)), TWaveVerdict::NoFrames},
    {"header then zeros", "RIFF" + Le32(0) + "WAVE" + Silence(1 << 20), TWaveVerdict::BadChunk},
    {"data before the format", Riff(Chunk("data", Silence(200)) + Format(1)),
     TWaveVerdict::NoFormat},
    {"compressed format", Riff(Format(1, 2) + Chunk("data", Silence(200))),
     TWaveVerdict::NoFormat},
    {"format of no channels", Riff(Format(0) + Chunk("data", Silence(200))),
     TWaveVerdict::NoFormat},
    {"data promised past the end",
     Riff(Format(1) + "data" + Le32(100000) + Silence(100)), TWaveVerdict::CutShort},
    {"cut inside a chunk header", Riff(Format(1)) + "da", TWaveVerdict::CutShort},
    {"too many chunks",
     [] {
         QByteArray chunks = Format(1);
         for (int i = 0; i < MaxWaveChunks; ++i) chunks += Chunk("junk", "xy");
         return Riff(chunks + Chunk("data", Silence(200)));
     }(),
     TWaveVerdict::TooManyChunks},
    {"too large", Riff(Format(1) + Chunk("data", Silence(int(MaxSoundFileSize)))),
     TWaveVerdict::TooLarge},
};

class SoundFileCheckTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& content, const QString& name = "sound.wav") {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return file.fileName();
    }
    QTemporaryDir folder;
};

TEST_F(SoundFileCheckTest, JudgesEachFileByItsHeaderAndChunks) {
    for (const TWaveCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CheckWaveFile(Write(c.Content)), c.Verdict);
        EXPECT_EQ(TSoundFileCheck().Playable(Write(c.Content)), c.Verdict == TWaveVerdict::Playable);
    }
}

TEST_F(SoundFileCheckTest, MissingFilesAndFoldersAreUnreadable) {
    EXPECT_EQ(CheckWaveFile(folder.filePath("nothing.wav")), TWaveVerdict::Unreadable);
    EXPECT_EQ(CheckWaveFile(folder.path()), TWaveVerdict::Unreadable);
}

// The verdict is kept while the file keeps its size and time, and taken anew when either moves.
TEST_F(SoundFileCheckTest, ChecksAFileOnceWhileItStaysTheSame) {
    TSoundFileCheck check;
    const QByteArray good = Riff(Format(1) + Chunk("data", Silence(2000)));
    const QString path = Write(good);
    ASSERT_TRUE(check.Playable(path));
    const QDateTime modified = QFileInfo(path).lastModified();

    // Same size, same time: the file is not read again, so the old verdict stands.
    QByteArray spoiled = good;
    spoiled.replace(0, 4, "JUNK");
    Write(spoiled);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(check.Playable(path));

    // A new time: read again.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(check.Playable(path));

    // A new size, the same time: read again.
    Write(good + Silence(2));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(check.Playable(path));

    // Gone, then back.
    QFile::remove(path);
    EXPECT_FALSE(check.Playable(path));
    Write(good);
    EXPECT_TRUE(check.Playable(path));
}

}  // namespace
