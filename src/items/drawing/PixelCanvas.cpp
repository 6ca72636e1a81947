// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Integer division rounding toward minus infinity; `b` > 0.
int FloorDiv(long a, long b) {
    long q = a / b;
    if (a % b != 0 && a < 0) --q;
    return static_cast<int>(q);
}

// The integer nearest to n / d from above: ceil(n / d), d > 0.
int CeilDiv(long n, long d) {
    return -FloorDiv(-n, d);
}

// The integer nearest to i · num / den (den > 0, |num| <= den, a tie going to the smaller one)
// for i = 0, 1, 2 …, without a division per step: the value q = ceil((2 i num − den) / 2 den)
// is kept with its remainder r = 2 den q − (2 i num − den), 0 <= r < 2 den, which falls by
// 2 num at each step.
//
// NearestRuns splits i = 0 … count − 1 into runs of one value and calls paint(first, length,
// value) for each, one division per run: for lines whose value holds over many pixels.
template <class Paint>
void NearestRuns(int num, int den, int count, Paint paint) {
    const int step = 2 * num, span = 2 * den;
    int r = den, first = 0, q = 0;
    while (first < count) {
        int length = count - first;
        if (step > 0) {
            length = std::min(length, r / step + 1);  // until r drops below 0
        } else if (step < 0) {
            length = std::min(length, (span - 1 - r) / -step + 1);  // until r reaches span
        }
        paint(first, length, q);
        first += length;
        r -= length * step;
        if (step > 0) {
            r += span;
            ++q;
        } else if (step < 0) {
            r -= span;
            --q;
        }
    }
}

// NearestSteps calls paint(i, value) for each i, stepping without a branch: for lines whose
// value changes every pixel or two, where a branch would be mispredicted at every change.
template <class Paint>
void NearestSteps(int num, int den, int count, Paint paint) {
    const int step = 2 * num, span = 2 * den;
    int r = den, q = 0;
    for (int i = 0; i < count; ++i) {
        paint(i, q);
        r -= step;
        const int up = -static_cast<int>(r < 0), down = -static_cast<int>(r >= span);
        r += (span & up) - (span & down);
        q += down - up;
    }
}

// The same walk as NearestSteps over pixels known to lie inside the image: from `p`, `major`
// pixels of the buffer per step, and `minor` more wherever the value grows (less where it falls).
// The value only ever moves one way, so the walk keeps the distance to the next change instead:
// for a falling value r' = 2 den − 1 − r, which then falls by |2 num| like r does for a rising one.
void StepPixels(QRgb* p, qsizetype major, qsizetype minor, int num, int den, int count, QRgb rgb) {
    const int fall = 2 * std::abs(num), span = 2 * den;
    const qsizetype turn = num > 0 ? minor : -minor;
    int r = num > 0 ? den : den - 1;
    for (int i = 0; i < count; ++i) {
        *p = rgb;
        r -= fall;
        const int changed = r >> 31;  // all ones once r is below 0
        r += span & changed;
        p += major + (turn & qsizetype{changed});
    }
}

// A picture's pixels that cover: each row's runs of not fully transparent pixels, and the
// picture with those pixels made opaque, ready to copy.
struct OverlayMask {
    struct Span {
        int y, left, right;  // right excluded
    };
    QImage opaque;
    std::vector<Span> spans;
};

std::shared_ptr<const OverlayMask> MaskOf(const QImage& picture) {
    // Keyed by the picture's cache key, which changes whenever its pixels do. Items share their
    // pictures, so a handful of entries serve the whole bench; the bound only guards against
    // pictures that come and go.
    static std::unordered_map<qint64, std::shared_ptr<const OverlayMask>> cache;
    const qint64 key = picture.cacheKey();
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto mask = std::make_shared<OverlayMask>();
    mask->opaque = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mask->opaque.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mask->opaque.scanLine(y));
        const int w = mask->opaque.width();
        for (int x = 0; x < w;) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int left = x;
            for (; x < w && qAlpha(line[x]) != 0; ++x) line[x] |= 0xFF000000u;
            mask->spans.push_back({y, left, x});
        }
    }
    if (cache.size() >= 64) cache.clear();
    cache.emplace(key, mask);
    return mask;
}

}  // namespace

std::vector<PixelPoint> LinePixels(PixelPoint from, PixelPoint to) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int adx = std::abs(dx), ady = std::abs(dy);
    std::vector<PixelPoint> pixels;
    pixels.reserve(static_cast<std::size_t>(std::max(adx, ady)));
    if (adx >= ady) {
        const int sx = dx > 0 ? 1 : -1;
        NearestSteps(dy, adx, adx, [&](int i, int y) {
            pixels.push_back({from.x + sx * i, from.y + y});
        });
    } else {
        const int sy = dy > 0 ? 1 : -1;
        NearestSteps(dx, ady, ady, [&](int i, int x) {
            pixels.push_back({from.x + x, from.y + sy * i});
        });
    }
    return pixels;
}

PixelCanvas::PixelCanvas(QImage& image) : image_(image) {
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32) {
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    }
    if (image_.isNull()) return;
    bits_ = reinterpret_cast<QRgb*>(image_.bits());  // detaches once, here
    stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    width_ = image_.width();
    height_ = image_.height();
    bottom_ = height_;
}

void PixelCanvas::LimitToRows(int top, int bottom) {
    top_ = std::clamp(top, 0, height_);
    bottom_ = std::clamp(bottom + 1, top_, height_);
}

