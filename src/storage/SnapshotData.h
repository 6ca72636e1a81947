// SPDX-License-Identifier: GPL-3.0-or-later
// The bench model's snapshot as the data a bench file holds, and back. This is the one place
// where the model's items meet the file's: saving, opening, autosave and undo all pass here.
//
// What the model does not know (the scroll, the stacking order, the stream's picture, a rod's
// place in its swing, a vessel's residue) is left at its default here; the window fills it in.
#pragma once

#include "BenchModel.h"
#include "SavedBench.h"

// Items in the model's creation order.
SavedBench SavedFromSnapshot(const BenchSnapshot& snapshot);
// Items in creation order, which is the order of their ids. The next id and the next number of
// each kind follow the highest ones on the bench, which the file does not keep apart.
BenchSnapshot SnapshotFromSaved(const SavedBench& saved);

