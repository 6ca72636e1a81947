// SPDX-License-Identifier: GPL-3.0-or-later
// The bench on screen as data, and back: what saving, autosave and undo keep of it. The model's
// snapshot carries the items and their state; this adds what only the widgets know (the scroll,
// the stacking order, the falling stream's picture, a rod's place in its swing, the traces in an
// emptied vessel), so that a bench shown again looks and goes on exactly as the one kept.
#pragma once

#include "SavedBench.h"

class TBench;

SavedBench CaptureBench(const TBench& bench);
// Replaces the bench with `saved`, which must keep the rules between items (CheckBench).
void ShowSavedBench(TBench& bench, const SavedBench& saved);
