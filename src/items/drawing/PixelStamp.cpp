// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelStamp.h"

#include "PixelCanvas.h"

// Runs the drawing once on a scratch image and reads each pixel back as a role, so that a stream
// frame can be laid again in any colour. SharesOffsets tells DrawPouringLevel whether one offset
// serves buffer and picture; if not, it draws everything.
PixelStamp PixelStamp::Of(QSize size, const QRect& rect,
                          const std::function<void(QImage& scratch, std::uint32_t brush)>& draw) {
    constexpr std::uint32_t untouched = 0x123456, brush = 0x654321;  // neither black nor each other
    QImage scratch(size, QImage::Format_RGB32);
    scratch.fill(RgbOfColor(untouched));
    draw(scratch, brush);
    PixelStamp stamp;
    // Clipped, so roles has one entry per pixel of rect and a walk over both stays in step.
    stamp.rect = rect & scratch.rect();
    for (int y = stamp.rect.top(); y <= stamp.rect.bottom(); ++y) {
        for (int x = stamp.rect.left(); x <= stamp.rect.right(); ++x) {
            const QRgb p = scratch.pixel(x, y);
            // Only the last colour painted counts: brush covered by black reads as Pen.
            stamp.roles.push_back(p == RgbOfColor(brush)    ? Brush
                                  : p == RgbOfColor(0x000000) ? Pen
                                                              : Untouched);
        }
    }
    return stamp;
}

bool SharesOffsets(const QImage& buffer, const QImage& picture) {
    const bool rgb =
        buffer.format() == QImage::Format_RGB32 || buffer.format() == QImage::Format_ARGB32;
    // Rows without padding, so y · width + x finds the pixel in both.
    return rgb && picture.format() == QImage::Format_ARGB32 && buffer.size() == picture.size() &&
           buffer.bytesPerLine() == picture.bytesPerLine() &&
           buffer.bytesPerLine() == buffer.width() * qsizetype(sizeof(QRgb));
}
