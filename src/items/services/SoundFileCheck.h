// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a sound file is safe to hand to the audio library. Qt's wave reader loops for ever on a
// file without a single frame, walks a file of zeros a few bytes at a time on the calling thread,
// waits for ever for bytes a file promises and does not hold, and keeps a whole file in memory
// for the program's life. A file it could trip on counts as missing: the pour then runs silent.
// Qt Core only, and bounded: a few small reads a file, whatever its size.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

enum class TWaveVerdict {
    Playable,
    Unreadable,      // missing, a folder, or not to be opened
    TooLarge,        // far beyond a short looped sound
    NotWave,         // no RIFF/WAVE header
    BadChunk,        // a chunk whose name is not four letters (zeros, say)
    CutShort,        // a chunk runs past the end of the file
    TooManyChunks,   // a walk longer than any real wave file needs
    NoFormat,        // no usable format before the data
    NoFrames,        // the data holds less than one frame
};

// The largest sound file accepted: the pour sounds are a second or two long.
inline constexpr qint64 MaxSoundFileSize = 4 * 1024 * 1024;
// The most chunks walked before the data chunk.
inline constexpr int MaxWaveChunks = 32;

// Reads the file's header and chunk list, never its samples.
TWaveVerdict CheckWaveFile(const QString& path);

// Checks each file once and remembers the verdict while its size and modification time stay.
class TSoundFileCheck {
public:
    bool Playable(const QString& path);

private:
    struct TSeen {
        qint64 Size;
        QDateTime Modified;
        bool Playable;
    };
    QHash<QString, TSeen> seen_;
};
