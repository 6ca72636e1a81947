// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of the audio library, which lives in a module of its own: the program
// loads it only once its window is up, so that the audio stack costs the start nothing.
#pragma once

#include <QString>

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Reads and decodes the wave file ahead, so that playing it later starts at once.
    virtual void Prepare(const QString& path) = 0;
    // Whether the file is decoded and would start at once.
    virtual bool Prepared(const QString& path) const = 0;
    // Plays the file, looped, in place of whatever plays.
    virtual void PlayLooped(const QString& path) = 0;
    virtual void Stop() = 0;
};

// The one function the module exports; its name carries the version of this interface, so a
// module left over from another build is not used.
#define KEMRA_SOUND_BACKEND_ENTRY "KemraSoundBackendV1"
extern "C" {
using KemraSoundBackendEntry = SoundBackend* (*)();
}
