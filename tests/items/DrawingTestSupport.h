// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the drawing tests: looks of the two vessels, pictures of their sizes, a buffer
// composed from a look, and readers of its pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <utility>
#include <vector>

#include "PixelCanvas.h"
#include "VesselDrawing.h"

namespace drawing_test {

// 0x00BBGGRR
inline constexpr std::uint32_t Black = 0x000000, WhiteC = 0xFFFFFF, Grey = 0xF2F2F2, Red = 0x0000FF,
                               Cyan = 0xFFFF00, Blue = 0xFF0000;

using Pixel = std::pair<int, int>;

inline std::uint32_t ColorAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
}

// The y of every pixel of `color` in column x.
inline std::vector<int> RowsIn(const QImage& image, int x, std::uint32_t color) {
    std::vector<int> ys;
    for (int y = 0; y < image.height(); ++y) {
        if (ColorAt(image, x, y) == color) ys.push_back(y);
    }
    return ys;
}

inline std::vector<int> Range(int from, int to) {
    std::vector<int> ys;
    for (int y = from; y <= to; ++y) ys.push_back(y);
    return ys;
}

inline bool AllOf(const QImage& image, std::uint32_t color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ColorAt(image, x, y) != color) return false;
        }
    }
    return true;
}

// Contents are drawn in red so that the rows painted in the contents' colour can be told from
// the white background.
inline VesselLook Beaker(PourMode mode, Real volume, bool tilted = false) {
    VesselLook look;
    look.kind = VesselKind::Beaker;
    look.pourMode = mode;
    look.tilted = tilted;
    look.color = Red;
    look.volume = volume;
    return look;
}

inline VesselLook Mixture(PourMode mode, Real solid, Real liquid, bool tilted = false) {
    VesselLook look = Beaker(mode, solid + liquid, tilted);
    look.phase = MatterPhase::LiquidSolid;
    look.solidVolume = solid;
    look.liquidVolume = liquid;
    return look;
}

inline VesselLook Cylinder(PourMode mode, Real volume, bool tilted = false) {
    VesselLook look = Beaker(mode, volume, tilted);
    look.kind = VesselKind::Cylinder;
    return look;
}

// The same, with the mode by its number.
inline VesselLook Beaker(int mode, Real volume, bool tilted = false) {
    return Beaker(PourMode(mode), volume, tilted);
}
inline VesselLook Mixture(int mode, Real solid, Real liquid, bool tilted = false) {
    return Mixture(PourMode(mode), solid, liquid, tilted);
}
inline VesselLook Cylinder(int mode, Real volume, bool tilted = false) {
    return Cylinder(PourMode(mode), volume, tilted);
}

inline QSize PictureSize(const VesselLook& look) {
    if (look.kind == VesselKind::Beaker) return look.tilted ? QSize(110, 100) : QSize(85, 96);
    return look.tilted ? QSize(231, 65) : QSize(65, 221);
}

// A picture of the vessel's size, transparent but for one blue pixel in its top-left corner.
inline QImage Picture(const VesselLook& look) {
    QImage picture(PictureSize(look), QImage::Format_ARGB32);
    picture.fill(0);
    picture.setPixel(0, 0, RgbOfColor(Blue));
    return picture;
}

// Draws on a buffer holding `before` everywhere.
inline QImage Draw(const VesselLook& look, int& frame, std::uint32_t before = WhiteC) {
    QImage buffer(PictureSize(look), QImage::Format_RGB32);
    buffer.fill(RgbOfColor(before));
    DrawVesselContents(buffer, Picture(look), look, frame);
    return buffer;
}

inline QImage Draw(const VesselLook& look) {
    int frame = 1;
    return Draw(look, frame);
}

}  // namespace drawing_test
