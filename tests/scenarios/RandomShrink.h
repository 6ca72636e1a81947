// SPDX-License-Identifier: GPL-3.0-or-later
// Cuts a failing run of actions down: removes ever smaller blocks of actions, down to single ones,
// as long as the run still breaks the same rule.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// `breaks` replays a run and returns the rule it breaks, if any. `failing` breaks `rule`.
using BreaksRule = std::function<std::optional<std::string>(const std::vector<int>&)>;

inline std::vector<int> Shrink(std::vector<int> failing, const std::string& rule,
                               const BreaksRule& breaks, int maxReplays = 3000) {
    int replays = 0;
    const auto stillBreaks = [&](const std::vector<int>& run) {
        ++replays;
        const std::optional<std::string> broken = breaks(run);
        return broken && *broken == rule;
    };
    std::size_t block = failing.size() / 2;
    while (block >= 1 && replays < maxReplays) {
        bool removed = false;
        for (std::size_t start = 0; start < failing.size() && replays < maxReplays;) {
            std::vector<int> run(failing.begin(), failing.begin() + std::ptrdiff_t(start));
            const std::size_t end = std::min(failing.size(), start + block);
            run.insert(run.end(), failing.begin() + std::ptrdiff_t(end), failing.end());
            if (!run.empty() && stillBreaks(run)) {
                failing = std::move(run);
                removed = true;
            } else {
                start += block;
            }
        }
        if (!removed) block /= 2;
    }
    return failing;
}
