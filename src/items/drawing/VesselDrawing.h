// SPDX-License-Identifier: GPL-3.0-or-later
// How a beaker and a graduated cylinder show their contents: rows painted from the bottom of an
// off-screen buffer, fans about the spout when tilted, grains, marks and the falling stream, with
// the picture laid over them (white in the picture lets the contents show).
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>

#include "Vessel.h"  // the model: VesselKind, Real

// What the drawing reads of a vessel. Drawing never changes a quantity; only the stream's frame
// advances, once per drawing of a pouring vessel.
struct VesselLook {
    VesselKind kind = VesselKind::Beaker;
    bool tilted = false;
    PourMode pourMode = PourMode::None;
    MatterPhase phase = MatterPhase::None;
    std::uint32_t color = 0xFFFFFF;  // 0x00BBGGRR
    // A tinted solution's colour and a coloured solid's; white for the clear solutions and the
    // white solids, which are drawn as they always were.
    std::uint32_t tint = 0xFFFFFF, solidTint = 0xFFFFFF;
    Real volume = 0, liquidVolume = 0, solidVolume = 0;
    // What of the solid came out of the solution as crystals (part of solidVolume), and whether
    // the liquid boils: an upright beaker shows them.
    Real crystalVolume = 0;
    bool boiling = false;
};

// What a drawing depends on besides the picture and, while tilted, the stream frame: the routine
// and the row counts it paints. Looks with equal keys are drawn with the same pixels.
struct VesselDrawingKey {
    int routine = 0;
    bool fromWhite = false;  // the routine fills the buffer first: the old pixels do not matter
    VesselKind kind = VesselKind::Beaker;
    bool tilted = false;
    std::uint32_t color = 0, tint = 0, solidTint = 0;
    int rows = 0, solidRows = 0, liquidRows = 0;
    int crystals = 0;
    bool bubbles = false;

    bool operator==(const VesselDrawingKey&) const = default;
};

// The routine chosen by pour mode (and for the idle vessel by phase): fills `buffer` (already the
// picture's size; kept as 32-bit RGB) and lays `picture` over it, its fully transparent pixels
// letting the contents show. `streamFrame` is 1 or 2 and advances when a stream is drawn. Does
// nothing for modes that draw nothing, or without a buffer or a picture.
void DrawVesselContents(QImage& buffer, const QImage& picture, const VesselLook& look,
                        int& streamFrame);
// The mixture routine, called directly by dissolving.
void DrawMixture(QImage& buffer, const QImage& picture, const VesselLook& look);
// The keys of what DrawVesselContents and DrawMixture draw for `look`.
VesselDrawingKey DrawingKeyOf(const VesselLook& look);
VesselDrawingKey MixtureDrawingKeyOf(const VesselLook& look);

// Rows `top` … `bottom` of a buffer, inclusive.
struct RowBand {
    int top = 0, bottom = 0;
};
// Where a buffer that holds the drawing keyed `held` must be drawn again to hold the one keyed
// `wanted`: for upright liquid whose level alone moved, the rows between the two levels (every row
// outside them is the same in both drawings); nothing when the whole drawing must be made again.
std::optional<RowBand> RowsToRedraw(const VesselDrawingKey& held, const VesselDrawingKey& wanted);
// DrawVesselContents limited to `rows`, every other row of `buffer` left as it is.
void DrawVesselContentsInRows(QImage& buffer, const QImage& picture, const VesselLook& look,
                              RowBand rows);

// The row of the picture on which an upright vessel's contents end (their top line), or INT_MAX
// when it shows none. What stands in the vessel is seen through the contents below it.
int ContentsTop(const VesselLook& look);
// Whether a tilted buffer that holds the drawing keyed `held` can be brought to the one keyed
// `wanted` by DrawPouringLevel: liquid pouring out of the same vessel in the same colour, its
// level alone moved, if at all.
bool PouringLevelRedrawable(const VesselDrawingKey& held, const VesselDrawingKey& wanted);
// DrawVesselContents for a tilted vessel pouring liquid out, on a buffer that holds its drawing at
// `heldRows` rows with either stream frame: only the fans between the two levels and the stream
// are painted again, each pixel as the whole drawing would leave it.
void DrawPouringLevel(QImage& buffer, const QImage& picture, const VesselLook& look, int heldRows,
                      int& streamFrame);
// Finds, once, what DrawPouringLevel needs to know of a tilted vessel of that kind with a buffer
// of that size, so that the first step of a pour does not wait for it.
void PrepareTiltedDrawing(VesselKind kind, QSize size);
