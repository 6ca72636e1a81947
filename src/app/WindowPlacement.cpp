// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <algorithm>

namespace {
// Starts with the window beside the bench at its full size, then corrects height, slide, width and
// at last overlap, each step working from what the one before left.
constexpr int Gap = 8;
}

SideBySide PlaceBeside(const QRect& bench, const QSize& window, int leastWidth,
                       const QRect& screen) {
    SideBySide place{bench.topLeft(), {bench.right() + 1 + Gap, bench.top()}, window.width(),
                     window.height()};
    if (screen.isEmpty()) return place;
    place.height = std::min(window.height(), screen.height());
    place.window.setY(
        std::max(screen.top(), std::min(bench.top(), screen.bottom() + 1 - place.height)));
    // With a bench 1000 wide at x 100, a window 1000 wide and a screen from 0 to 1919, the window
    // starts at 1108: overflow is 188, slide 100, room 912, and the width becomes 912 if
    // leastWidth is no more.
    const int overflow = place.window.x() + window.width() - 1 - screen.right();
    if (overflow <= 0) return place;
    // The bench keeps its size; it only moves as far left as it needs and the screen allows.
    const int slide = std::min(overflow, std::max(0, bench.left() - screen.left()));
    place.bench.rx() -= slide;
    place.window.rx() -= slide;
    const int room = screen.right() + 1 - place.window.x();
    place.width = std::max(std::min(window.width(), room), std::min(leastWidth, window.width()));
    if (place.width > room)
        place.window.setX(std::max(screen.left(), screen.right() + 1 - place.width));
    return place;
}