void PixelCanvas::Fill(std::uint32_t color) {
    const QRgb rgb = RgbOfColor(color);
    if (top_ == 0 && bottom_ == height_) {
        // Qt's own fill writes several pixels an instruction; the image is not shared, so its
        // pixels stay where bits_ points.
        image_.fill(rgb);
    } else {
        for (int y = top_; y < bottom_; ++y) std::fill_n(bits_ + y * stride_, width_, rgb);
    }
    allOf_ = rgb;
}

void PixelCanvas::Pixel(int x, int y, std::uint32_t color) {
    if (!Unchanged(RgbOfColor(color))) Put(x, y, RgbOfColor(color));
}

void PixelCanvas::HorizontalRun(int left, int right, int y, std::uint32_t color) {
    if (!Unchanged(RgbOfColor(color))) Row(left, right, y, RgbOfColor(color));
}

void PixelCanvas::VerticalRun(int x, int top, int bottom, std::uint32_t color) {
    if (!Unchanged(RgbOfColor(color))) Column(x, top, bottom, RgbOfColor(color));
}

void PixelCanvas::Row(int left, int right, int y, QRgb rgb) {
    if (y < top_ || y >= bottom_) return;
    left = std::max(left, 0);
    right = std::min(right, width_ - 1);
    if (left > right) return;
    std::fill_n(bits_ + y * stride_ + left, right - left + 1, rgb);
}

void PixelCanvas::Column(int x, int top, int bottom, QRgb rgb) {
    if (x < 0 || x >= width_) return;
    top = std::max(top, top_);
    bottom = std::min(bottom, bottom_ - 1);
    for (int y = top; y <= bottom; ++y) bits_[y * stride_ + x] = rgb;
}

void PixelCanvas::Line(PixelPoint from, PixelPoint to, std::uint32_t color) {
    const QRgb rgb = RgbOfColor(color);
    if (Unchanged(rgb)) return;
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int adx = std::abs(dx), ady = std::abs(dy);
    // Every painted pixel lies between the two ends.
    const bool inside = std::min(from.x, to.x) >= 0 && std::max(from.x, to.x) < width_ &&
                        std::min(from.y, to.y) >= top_ && std::max(from.y, to.y) < bottom_;
    QRgb* const start = inside ? bits_ + from.y * stride_ + from.x : nullptr;
    if (adx >= ady) {
        // One pixel per column; for a diagonal the true line meets every pixel centre.
        const int sx = dx > 0 ? 1 : -1;
        if (adx >= 8 * ady) {
            // Columns that share a row are painted as one run.
            NearestRuns(dy, adx, adx, [&](int first, int length, int y) {
                const int a = from.x + sx * first, b = from.x + sx * (first + length - 1);
                Row(std::min(a, b), std::max(a, b), from.y + y, rgb);
            });
        } else if (inside) {
            StepPixels(start, sx, stride_, dy, adx, adx, rgb);
        } else {
            NearestSteps(dy, adx, adx,
                         [&](int i, int y) { Put(from.x + sx * i, from.y + y, rgb); });
        }
    } else {
        const int sy = dy > 0 ? 1 : -1;
        if (inside) {
            StepPixels(start, sy * stride_, 1, dx, ady, ady, rgb);
        } else {
            NearestSteps(dx, ady, ady,
                         [&](int i, int x) { Put(from.x + x, from.y + sy * i, rgb); });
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
    const bool filled = !Unchanged(fill);
    struct Crossing {
        double x;   // where the edge crosses the scan line
        int first;  // the first pixel centre at or right of it
    };
    std::vector<Crossing> crossings;
    // Each edge owns its upper end and not its lower one, so a vertex is counted once.
    for (int y = low->y; filled && y < high->y; ++y) {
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
            Row(crossings[i].first, crossings[i + 1].first - 1, y, fill);
        }
    }
    for (std::size_t i = 0; i < n; ++i) Line(vertices[i], vertices[(i + 1) % n], pen);
    // A polygon of one point still shows its vertex.
    if (n == 1) Pixel(vertices[0].x, vertices[0].y, pen);
}

void PixelCanvas::Overlay(const QImage& picture) {
    if (picture.isNull() || !bits_) return;
    allOf_.reset();
    const std::shared_ptr<const OverlayMask> mask = MaskOf(picture);
    const int w = std::min(mask->opaque.width(), width_);
    const int h = std::min(mask->opaque.height(), bottom_);
    const auto* picturePixels = reinterpret_cast<const QRgb*>(mask->opaque.constBits());
    const qsizetype pictureStride = mask->opaque.bytesPerLine() / qsizetype(sizeof(QRgb));
    // The spans run down the rows: those above the limit are skipped in one search.
    const auto first = std::lower_bound(
        mask->spans.begin(), mask->spans.end(), top_,
        [](const OverlayMask::Span& span, int top) { return span.y < top; });
    for (auto it = first; it != mask->spans.end(); ++it) {
        const OverlayMask::Span& span = *it;
        if (span.y >= h) break;
        const int right = std::min(span.right, w);
        if (span.left >= right) continue;
        const QRgb* from = picturePixels + span.y * pictureStride + span.left;
        QRgb* to = bits_ + span.y * stride_ + span.left;
        const int count = right - span.left;
        // Most spans are a few pixels of an outline or a mark: copied in place, not by a call.
        if (count <= 8) {
            for (int i = 0; i < count; ++i) to[i] = from[i];
        } else {
            std::memcpy(to, from, sizeof(QRgb) * count);
        }
    }
}
