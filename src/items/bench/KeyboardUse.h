// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the user is working the bench with the keyboard, and the mark the focused item then
// wears. A mouse user never sees the mark: a press of a mouse button hides it until the next key.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Watches the whole program's input from now on; calling it again changes nothing.
void WatchKeyboardUse();
bool KeyboardInUse();
// Sets it directly (tests, and a window opened from a key).
void SetKeyboardInUse(bool inUse);

// A solid frame `width` px wide just inside `bounds`.
void PaintFrame(QPainter& painter, QRect bounds, int width, const QColor& colour);

// A solid two-tone frame just inside `bounds`: dark blue outside, white inside, so it shows on
// the white bench and on dark pictures alike, and at every scale.
void PaintFocusMark(QPainter& painter, QRect bounds);
inline constexpr QRgb FocusMarkBlue = 0xFF0B3DA8;  // 2 px wide, then 1 px of white
