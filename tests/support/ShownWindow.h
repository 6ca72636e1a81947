// SPDX-License-Identifier: GPL-3.0-or-later
// What a window really shows on the screen, for tests that judge repaints.
#pragma once

#include <QImage>

class QWidget;

// The window as it stands after the repaints asked for so far: the offscreen screen hands out
// the window's own backing store, so rows a step forgot to repaint show their old pixels here.
QImage ShownWindow(QWidget* window);
