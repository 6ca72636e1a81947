// SPDX-License-Identifier: GPL-3.0-or-later
// How a bottle shows its liquid and a box its heap of solid: rows painted from the bottom of an
// off-screen buffer, black wave marks or grains, a black surface line, and while the container is
// tilted the falling stream in one of two frames.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>

#include "Matter.h"
#include "PixelCanvas.h"

// ContainerShape: the model's, the container a substance comes in (Substance.h).

// The rows a full container of that shape shows.
int ContainerTableRows(ContainerShape shape, bool tilted);
// Rows shown for `amount` ml: a bottle row is 5 ml, an upright box row 3 ml and a tilted one
// 1.5 ml; halves round to the even count.
int ContainerRows(ContainerShape shape, bool tilted, Real amount);

// What a drawing depends on besides the picture and, while tilted, the stream frame: equal keys
// are drawn with the same pixels.
struct ContainerDrawingKey {
    ContainerShape shape = ContainerShape::Bottle;
    bool tilted = false;
    int rows = 0;  // as drawn: no more than the shape's table has
    std::uint32_t color = 0;

    bool operator==(const ContainerDrawingKey&) const = default;
};
ContainerDrawingKey ContainerDrawingKeyOf(ContainerShape shape, bool tilted, Real amount,
                                          std::uint32_t color);

// Fills `buffer` (the picture's size, RGB32) white and draws the contents in `color`
// (0x00BBGGRR). While tilted it also draws the stream frame `streamFrame` (1 or 2) and advances
// it, so successive drawings alternate. The caller lays the picture over the result.
void DrawContainerRows(QImage& buffer, ContainerShape shape, bool tilted, Real amount,
                       std::uint32_t color, int& streamFrame);
// Where the stream of either frame is drawn: two drawings with the same key differ nowhere else.
QRect StreamBounds(ContainerShape shape);

// One stroke of the contents, painted from `from` up to, not including, `to`: a row, in the
// contents' colour, or a mark or grain in black; `index` is the row it comes with.
struct ContentsStroke {
    PixelPoint from, to;
    int index = 0;
    bool black = false;
};
// The strokes of rows 1 … `rows` in the order they are painted, each row followed by the marks
// or grains that come with it. The drawing of n rows paints those of n − 1 rows on white, then
// the stroke of row n in black (the surface), then the stream.
void ForEachContentsStroke(ContainerShape shape, bool tilted, int rows,
                           const std::function<void(const ContentsStroke&)>& paint);
ContentsStroke ContainerRowStroke(ContainerShape shape, bool tilted, int k);
// Paints stream frame `frame` (1 or 2) in `color` with its black outline.
void DrawContainerStream(PixelCanvas& canvas, ContainerShape shape, int frame,
                         std::uint32_t color);
