// SPDX-License-Identifier: GPL-3.0-or-later
// What a drawing in one colour with a black outline leaves on a rectangle of a buffer, found once
// by drawing it in stand-in colours, and laid on a buffer afterwards in a single pass in any
// colour. A pouring item's stream is one: a step that draws only what changed lays it again
// instead of drawing it.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

struct PixelStamp {
    enum Role : std::uint8_t { Untouched, Brush, Pen };
    QRect rect;
    std::vector<std::uint8_t> roles;  // row by row over rect

    // What `draw` does on a buffer of `size` within `rect`, given the colour to paint in
    // (0x00BBGGRR) besides black.
    static PixelStamp Of(QSize size, const QRect& rect,
                         const std::function<void(QImage& scratch, std::uint32_t brush)>& draw);
    Role At(int x, int y) const {
        return static_cast<Role>(roles[static_cast<std::size_t>(
            (y - rect.top()) * rect.width() + (x - rect.left()))]);
    }
};

// Whether the pixels of `buffer` and `picture` can be walked with one offset: the same size and
// row length, 32 bits each, the picture's transparency in its alpha as the overlay reads it.
bool SharesOffsets(const QImage& buffer, const QImage& picture);
