// SPDX-License-Identifier: GPL-3.0-or-later
// How an item that keeps its whole look in a buffer is painted: opaquely, since the buffer covers
// every pixel of it (nothing behind it need be painted first), and after a new drawing only in
// the rows that the drawing changed, or not at all when it changed nothing.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>

class QWidget;
class TBenchItem;

// Marks `item` opaque while it has a buffer to paint.
void PaintOpaquelyWhileBuffered(QWidget& item, const std::optional<QImage>& buffer);

// The band of whole rows in which `after` differs from `before`: all of `after` when they differ
// in size or format, an empty rectangle when their pixels are the same.
QRect ChangedRows(const QImage& before, const QImage& after);

// Asks `item`, which shows `after` at its top-left corner, to repaint what changed since `before`.
void UpdateChangedRows(TBenchItem& item, const QImage& before, const QImage& after);
// Asks `item`, which shows `after` at its top-left corner, to repaint what changed in a band of
// its rows from `top` down, the band having held `bandBefore` (the rows outside it unchanged).
void UpdateChangedRowsIn(TBenchItem& item, const QImage& bandBefore, int top, const QImage& after);
// Asks `item` to repaint all of itself, or only `within` when the drawing is known to have changed
// nowhere else, unless `after` is the very image `before` was. For a drawing that changes at every
// step, where comparing the pixels would cost more than painting them.
void UpdateUnlessSame(TBenchItem& item, const QImage& before, const QImage& after,
                      const std::optional<QRect>& within = std::nullopt);
