// SPDX-License-Identifier: GPL-3.0-or-later
// A tilted bottle or box that pours loses a row every few steps. Its drawing is brought from one
// level to the next by painting again only the pixels of the strokes between the two levels, and
// of the stream when its frame differs, each in the colour the whole drawing leaves there, with
// the picture over those pixels alone.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>

#include "ContainerDrawing.h"

// Whether a buffer that holds the drawing keyed `held` can be brought to the one keyed `wanted`
// by DrawContainerLevel: the same tilted container in the same colour, its rows alone changed,
// if at all.
bool ContainerLevelRedrawable(const ContainerDrawingKey& held, const ContainerDrawingKey& wanted);

// DrawContainerRows for `wanted` with the picture laid over, on a buffer that holds the drawing
// keyed `held` with stream frame `heldFrame`, the picture laid over it too. Returns where the
// buffer may have changed; nothing, and the buffer untouched, when it cannot be done so.
std::optional<QRect> DrawContainerLevel(QImage& buffer, const QImage& picture,
                                        const ContainerDrawingKey& held, int heldFrame,
                                        const ContainerDrawingKey& wanted, int& streamFrame);

// Finds, once, what DrawContainerLevel needs to know of a tilted container of that shape with a
// buffer of that size, so that the first step of a pour does not wait for it.
void PrepareContainerLevels(ContainerShape shape, QSize size);

// Where the drawings of a tilted container at `rowsA` and at `rowsB` rows may differ, the stream
// aside, in a buffer of `size`.
QRect ContainerLevelBounds(ContainerShape shape, QSize size, int rowsA, int rowsB);
