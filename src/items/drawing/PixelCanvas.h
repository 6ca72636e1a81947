// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-exact drawing on an off-screen image, the way the classic Windows canvas draws: no
// antialiasing, inclusive runs, lines that leave their end point unpainted, polygons filled and
// then outlined by the pen. Everything is clipped to the image, and to a band of its rows when the
// canvas is limited to one.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct PixelPoint {
    int x = 0, y = 0;
};

// 0x00BBGGRR, as the contents' colours are kept, to an opaque Qt colour.
constexpr QRgb RgbOfColor(std::uint32_t color) {
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// The pixels that PixelCanvas::Line(from, to) paints on an image large enough, in order from
// `from`: for finding the pixels of a line once and keeping them.
std::vector<PixelPoint> LinePixels(PixelPoint from, PixelPoint to);

class PixelCanvas {
public:
    // Draws into `image`, which is converted to 32-bit RGB first if it has another format.
    explicit PixelCanvas(QImage& image);

    // From now on paints only rows `top` … `bottom` (inclusive): every pixel in them comes out as
    // it would without the limit, and every other pixel is left as it is.
    void LimitToRows(int top, int bottom);

    void Fill(std::uint32_t color);
    void Pixel(int x, int y, std::uint32_t color);
    // Inclusive runs.
    void HorizontalRun(int left, int right, int y, std::uint32_t color);
    void VerticalRun(int x, int top, int bottom, std::uint32_t color);
    // A one-pixel line from `from` towards `to`, `to` itself not painted. Pixels are chosen by the
    // diamond rule of the classic canvas: on each step of the major axis the pixel nearest the
    // true line, a tie going to the upper pixel (x-major) or the left one (y-major).
    void Line(PixelPoint from, PixelPoint to, std::uint32_t color);
    // Fills the interior (pixel centres inside by the even-odd rule, left and top edges
    // included) with `brush`, then draws the closed outline with `pen`, every vertex painted.
    void Polygon(std::span<const PixelPoint> vertices, std::uint32_t pen, std::uint32_t brush);
    // Copies every pixel of `picture` that is not fully transparent, opaquely, at (0, 0). The
    // picture's opaque spans are found once per picture and kept, so laying it over again is a
    // few copies per row.
    void Overlay(const QImage& picture);

private:
    void Put(int x, int y, QRgb rgb) {
        if (x < 0 || y < top_ || x >= width_ || y >= bottom_) return;
        bits_[y * stride_ + x] = rgb;
    }
    // Inclusive runs, clipped.
    void Row(int left, int right, int y, QRgb rgb);
    void Column(int x, int top, int bottom, QRgb rgb);
    // Whether painting in `rgb` would change nothing, the whole image being that colour still;
    // otherwise the image is about to hold other colours too.
    bool Unchanged(QRgb rgb) {
        if (allOf_ && *allOf_ == rgb) return true;
        allOf_.reset();
        return false;
    }

    QImage& image_;
    // The image's pixels, taken once: per-pixel QImage calls cost more than the drawing.
    QRgb* bits_ = nullptr;
    qsizetype stride_ = 0;  // in pixels
    int width_ = 0, height_ = 0;
    // The rows painted: all of them unless limited (bottom_ excluded).
    int top_ = 0, bottom_ = 0;
    // The one colour of the whole image (of its rows painted) since the last fill, while nothing
    // else has been painted:
    // rows of contents in the colour of the background they start on cost nothing.
    std::optional<QRgb> allOf_;
};
