// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-exact drawing helpers for the picture generator: a pixel set with the
// line and polygon rules the bench items use, rings around a set (walls that
// frame an interior), and a few exact fills.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <vector>

namespace pics {

// A set of pixels of a picture-sized area.
class PixelSet {
public:
    PixelSet(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Has(int x, int y) const;
    void Add(int x, int y);
    void Remove(int x, int y);
    void AddSet(const PixelSet& other);
    void RemoveSet(const PixelSet& other);
    void AddRow(int x1, int x2, int y);            // x1..x2 inclusive
    void AddRect(int x1, int y1, int x2, int y2);  // all inclusive
    void AddLine(QPoint p, QPoint q);              // p up to q, q itself left out
    void AddPolygon(const QPolygon& polygon);      // filled and outlined, one pixel pen
    void RemoveOutside(const QRect& keep);
    bool Empty() const;

    // Pixels outside the set that touch it side-on (4-neighbourhood), except those
    // in `open`: the next layer of a wall around an interior, leaving a mouth open.
    PixelSet Ring(const PixelSet* open = nullptr) const;
    // Pixels of the set that touch a pixel outside it side-on: the set's own border.
    PixelSet Border() const;

private:
    int width_;
    int height_;
    std::vector<unsigned char> bits_;
};

void Paint(QImage& image, const PixelSet& set, QColor colour);
// Fills the set and draws its own border in `outline`.
void PaintShape(QImage& image, const PixelSet& set, QColor fill, QColor outline);
void FillRow(QImage& image, int x1, int x2, int y, QColor colour);
void FillRect(QImage& image, int x1, int y1, int x2, int y2, QColor colour);  // inclusive
void SetPixel(QImage& image, int x, int y, QColor colour);

// A white picture of the given size, opaque RGB.
QImage BlankPicture(int width, int height);

// Rotates a rendered picture a quarter turn anticlockwise.
QImage TurnLeft(const QImage& image);

}  // namespace pics
