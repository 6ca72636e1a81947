// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundFileCheck.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

namespace {

// Decides whether a sound file can be played by walking its RIFF chunk headers, without reading
// samples. The walk starts after the 12-byte file header, takes the frame size from the format
// chunk and ends at the data chunk or the first fault. A per-path cache in front of it repeats the
// walk only when the file's size or modification time differs.
quint32 Le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 Le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Chunk names are four printable ASCII characters ("fmt ", "data", "LIST").
bool IsChunkName(const QByteArray& name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// The size of one frame (a sample for every channel) from a format chunk's body, or 0 when the
// format is not one the player decodes: integer PCM, float, or their extensible form.
int FrameSize(const QByteArray& format) {
    if (format.size() < 16) return 0;
    const quint16 tag = Le16(format, 0), channels = Le16(format, 2), blockAlign = Le16(format, 12),
                  bits = Le16(format, 14);
    const quint32 rate = Le32(format, 4);
    const bool known = tag == 1 || tag == 3 || tag == 0xfffe;
    // The 0 returned here doubles as "no format seen yet" in the walk, so a zero block size must
    // never pass as usable.
    if (!known || channels == 0 || rate == 0 || bits == 0 || blockAlign == 0) return 0;
    return blockAlign;
}

}  // namespace

TWaveVerdict CheckWaveFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return TWaveVerdict::Unreadable;
    const qint64 size = file.size();
    if (size > MaxSoundFileSize) return TWaveVerdict::TooLarge;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return TWaveVerdict::NotWave;
    int frameSize = 0;
    qint64 at = 12;
    for (int chunk = 0; chunk < MaxWaveChunks; ++chunk) {
        if (!file.seek(at)) return TWaveVerdict::CutShort;
        const QByteArray header = file.read(8);
        if (header.isEmpty()) return TWaveVerdict::NoFrames;  // the chunks ended without data
        if (header.size() < 8) return TWaveVerdict::CutShort;
        if (!IsChunkName(header.left(4))) return TWaveVerdict::BadChunk;
        const qint64 length = Le32(header, 4);
        // The length is held in 64 bits, so a claimed size near 4 GiB cannot wrap the sum and slip
        // under the file size.
        if (at + 8 + length > size) return TWaveVerdict::CutShort;
        if (header.startsWith("fmt ")) {
            frameSize = FrameSize(file.read(std::min<qint64>(length, 16)));
            if (frameSize == 0) return TWaveVerdict::NoFormat;
        } else if (header.startsWith("data")) {
            if (frameSize == 0) return TWaveVerdict::NoFormat;
            // With 16-bit stereo a frame is 4 bytes: a data chunk of 3 bytes has no frames, one of
            // 4 is playable.
            return length < frameSize ? TWaveVerdict::NoFrames : TWaveVerdict::Playable;
        }
        // A 16-byte format chunk at 12 puts the next header at 36; a 5-byte chunk advances 14, not
        // 13.
        at += 8 + length + (length & 1);  // chunks are padded to an even length
    }
    return TWaveVerdict::TooManyChunks;
}

bool TSoundFileCheck::Playable(const QString& path) {
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const auto known = seen_.constFind(path);
    if (known != seen_.constEnd() && known->Size == size && known->Modified == modified)
        return known->Playable;
    const bool playable = CheckWaveFile(path) == TWaveVerdict::Playable;
    // Refusals are remembered too, and a changed file's new verdict replaces the old one.
    seen_.insert(path, {size, modified, playable});
    return playable;
}
