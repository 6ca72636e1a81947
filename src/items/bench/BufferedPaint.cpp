// SPDX-License-Identifier: GPL-3.0-or-later
#include "BufferedPaint.h"

#include <QWidget>
#include <cstring>

#include "BenchItem.h"

// Limits what an item repaints after a new drawing: two images are compared row by row, and just
// the band from the first to the last differing row is updated. UpdateChangedRows compares whole
// images and UpdateChangedRowsIn a band kept from before; both end in UpdateBand, as does
// UpdateUnlessSame when it is given a rectangle. The opaque flag set here follows the buffer, so
// it must be set again whenever the buffer comes or goes.
void PaintOpaquelyWhileBuffered(QWidget& item, const std::optional<QImage>& buffer) {
    item.setAttribute(Qt::WA_OpaquePaintEvent, buffer.has_value());
}

QRect ChangedRows(const QImage& before, const QImage& after) {
    if (before.size() != after.size() || before.format() != after.format()) return after.rect();
    if (before.constBits() == after.constBits()) return {};  // one and the same pixels
    // Only the bytes holding pixels are compared, since a scan line may end in padding. At 32
    // bits, 100 pixels give 400 bytes.
    const auto bytes = static_cast<std::size_t>(after.width()) * after.depth() / 8;
    const uchar* const old = before.constBits();
    const uchar* const now = after.constBits();
    const qsizetype oldStride = before.bytesPerLine(), nowStride = after.bytesPerLine();
    const auto same = [&](int y) {
        return std::memcmp(old + y * oldStride, now + y * nowStride, bytes) == 0;
    };
    int top = 0, bottom = after.height() - 1;
    while (top <= bottom && same(top)) ++top;
    // With no differing row left to stop it, the loop below would run past row 0.
    if (top > bottom) return {};
    while (same(bottom)) --bottom;
    // When rows 3 and 7 differ, the band starts at 3 and is 5 high, the equal rows between them
    // included.
    return QRect(0, top, after.width(), bottom - top + 1);
}

namespace {
// Repaints `rows` of `buffer` on `item`. A buffer of device pixels covers the item at another
// scale: all of it is repainted.
void UpdateBand(TBenchItem& item, const QImage& buffer, const QRect& rows) {
    if (buffer.devicePixelRatio() != 1.0) {
        item.update();
    } else if (!rows.isEmpty()) {
        item.UpdatePart(rows);
    }
}
}  // namespace

void UpdateChangedRows(TBenchItem& item, const QImage& before, const QImage& after) {
    // At another pixel ratio UpdateBand repaints everything anyway, so the comparison is spared.
    UpdateBand(item, after,
               after.devicePixelRatio() != 1.0 ? after.rect() : ChangedRows(before, after));
}

void UpdateChangedRowsIn(TBenchItem& item, const QImage& bandBefore, int top, const QImage& after) {
    // The copy starts at row 0 as bandBefore does; the result is then moved back, so rows 2 to 4
    // of a band at 40 become 42 to 44.
    const QImage bandAfter = after.copy(0, top, after.width(), bandBefore.height());
    UpdateBand(item, after, ChangedRows(bandBefore, bandAfter).translated(0, top));
}

void UpdateUnlessSame(TBenchItem& item, const QImage& before, const QImage& after,
                      const std::optional<QRect>& within) {
    const bool sameSize = before.size() == after.size();
    if (sameSize && before.constBits() == after.constBits()) return;
    if (within && sameSize) {
        UpdateBand(item, after, *within);
    } else {
        item.update();
    }
}
