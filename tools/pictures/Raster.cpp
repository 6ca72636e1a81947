// SPDX-License-Identifier: GPL-3.0-or-later
#include "Raster.h"

#include <QPainter>
#include <cstdlib>

namespace pics {

// One byte per pixel, row after row: (x, y) is at y * width + x. The set starts empty.
PixelSet::PixelSet(int width, int height)
    : width_(width), height_(height), bits_(static_cast<size_t>(width * height), 0) {}

// Outside the area the answer is false. Border and Ring rely on this when they ask for neighbours
// of edge pixels.
bool PixelSet::Has(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return bits_[static_cast<size_t>(y * width_ + x)] != 0;
}

void PixelSet::Add(int x, int y) {
    // Without the check on x, a pixel just past the right edge would land at the start of the next
    // row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[static_cast<size_t>(y * width_ + x)] = 1;
}

void PixelSet::Remove(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[static_cast<size_t>(y * width_ + x)] = 0;
}

// The sets may differ in size: only this set's area is walked, and the other answers false beyond
// its own.
void PixelSet::AddSet(const PixelSet& other) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (other.Has(x, y)) Add(x, y);
}

void PixelSet::RemoveSet(const PixelSet& other) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (other.Has(x, y)) Remove(x, y);
}

void PixelSet::AddRow(int x1, int x2, int y) {
    for (int x = x1; x <= x2; ++x) Add(x, y);
}

void PixelSet::AddRect(int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y) AddRow(x1, x2, y);
}

void PixelSet::AddLine(QPoint p, QPoint q) {
    // Bresenham, end point excluded, as the items draw their rows and fans.
    int x = p.x(), y = p.y();
    // dy is kept negative, so err = dx + dy balances both directions. From (0, 0) to (3, 1), err
    // starts at 2 and the pixels are (0, 0), (1, 0) and (2, 1).
    const int dx = std::abs(q.x() - x), dy = -std::abs(q.y() - y);
    const int sx = x < q.x() ? 1 : -1, sy = y < q.y() ? 1 : -1;
    int err = dx + dy;
    while (x != q.x() || y != q.y()) {
        Add(x, y);
        // Both tests use the value taken before either step, so one pass can move x and y
        // together, a diagonal step.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Joins three results: what QPainter draws, the pixels inside by the odd-even rule, and the
// outline from AddLine. An empty polygon passes through the loops without adding anything.
void PixelSet::AddPolygon(const QPolygon& polygon) {
    QImage mask(width_, height_, QImage::Format_RGB32);
    mask.fill(Qt::white);
    {
        // The inner block ends the painter before the mask is read.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::black);
        painter.drawPolygon(polygon);
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (mask.pixel(x, y) != qRgb(255, 255, 255)) Add(x, y);
    // Fillers differ by a pixel at the edges: also take every pixel whose centre is
    // inside, and the outline as a line through every vertex.
    const QRect box = polygon.boundingRect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (polygon.containsPoint(QPoint(x, y), Qt::OddEvenFill)) Add(x, y);
    for (int i = 0; i < polygon.size(); ++i) {
        // The modulo joins the last vertex back to the first.
        AddLine(polygon[i], polygon[(i + 1) % polygon.size()]);
        // AddLine draws nothing between two equal points, so a repeated or single vertex is added
        // here.
        Add(polygon[i].x(), polygon[i].y());
    }
}

void PixelSet::RemoveOutside(const QRect& keep) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (!keep.contains(x, y)) Remove(x, y);
}

bool PixelSet::Empty() const {
    for (unsigned char b : bits_)
        if (b) return false;
    return true;
}

// Diagonal contact does not count: one lone pixel gets a ring of four, not eight. The set itself
// is unchanged, so a thicker wall needs the ring added before the next call.
PixelSet PixelSet::Ring(const PixelSet* open) const {
    PixelSet ring(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (Has(x, y) || (open && open->Has(x, y))) continue;
            if (Has(x - 1, y) || Has(x + 1, y) || Has(x, y - 1) || Has(x, y + 1)) ring.Add(x, y);
        }
    }
    return ring;
}

// Pixels at the edge of the area count as border, since Has is false beyond it. A 3 by 3 block in
// the middle gives 8 pixels, all but its centre.
PixelSet PixelSet::Border() const {
    PixelSet border(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!Has(x, y)) continue;
            if (!Has(x - 1, y) || !Has(x + 1, y) || !Has(x, y - 1) || !Has(x, y + 1))
                border.Add(x, y);
        }
    }
    return border;
}

// Writes without a bounds check on the image, so the set must not be larger than the image.
void Paint(QImage& image, const PixelSet& set, QColor colour) {
    for (int y = 0; y < set.Height(); ++y)
        for (int x = 0; x < set.Width(); ++x)
            if (set.Has(x, y)) image.setPixel(x, y, colour.rgb());
}

void PaintShape(QImage& image, const PixelSet& set, QColor fill, QColor outline) {
    Paint(image, set, fill);
    // The border belongs to the set, so it must be painted after the filling, or the filling would
    // cover it.
    Paint(image, set.Border(), outline);
}

// Clips to the image; FillRow and FillRect draw through here and may overrun the edges.
void SetPixel(QImage& image, int x, int y, QColor colour) {
    if (image.rect().contains(x, y)) image.setPixel(x, y, colour.rgb());
}

void FillRow(QImage& image, int x1, int x2, int y, QColor colour) {
    for (int x = x1; x <= x2; ++x) SetPixel(image, x, y, colour);
}

void FillRect(QImage& image, int x1, int y1, int x2, int y2, QColor colour) {
    for (int y = y1; y <= y2; ++y) FillRow(image, x1, x2, y, colour);
}

QImage BlankPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until filled. White is also what the preview sees
    // through.
    image.fill(Qt::white);
    return image;
}

QImage TurnLeft(const QImage& image) {
    QImage turned(image.height(), image.width(), image.format());
    // (x, y) goes to (y, width - 1 - x). In a picture 4 wide and 2 high, the top right (3, 0)
    // moves to (0, 0) and the top left to (0, 3).
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            turned.setPixel(y, image.width() - 1 - x, image.pixel(x, y));
    return turned;
}

}  // namespace pics
