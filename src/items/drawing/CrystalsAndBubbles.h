// SPDX-License-Identifier: GPL-3.0-or-later
// What an upright beaker shows besides its rows: crystals that came out of the solution, lying on
// the bottom in front of any heap, and bubbles in liquid that boils. Both are small glyphs laid
// at fixed places, so the same contents always draw the same pixels.
#pragma once

#include <cstdint>

#include "PixelCanvas.h"
#include "Vessel.h"  // Real

namespace VesselSpecks {

// How many crystals show for `crystalVolume` ml of them: one for every 2.5 ml begun, at least one
// for any, and no more than fit in the layers that `crystalRows` rows of heap reach (a layer
// always).
int CrystalCount(Real crystalVolume, int crystalRows);
// The first `count` crystals, the bottom layer first, each layer filled from the middle out.
void DrawCrystals(PixelCanvas& canvas, int count, std::uint32_t fill);

// Every bubble that lies wholly between row `firstRow` and row `lastRow` of the beaker (counted
// from 0 at the bottom, as its rows are).
void DrawBubbles(PixelCanvas& canvas, int firstRow, int lastRow);

}  // namespace VesselSpecks
