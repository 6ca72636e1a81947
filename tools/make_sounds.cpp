// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the two looping pour sounds as 16-bit mono PCM WAV files:
//
//   make_sounds <folder>   writes <folder>/pourliq.wav and <folder>/poursol.wav
//
// Both are built as one period of a periodic signal: every event wraps round the
// end of the buffer and every filter runs round it until it settles, so the last
// sample leads into the first as smoothly as any two neighbours do and the loop
// has no seam to hear. Run by hand; the output is committed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

// Deterministic uniform numbers in [0, 1), the same on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    double Uniform() { return static_cast<double>(engine_()) / 4294967296.0; }
    double Between(double low, double high) { return low + (high - low) * Uniform(); }
    double Noise() { return 2.0 * Uniform() - 1.0; }

private:
    std::mt19937 engine_;
};

// A second-order section (RBJ cookbook), run round the buffer until its state
// has settled, so that the output is periodic with the buffer.
struct Biquad {
    double b0, b1, b2, a1, a2;

    static Biquad BandPass(double centre, double q) {
        const double w = 2 * kPi * centre / kRate, alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        return {alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
    }
    static Biquad LowPass(double corner, double q) {
        const double w = 2 * kPi * corner / kRate, alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha, c = std::cos(w);
        return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    }
    static Biquad HighPass(double corner, double q) {
        const double w = 2 * kPi * corner / kRate, alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha, c = std::cos(w);
        return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    }

    Signal RunRound(const Signal& x) const {
        Signal y(x.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (int pass = 0; pass < 3; ++pass) {
            for (size_t n = 0; n < x.size(); ++n) {
                const double out = b0 * x[n] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
                x2 = x1;
                x1 = x[n];
                y2 = y1;
                y1 = out;
                y[n] = out;
            }
        }
        return y;
    }
};

// Adds `event` into `mix` starting at `at`, wrapping round the end.
void AddRound(Signal& mix, const Signal& event, size_t at) {
    for (size_t i = 0; i < event.size(); ++i) mix[(at + i) % mix.size()] += event[i];
}

// A slow swell made of whole cycles per loop, so it too is periodic.
double Swell(size_t n, size_t length, const std::vector<std::pair<int, double>>& cycles) {
    const double t = static_cast<double>(n) / static_cast<double>(length);
    double value = 1.0;
    for (size_t i = 0; i < cycles.size(); ++i)
        value += cycles[i].second * std::sin(2 * kPi * cycles[i].first * t + 1.7 * i);
    return value;
}

// Scales to full range, then rounds the loudest peaks off so that the body of the
// sound, not its rare spikes, sets the loudness; ends at `peak`.
void Level(Signal& signal, double drive, double peak) {
    double most = 0;
    for (double s : signal) most = std::max(most, std::abs(s));
    if (most == 0) return;
    for (double& s : signal) s = peak * std::tanh(drive * s / most) / std::tanh(drive);
}

// Liquid: a rushing band of noise with bubbles that gulp upward in pitch.
Signal PourLiquid(size_t length) {
    Dice dice(20240611u);
    Signal noise(length);
    for (double& s : noise) s = dice.Noise();
    Signal rush = Biquad::BandPass(850, 0.6).RunRound(noise);
    const Signal body = Biquad::LowPass(220, 0.7).RunRound(noise);
    for (size_t n = 0; n < length; ++n)
        rush[n] = (rush[n] + 0.8 * body[n]) * Swell(n, length, {{2, 0.18}, {5, 0.1}, {9, 0.06}});

    Signal bubbles(length, 0.0);
    const int count = static_cast<int>(13.0 * length / kRate);
    for (int i = 0; i < count; ++i) {
        const double f0 = dice.Between(230, 650), rise = dice.Between(1.3, 1.9);
        const double duration = dice.Between(0.025, 0.06), decay = duration / 3;
        const double amplitude = dice.Between(0.25, 0.6);
        Signal bubble(static_cast<size_t>(duration * kRate));
        double phase = 0;
        for (size_t k = 0; k < bubble.size(); ++k) {
            const double t = static_cast<double>(k) / kRate;
            const double attack = std::min(1.0, t / 0.002);
            phase += 2 * kPi * f0 * (1 + (rise - 1) * t / duration) / kRate;
            // Ends at silence, so a bubble never leaves a step behind it.
            const double tail = 1.0 - static_cast<double>(k) / bubble.size();
            bubble[k] = amplitude * attack * tail * std::exp(-t / decay) * std::sin(phase);
        }
        AddRound(bubbles, bubble, static_cast<size_t>(dice.Uniform() * length));
    }
    Signal mix(length);
    for (size_t n = 0; n < length; ++n) mix[n] = 0.55 * rush[n] + bubbles[n];
    mix = Biquad::HighPass(60, 0.7).RunRound(mix);
    Level(mix, 1.5, 0.55);
    return mix;
}

// Solid: a trickle of grains, each a tiny tick, bunching and thinning, over a faint hiss.
Signal PourSolid(size_t length) {
    Dice dice(20240612u);
    Signal ticks(length, 0.0);
    const int count = static_cast<int>(260.0 * length / kRate);
    for (int i = 0; i < count; ++i) {
        // Draw a place, and keep it with the density of the moment: the grains bunch.
        size_t at = static_cast<size_t>(dice.Uniform() * length);
        if (dice.Uniform() > 0.5 * Swell(at, length, {{3, 0.6}, {7, 0.3}})) continue;
        const double amplitude = std::pow(dice.Uniform(), 2.0) * 0.9 + 0.1;
        const size_t size = static_cast<size_t>(dice.Between(6, 30));
        Signal tick(size);
        for (size_t k = 0; k < size; ++k)
            tick[k] = amplitude * dice.Noise() * std::exp(-static_cast<double>(k) / (size / 4.0)) *
                      (1.0 - static_cast<double>(k) / size);
        AddRound(ticks, tick, at);
    }
    Signal bright = Biquad::BandPass(3800, 0.9).RunRound(ticks);
    const Signal low = Biquad::BandPass(1400, 1.2).RunRound(ticks);
    Signal hiss(length);
    for (double& s : hiss) s = dice.Noise();
    hiss = Biquad::HighPass(2500, 0.7).RunRound(hiss);
    Signal mix(length);
    for (size_t n = 0; n < length; ++n)
        mix[n] = bright[n] + 0.5 * low[n] + 0.03 * hiss[n] * Swell(n, length, {{3, 0.4}});
    Level(mix, 3.0, 0.6);
    return mix;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const Signal& signal) {
    std::string data;
    for (double s : signal) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        PutLe(data, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    std::string out = "RIFF";
    PutLe(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);         // fmt chunk size
    PutLe(out, 1, 2);          // PCM
    PutLe(out, 1, 2);          // mono
    PutLe(out, kRate, 4);      // samples per second
    PutLe(out, kRate * 2, 4);  // bytes per second
    PutLe(out, 2, 2);          // bytes per sample frame
    PutLe(out, 16, 2);         // bits per sample
    out += "data";
    PutLe(out, static_cast<std::uint32_t>(data.size()), 4);
    out += data;
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const size_t length = kRate * 3 / 2;  // 1.5 s
    if (!WriteWav(folder + "/pourliq.wav", PourLiquid(length)) ||
        !WriteWav(folder + "/poursol.wav", PourSolid(length))) {
        std::fprintf(stderr, "cannot write the sounds into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
