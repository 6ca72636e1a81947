// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the beaker's and the cylinder's contents, laid out on their pictures: the rows
// that fill an upright vessel from the bottom, the fan lines of a tilted one, the stream shapes
// with their drip strokes, the beaker's level marks and its grain dots. Row k counts from 0 at the
// bottom of the contents.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "PixelCanvas.h"

namespace VesselTables {

inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t HeapGrey = 0xF2F2F2;  // a heap of solid under liquid

// An inclusive horizontal run of pixels.
struct RowRun {
    int left = 0, right = 0, y = 0;
};

// Rows k = first…last of a table, each coordinate being base + step·k.
struct Linear {
    int base = 0, step = 0;
    constexpr int At(int k) const { return base + step * k; }
};
struct RowSegment {
    int first, last;
    Linear left, right, y;
};
struct FanSegment {
    int first, last;
    Linear x, y;
};

// Expands segments into a table, refusing (at compile time) any gap or overlap.
template <std::size_t N, std::size_t S>
constexpr std::array<RowRun, N> ExpandRows(const RowSegment (&segments)[S]) {
    std::array<RowRun, N> rows{};
    int next = 0;
    for (const RowSegment& s : segments) {
        if (s.first != next) throw std::logic_error("row segments must follow each other");
        for (int k = s.first; k <= s.last; ++k) rows[k] = {s.left.At(k), s.right.At(k), s.y.At(k)};
        next = s.last + 1;
    }
    if (next != static_cast<int>(N)) throw std::logic_error("row segments must fill the table");
    return rows;
}
template <std::size_t N, std::size_t S>
constexpr std::array<PixelPoint, N> ExpandFans(const FanSegment (&segments)[S]) {
    std::array<PixelPoint, N> ends{};
    int next = 0;
    for (const FanSegment& s : segments) {
        if (s.first != next) throw std::logic_error("fan segments must follow each other");
        for (int k = s.first; k <= s.last; ++k) ends[k] = {s.x.At(k), s.y.At(k)};
        next = s.last + 1;
    }
    if (next != static_cast<int>(N)) throw std::logic_error("fan segments must fill the table");
    return ends;
}

// --- Beaker ----------------------------------------------------------------------------------
// Upright: x = max(14, 16 − k) … min(76, 74 + k) on y = 90 − k; the two lowest rows are shorter
// at the rounded corners.
inline constexpr RowSegment BeakerRowSegments[] = {
    {0, 0, {16, 0}, {74, 0}, {90, -1}},
    {1, 1, {15, 0}, {75, 0}, {90, -1}},
    {2, 74, {14, 0}, {76, 0}, {90, -1}},
};
inline constexpr auto BeakerUprightRows = ExpandRows<75>(BeakerRowSegments);

// Tilted: fan lines about the spout corner, each to the pixel (x, y) listed, the next column's
// point being the end left unpainted.
inline constexpr PixelPoint BeakerPivot{19, 71};
inline constexpr FanSegment BeakerFanSegments[] = {
    {0, 2, {102, 1}, {70, -1}},
    {3, 60, {104, 0}, {70, -1}},
    {61, 61, {103, 0}, {9, 0}},
    {62, 74, {164, -1}, {8, 0}},
};
inline constexpr auto BeakerTiltedRows = ExpandFans<75>(BeakerFanSegments);

// Clears the spout corner of fan ends before the stream leaves it.
inline constexpr PixelPoint SpoutFill[] = {{25, 72}, {18, 72}, {18, 76},
                                           {20, 79}, {22, 75}, {26, 72}};

// Level marks of the upright beaker, drawn when the liquid row `row` is painted; raised by the
// rows of any heap of solid below the liquid.
struct Mark {
    int row;
    RowRun run;
};
inline constexpr Mark LiquidMarks[] = {
    {14, {17, 46, 77}},
    {40, {41, 60, 55}},
    {60, {23, 52, 34}},
};

// Grain dots of a solid, in staggered rows four pixels apart.
inline constexpr int GrainRow7[] = {21, 29, 37, 45, 53, 61, 69};
inline constexpr int GrainRow8[] = {17, 25, 33, 41, 49, 57, 65, 73};

// Grains of the tilted beaker: at fan b (4, 8, …, 20) every set up to and including b's.
struct GrainSet {
    int b;
    std::span<const PixelPoint> pixels;
};
inline constexpr PixelPoint TiltedGrains4[] = {{68, 70}, {76, 70}, {84, 70}, {92, 70}, {100, 70}};
inline constexpr PixelPoint TiltedGrains8[] = {{44, 70}, {52, 70}, {60, 70},
                                               {88, 66}, {96, 66}, {104, 66}};
inline constexpr PixelPoint TiltedGrains12[] = {{36, 70}, {64, 66}, {72, 66}, {80, 66}, {100, 62}};
inline constexpr PixelPoint TiltedGrains16[] = {{28, 70}, {56, 66}, {76, 62}, {84, 62}, {92, 62}};
inline constexpr PixelPoint TiltedGrains20[] = {{48, 66}, {68, 62}, {96, 58}, {104, 58}};
inline constexpr GrainSet TiltedGrains[] = {
    {4, TiltedGrains4},   {8, TiltedGrains8},   {12, TiltedGrains12},
    {16, TiltedGrains16}, {20, TiltedGrains20},
};

// --- Streams ---------------------------------------------------------------------------------
// An inclusive vertical run of black pixels.
struct Drip {
    int x, top, bottom;
};
struct StreamShape {
    std::span<const PixelPoint> outline;
    std::span<const Drip> drips;
};

inline constexpr PixelPoint LiquidStream1[] = {{14, 71}, {8, 72},   {4, 78}, {1, 91},
                                               {0, 100}, {10, 100}, {9, 88}, {14, 74}};
inline constexpr PixelPoint LiquidStream2[] = {{14, 71}, {9, 74}, {4, 82},  {2, 93}, {1, 100},
                                               {8, 100}, {7, 89}, {11, 78}, {14, 74}};
inline constexpr PixelPoint SolidStream1[] = {{14, 71},  {10, 75}, {6, 90}, {5, 100},
                                              {10, 100}, {11, 83}, {14, 76}};
inline constexpr PixelPoint SolidStream2[] = {{14, 71}, {11, 76}, {7, 92}, {6, 100},
                                              {9, 100}, {11, 83}, {14, 76}};
inline constexpr PixelPoint CylinderStream1[] = {{9, 44}, {6, 48}, {3, 58}, {2, 65},
                                                 {8, 65}, {8, 60}, {11, 50}};
inline constexpr PixelPoint CylinderStream2[] = {{9, 44}, {5, 54}, {3, 65},
                                                 {7, 65}, {8, 56}, {11, 50}};

inline constexpr Drip LiquidDrips1[] = {{10, 74, 78}, {7, 81, 85}, {4, 91, 95}};
inline constexpr Drip LiquidDrips2[] = {{8, 78, 80}, {5, 86, 91}};
inline constexpr Drip CylinderDrips1[] = {{7, 51, 55}, {5, 60, 64}};
inline constexpr Drip CylinderDrips2[] = {{6, 57, 59}};

// The two frames of each stream, indexed by frame − 1.
inline constexpr StreamShape LiquidStream[] = {{LiquidStream1, LiquidDrips1},
                                               {LiquidStream2, LiquidDrips2}};
inline constexpr StreamShape SolidStream[] = {{SolidStream1, {}}, {SolidStream2, {}}};
inline constexpr StreamShape CylinderStream[] = {{CylinderStream1, CylinderDrips1},
                                                 {CylinderStream2, CylinderDrips2}};

// --- Cylinder --------------------------------------------------------------------------------
inline constexpr RowSegment CylinderRowSegments[] = {
    {0, 199, {21, 0}, {42, 0}, {215, -1}},
};
inline constexpr auto CylinderUprightRows = ExpandRows<200>(CylinderRowSegments);

// Tilted: the fan pivots on the lip at the lower left.
inline constexpr PixelPoint CylinderPivot{15, 44};
inline constexpr FanSegment CylinderFanSegments[] = {
    {0, 23, {226, 0}, {44, -1}},
    {24, 199, {249, -1}, {21, 0}},
};
inline constexpr auto CylinderTiltedRows = ExpandFans<200>(CylinderFanSegments);

}  // namespace VesselTables
