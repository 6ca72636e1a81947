// SPDX-License-Identifier: GPL-3.0-or-later
// The two pour sounds beside the program: valid PCM wave files that loop without a
// click where the end runs back into the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads each sound file whole, walks its RIFF chunks into a Wave and checks format, length,
// loudness and the loop's seam. A parsing problem ends up as text in fault, beside whatever was
// read before it, so an empty fault means the walk found nothing wrong. Only the first test looks
// at fault; the second uses the samples alone.
struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
    std::string fault;
};

// Little-endian: starts at the highest byte and shifts down, so bytes 22 56 (hex) give 0x5622,
// 22050. The cast stops bytes above 0x7F from being sign-extended. The caller keeps at + bytes
// within b.
std::uint32_t Le(const std::string& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

Wave ReadWave(const std::string& path) {
    Wave wave;
    std::ifstream file(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        wave.fault = "not a RIFF WAVE file";
        return wave;
    }
    // The stored size leaves out the 8 bytes of id and size before it. Parsing goes on after a
    // mismatch, and a later chunk fault replaces this text.
    if (Le(b, 4, 4) != b.size() - 8) wave.fault = "RIFF size does not match the file";
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = Le(b, at + 4, 4);
        if (at + 8 + size > b.size()) {
            wave.fault = id + " chunk runs past the end";
            break;
        }
        if (id == "fmt ") {
            wave.format = static_cast<int>(Le(b, at + 8, 2));
            wave.channels = static_cast<int>(Le(b, at + 10, 2));
            wave.rate = static_cast<int>(Le(b, at + 12, 4));
            wave.bits = static_cast<int>(Le(b, at + 22, 2));
        } else if (id == "data") {
            // An odd last byte is dropped. The cast restores the sign: 0xFFFF becomes -1.
            for (size_t i = 0; i + 1 < size; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(Le(b, at + 8 + i, 2)));
        }
        // Chunks are padded to even length, and the pad byte is not in size: a size of 5 moves on
        // by 14.
        at += 8 + size + (size & 1);
    }
    return wave;
}

std::string SoundPath(const char* name) {
    return std::string(KEMRA_SOURCE_DIR) + "/resources/sounds/" + name;
}

TEST(PourSounds, AreShortMonoSixteenBitPcmWaves) {
    for (const char* name : {"pourliq.wav", "poursol.wav"}) {
        SCOPED_TRACE(name);
        const Wave wave = ReadWave(SoundPath(name));
        EXPECT_EQ(wave.fault, "");
        EXPECT_EQ(wave.format, 1);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.bits, 16);
        EXPECT_TRUE(wave.rate == 22050 || wave.rate == 44100) << wave.rate;
        // Stops here on a zero rate, which the division below could not take.
        ASSERT_GT(wave.rate, 0);
        const double seconds = static_cast<double>(wave.samples.size()) / wave.rate;
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 3.0);
    }
}

TEST(PourSounds, LoopWithoutAJumpAtTheSeam) {
    for (const char* name : {"pourliq.wav", "poursol.wav"}) {
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> s = ReadWave(SoundPath(name)).samples;
        ASSERT_GT(s.size(), 1000u);
        // From the last sample back to the first must be no bigger a step than the
        // sound takes between neighbours anyway (all but the rarest 5 % of them);
        // and the sound is not silence.
        std::vector<int> steps;
        double power = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            steps.push_back(std::abs(s[i] - s[i - 1]));
            power += static_cast<double>(s[i]) * s[i];
        }
        std::sort(steps.begin(), steps.end());
        EXPECT_GT(std::sqrt(power / s.size()), 1000.0);
        // 1001 samples give 1000 sorted steps, and index 950 leaves 49 larger or equal ones after
        // it.
        EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 95 / 100]);
    }
}

}  // namespace
