#include "PixelCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Integer division rounding toward minus infinity; `b` > 0.
int FloorDiv(long a, long b) {
    long q = a / b;
    if (a % b != 0 && a < 0) --q;
    return static_cast<int>(q);
}

// The integer nearest to t / d (d > 0), a tie going to the smaller one.
int NearestTieDown(long t, long d) {
    // ceil((2t - d) / 2d)
    return -FloorDiv(-(2 * t - d), 2 * d);
}

// The integer nearest to n / d from above: ceil(n / d), d > 0.
int CeilDiv(long n, long d) {
    return -FloorDiv(-n, d);
}

}  // namespace

PixelCanvas::PixelCanvas(QImage& image) : image_(image) {
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32) {
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    }
}

void PixelCanvas::Put(int x, int y, QRgb rgb) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
}

void PixelCanvas::Fill(std::uint32_t color) {
    image_.fill(RgbOfColor(color));
}

void PixelCanvas::Pixel(int x, int y, std::uint32_t color) {
    Put(x, y, RgbOfColor(color));
}

void PixelCanvas::HorizontalRun(int left, int right, int y, std::uint32_t color) {
    const QRgb rgb = RgbOfColor(color);
    for (int x = left; x <= right; ++x) Put(x, y, rgb);
}

void PixelCanvas::VerticalRun(int x, int top, int bottom, std::uint32_t color) {
    const QRgb rgb = RgbOfColor(color);
    for (int y = top; y <= bottom; ++y) Put(x, y, rgb);
}

void PixelCanvas::Line(PixelPoint from, PixelPoint to, std::uint32_t color) {
    const QRgb rgb = RgbOfColor(color);
    const long dx = to.x - from.x, dy = to.y - from.y;
    const long adx = std::labs(dx), ady = std::labs(dy);
    if (adx >= ady) {
        // One pixel per column; for a diagonal the true line meets every pixel centre.
        const int sx = dx > 0 ? 1 : -1;
        for (long i = 0; i < adx; ++i) {
            Put(from.x + static_cast<int>(sx * i), from.y + NearestTieDown(i * dy, adx), rgb);
        }
    } else {
        const int sy = dy > 0 ? 1 : -1;
        for (long i = 0; i < ady; ++i) {
            Put(from.x + NearestTieDown(i * dx, ady), from.y + static_cast<int>(sy * i), rgb);
        }
    }
}

void PixelCanvas::Polygon(std::span<const PixelPoint> vertices, std::uint32_t pen,
                          std::uint32_t brush) {
    const std::size_t n = vertices.size();
    if (n == 0) return;
    const auto [low, high] = std::minmax_element(
        vertices.begin(), vertices.end(), [](PixelPoint a, PixelPoint b) { return a.y < b.y; });
    const QRgb fill = RgbOfColor(brush);
    struct Crossing {
        double x;   // where the edge crosses the scan line
        int first;  // the first pixel centre at or right of it
    };
    std::vector<Crossing> crossings;
    // Each edge owns its upper end and not its lower one, so a vertex is counted once.
    for (int y = low->y; y < high->y; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            PixelPoint a = vertices[i], b = vertices[(i + 1) % n];
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            if (y < a.y || y >= b.y) continue;
            const long num =
                static_cast<long>(a.x) * (b.y - a.y) + static_cast<long>(y - a.y) * (b.x - a.x);
            const long den = b.y - a.y;
            crossings.push_back({static_cast<double>(num) / den, CeilDiv(num, den)});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int x = crossings[i].first; x < crossings[i + 1].first; ++x) Put(x, y, fill);
        }
    }
    for (std::size_t i = 0; i < n; ++i) Line(vertices[i], vertices[(i + 1) % n], pen);
    // A polygon of one point still shows its vertex.
    if (n == 1) Pixel(vertices[0].x, vertices[0].y, pen);
}

void PixelCanvas::Overlay(const QImage& picture) {
    const QImage source = picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32);
    const int w = std::min(source.width(), image_.width());
    const int h = std::min(source.height(), image_.height());
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(from[x]) != 0) to[x] = from[x] | 0xFF000000u;
        }
    }
}
