// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrystalsAndBubbles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace VesselSpecks {
namespace {

constexpr std::uint32_t Black = 0x000000;

// A crystal seen from the side: a six-sided prism with the edge between its two front faces.
// 'o' is the outline, 'f' the crystal's colour, a space leaves the pixel as it is.
constexpr int CrystalWidth = 9, CrystalHeight = 6;
constexpr std::array<const char*, CrystalHeight> CrystalGlyph = {
    "  ooooo  ", " offoffo ", "offfofffo", "offfofffo", " offoffo ", "  ooooo  ",
};

// Crystals lie in layers on the beaker's bottom (y = 90), each layer on the one below, the odd
// layers between the crystals of the even ones. The left edges, in the order a layer fills: from
// the middle out.
constexpr int BottomY = 90;
constexpr int EvenLayer[] = {41, 32, 50, 23, 59, 14, 68};
constexpr int OddLayer[] = {36, 45, 27, 54, 18, 63};
constexpr int LayerSlots = std::size(EvenLayer) + std::size(OddLayer);  // per two layers
constexpr int MaxLayers = 12;
constexpr Real MlPerCrystal = 2.5;

// Slots in the first `layers` layers.
int SlotsIn(int layers) {
    return (layers / 2) * LayerSlots + (layers % 2) * static_cast<int>(std::size(EvenLayer));
}

void Glyph(PixelCanvas& canvas, int left, int top, std::span<const char* const> rows,
           std::uint32_t fill) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; rows[y][x] != '\0'; ++x) {
            if (rows[y][x] == 'o') canvas.Pixel(left + x, top + y, Black);
            if (rows[y][x] == 'f') canvas.Pixel(left + x, top + y, fill);
        }
    }
}

// A bubble: a ring about (x, y above the bottom row k) of radius 1 or 2.
struct Bubble {
    int x, k, radius;
};
constexpr std::array<const char*, 3> SmallBubble = {" o ", "o o", " o "};
constexpr std::array<const char*, 5> LargeBubble = {" ooo ", "o   o", "o   o", "o   o", " ooo "};
// Scattered over the beaker's width and height; each drawn only where the liquid covers it.
constexpr Bubble Bubbles[] = {
    {36, 1, 1},  {58, 2, 1},  {24, 4, 1},  {47, 6, 2},  {66, 9, 1},  {35, 12, 1},
    {56, 15, 2}, {21, 19, 2}, {44, 22, 1}, {68, 25, 2}, {30, 29, 1}, {52, 32, 1},
    {39, 36, 2}, {62, 40, 1}, {25, 44, 1}, {48, 47, 2}, {70, 51, 1}, {33, 55, 2},
    {57, 58, 1}, {20, 62, 1}, {44, 65, 1}, {64, 68, 2}, {37, 71, 1},
};

}  // namespace

int CrystalCount(Real crystalVolume, int crystalRows) {
    if (!(crystalVolume > 0)) return 0;
    const int layers = std::clamp((crystalRows + CrystalHeight - 1) / CrystalHeight, 1, MaxLayers);
    const Real wanted = std::ceil(crystalVolume / MlPerCrystal);
    return wanted >= SlotsIn(layers) ? SlotsIn(layers) : std::max(1, static_cast<int>(wanted));
}

void DrawCrystals(PixelCanvas& canvas, int count, std::uint32_t fill) {
    for (int layer = 0; count > 0 && layer < MaxLayers; ++layer) {
        const std::span<const int> places =
            layer % 2 == 0 ? std::span<const int>(EvenLayer) : std::span<const int>(OddLayer);
        const int top = BottomY - (CrystalHeight - 1) * (layer + 1);
        for (int left : places) {
            if (count-- == 0) break;
            Glyph(canvas, left, top, CrystalGlyph, fill);
        }
    }
}

void DrawBubbles(PixelCanvas& canvas, int firstRow, int lastRow) {
    for (const Bubble& b : Bubbles) {
        if (b.k - b.radius < firstRow || b.k + b.radius > lastRow) continue;
        const std::span<const char* const> glyph = b.radius == 1
                                                       ? std::span<const char* const>(SmallBubble)
                                                       : std::span<const char* const>(LargeBubble);
        Glyph(canvas, b.x - b.radius, BottomY - b.k - b.radius, glyph, Black);
    }
}

}  // namespace VesselSpecks
