// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's size, place and maximised or full-screen state, kept in the user's settings
// when it closes and given back at the next start.
#pragma once

#include "BenchZoom.h"

class QWidget;

void KeepWindowState(const QWidget& window);
// Before the window is first shown; a first start, or a kept state that no screen can show any
// more, leaves the window as it is.
void RestoreWindowState(QWidget& window);

// The bench's zoom, kept beside the window's state; 1 on a first start, or for a kept value that
// is not a number.
void KeepBenchZoom(const BenchZoom& zoom);
BenchZoom KeptBenchZoom();
