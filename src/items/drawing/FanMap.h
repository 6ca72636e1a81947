// SPDX-License-Identifier: GPL-3.0-or-later
// Where the fan lines of a tilted vessel lie in its buffer: the pixels each fan paints, and for
// every pixel the first fan that paints it. A tilted vessel that pours out loses a fan every few
// steps; with these its drawing is brought up to date by painting again only the fans between the
// old level and the new one, each pixel in the colour the whole drawing would leave there.
#pragma once

#include <QSize>
#include <cstdint>
#include <span>
#include <vector>

#include "PixelCanvas.h"

class FanMap {
public:
    // Fan k runs from `pivot` towards `ends[k]` moved one pixel right, that point left unpainted,
    // in a buffer of `size`.
    FanMap(std::span<const PixelPoint> ends, PixelPoint pivot, QSize size);

    // The one map of these fans in a buffer of that size, made on first use and kept.
    static const FanMap& Of(std::span<const PixelPoint> ends, PixelPoint pivot, QSize size);

    int Count() const { return static_cast<int>(starts_.size()) - 1; }
    // The pixels fan k paints inside the buffer, as y · width + x.
    std::span<const int> Pixels(int k) const {
        return std::span<const int>(pixels_).subspan(starts_[k], starts_[k + 1] - starts_[k]);
    }
    // The first fan that paints the pixel at `offset`; Count() for none.
    int FirstFan(int offset) const { return first_[offset]; }

private:
    std::vector<int> pixels_;
    std::vector<int> starts_;           // fan k's pixels begin at starts_[k]
    std::vector<std::uint16_t> first_;  // by offset
};
