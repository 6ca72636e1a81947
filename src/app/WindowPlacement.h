// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window that works beside the bench goes: to the bench's right where the screen has
// room, with the bench slid left first when that makes room, then narrowed down to its least
// width, and over the bench's right part only on a screen too narrow for both. Level with the
// bench, unless that would take its foot past the screen's: then higher, and on a screen lower
// than the window, as high as the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct SideBySide {
    QPoint bench;   // the bench frame's new top left corner
    QPoint window;  // the other window frame's top left corner
    int width = 0;  // the other window frame's width
    int height = 0;  // and its height
};

// `bench` is the bench's frame and `window` the other's as the screen shows them, `leastWidth`
// the narrowest the other may be; `screen` the available area.
SideBySide PlaceBeside(const QRect& bench, const QSize& window, int leastWidth,
                       const QRect& screen);
