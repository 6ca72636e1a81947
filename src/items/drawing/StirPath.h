// SPDX-License-Identifier: GPL-3.0-or-later
// The swing of a stirring rod: one step per tick, written as runs of equal steps. Each vessel
// kind has its own, which ends where it began.
#pragma once

#include <array>
#include <cstddef>
#include <span>

struct StirStep {
    int dx, dy;
};

struct StirRun {
    int count;
    StirStep step;
};

using StirPath = std::span<const StirStep>;

template <std::size_t N, std::size_t R>
constexpr std::array<StirStep, N> ExpandStirRuns(const StirRun (&runs)[R]) {
    std::array<StirStep, N> path{};
    std::size_t i = 0;
    for (const StirRun& run : runs) {
        for (int k = 0; k < run.count; ++k) path[i++] = run.step;
    }
    return path;
}

template <std::size_t N>
constexpr bool EndsWhereItBegan(const std::array<StirStep, N>& path) {
    int dx = 0, dy = 0;
    for (const StirStep& s : path) {
        dx += s.dx;
        dy += s.dy;
    }
    return dx == 0 && dy == 0;
}
