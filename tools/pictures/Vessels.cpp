// SPDX-License-Identifier: GPL-3.0-or-later
// The 250 ml beaker and the 100 ml graduated cylinder, upright and lying on
// their side. The clear interiors are exactly the pixels the vessels paint
// their contents into, so the glass is grown around them layer by layer.
#include <algorithm>

#include "Pictures.h"
#include "Raster.h"
#include "Style.h"

namespace pics {
namespace {

// Glass around an interior: an edge layer touching it, then the outline.
struct Glass {
    PixelSet edge;
    PixelSet outline;
};

Glass GrowGlass(const PixelSet& inside, const PixelSet& open, const PixelSet* thick = nullptr) {
    Glass glass{inside.Ring(&open), PixelSet(inside.Width(), inside.Height())};
    PixelSet solid = inside;
    solid.AddSet(glass.edge);
    if (thick) solid.AddSet(*thick);
    glass.outline = solid.Ring(&open);
    return glass;
}

void PaintGlass(QImage& image, const Glass& glass, const PixelSet* thick = nullptr) {
    if (thick) Paint(image, *thick, ink::kGlassThick);
    Paint(image, glass.edge, ink::kGlassEdge);
    Paint(image, glass.outline, ink::kOutline);
}

// Copies every non-white pixel of `layer` onto `image`.
void Overlay(QImage& image, const QImage& layer) {
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.pixel(x, y) != qRgb(255, 255, 255)) image.setPixel(x, y, layer.pixel(x, y));
}

// ---- Beaker ----------------------------------------------------------------

constexpr int kBeakerWidth = 85, kBeakerHeight = 96;
constexpr int kBeakerRows = 75;
constexpr int kBeakerInnerLeft = 14, kBeakerInnerRight = 76, kBeakerInnerBottom = 90;
constexpr int kBeakerRimY = 10;                       // the mouth: no glass above this row
constexpr int kBeakerTicks[] = {76, 61, 46, 31, 16};  // 50 ... 250 ml
constexpr int kBeakerTickX1 = 79, kBeakerTickX2 = 82;

constexpr int kTiltedBeakerWidth = 110, kTiltedBeakerHeight = 100;
constexpr QPoint kTiltedBeakerPivot{19, 71};
constexpr int kTiltedBeakerMouthX = 17;  // first clear column at the mouth
constexpr int kTiltedBeakerTop = 8, kTiltedBeakerBottom = 71;
constexpr int kTiltedBeakerEnd = 104;  // last clear column at the beaker's bottom

QImage BeakerUp() {
    QImage image = BlankPicture(kBeakerWidth, kBeakerHeight);
    PixelSet inside(kBeakerWidth, kBeakerHeight);
    for (int k = 0; k < kBeakerRows; ++k)
        inside.AddRow(std::max(kBeakerInnerLeft, 16 - k), std::min(kBeakerInnerRight, 74 + k),
                      kBeakerInnerBottom - k);
    // Headroom above the 250 ml mark, and the spout leaning out at the top left.
    inside.AddRect(kBeakerInnerLeft, kBeakerRimY, kBeakerInnerRight, kBeakerTicks[4] - 1);
    for (int y = kBeakerRimY; y < kBeakerTicks[4] - 1; ++y)
        inside.AddRow(kBeakerInnerLeft - (kBeakerTicks[4] - 1 - y), kBeakerInnerLeft - 1, y);

    PixelSet open(kBeakerWidth, kBeakerHeight);
    open.AddRect(0, 0, kBeakerWidth - 1, kBeakerRimY - 1);
    // The heavier glass of the base fills the rounded inner corners too.
    PixelSet thick(kBeakerWidth, kBeakerHeight);
    thick.AddRect(kBeakerInnerLeft - 1, kBeakerInnerBottom - 1, kBeakerInnerRight + 1,
                  kBeakerHeight - 2);
    thick.RemoveSet(inside);
    thick.RemoveSet(inside.Ring(&open));
    const Glass glass = GrowGlass(inside, open, &thick);
    PaintGlass(image, glass, &thick);

    // Rim beads on both walls; the spout ends in one too.
    const int spoutX = kBeakerInnerLeft - (kBeakerTicks[4] - 1 - kBeakerRimY) - 2;
    FillRect(image, spoutX, kBeakerRimY - 1, spoutX + 1, kBeakerRimY, ink::kOutline);
    FillRect(image, kBeakerInnerRight + 1, kBeakerRimY - 1, kBeakerInnerRight + 3, kBeakerRimY,
             ink::kOutline);
    for (int y : kBeakerTicks) FillRow(image, kBeakerTickX1, kBeakerTickX2, y, ink::kScale);
    return image;
}

QImage BeakerDown() {
    QImage image = BlankPicture(kTiltedBeakerWidth, kTiltedBeakerHeight);
    PixelSet inside(kTiltedBeakerWidth, kTiltedBeakerHeight);
    for (int y = kTiltedBeakerTop; y <= kTiltedBeakerBottom; ++y) {
        // Rounded corners at the beaker's bottom, where the fan's far ends turn.
        const int cutBottom = std::max(0, 3 - (kTiltedBeakerBottom - y));
        const int cutTop = std::max(0, 2 - (y - kTiltedBeakerTop));
        inside.AddRow(kTiltedBeakerMouthX, kTiltedBeakerEnd - std::max(cutBottom, cutTop), y);
    }
    // The fan of contents rows about the spout corner, and the spout itself.
    for (int k = 0; k < kBeakerRows; ++k) {
        QPoint end = k <= 2    ? QPoint(102 + k, 70 - k)
                     : k <= 60 ? QPoint(104, 70 - k)
                     : k == 61 ? QPoint(103, 9)
                               : QPoint(164 - k, 8);
        inside.AddLine(kTiltedBeakerPivot, end + QPoint(1, 0));
    }
    inside.AddPolygon(QPolygon({{25, 72}, {18, 72}, {18, 76}, {20, 79}, {22, 75}, {26, 72}}));

    PixelSet open(kTiltedBeakerWidth, kTiltedBeakerHeight);
    open.AddRect(0, 0, kTiltedBeakerMouthX - 1, kTiltedBeakerBottom);
    PixelSet thick(kTiltedBeakerWidth, kTiltedBeakerHeight);
    thick.AddRect(kTiltedBeakerEnd - 1, kTiltedBeakerTop - 1, kTiltedBeakerWidth - 2,
                  kTiltedBeakerBottom + 1);
    thick.RemoveSet(inside);
    thick.RemoveSet(inside.Ring(&open));
    const Glass glass = GrowGlass(inside, open, &thick);
    PaintGlass(image, glass, &thick);

    // The graduation, on top now that the beaker lies on its side.
    for (int tick : kBeakerTicks) {
        const int x = tick + kTiltedBeakerEnd - kBeakerInnerBottom;
        for (int y = kBeakerWidth - 1 - kBeakerTickX2; y <= kBeakerWidth - 1 - kBeakerTickX1; ++y)
            SetPixel(image, x, y, ink::kScale);
    }
    // Rim beads at the mouth.
    FillRect(image, kTiltedBeakerMouthX - 2, kTiltedBeakerTop - 4, kTiltedBeakerMouthX - 1,
             kTiltedBeakerTop - 2, ink::kOutline);
    return image;
}

// ---- Graduated cylinder ----------------------------------------------------

constexpr int kCylinderWidth = 65, kCylinderHeight = 221;
constexpr int kCylinderInnerLeft = 21, kCylinderInnerRight = 42;
constexpr int kCylinderInnerBottom = 215, kCylinderInnerTop = 16;  // 200 rows
constexpr int kCylinderRimY = 9;
constexpr int kCylinderRowsPer10ml = 20;
constexpr int kCylinderTickX = 45;

constexpr int kTiltedCylinderWidth = 231, kTiltedCylinderHeight = 65;
constexpr int kTiltedCylinderMouthX = 15, kTiltedCylinderEnd = 226;
constexpr int kTiltedCylinderTop = 21, kTiltedCylinderBottom = 44;

// Ticks every 5 ml, numbered every 10 ml, right of the tube; `dx`, `dy` shift it.
void DrawCylinderScale(QImage& image, int dx, int dy) {
    for (int ml = 5; ml <= 100; ml += 5) {
        const int y = kCylinderInnerBottom + 1 - ml * kCylinderRowsPer10ml / 10 + dy;
        const bool major = ml % 10 == 0;
        FillRow(image, kCylinderTickX + dx, kCylinderTickX + dx + (major ? 3 : 1), y, ink::kScale);
        if (major)
            DrawTinyText(image, kCylinderTickX + dx + 5, y - 2, QString::number(ml), ink::kScale);
    }
}

// The foot under the tube, as rows (y, half width) about the tube's axis.
struct FootRow {
    int offset;  // rows below the tube's clear bottom
    int halfWidth;
};
constexpr FootRow kFoot[] = {{2, 18}, {3, 22}, {4, 24}, {5, 24}};
constexpr int kCylinderAxis2 = kCylinderInnerLeft + kCylinderInnerRight;  // twice the axis

QImage CylinderUp() {
    QImage image = BlankPicture(kCylinderWidth, kCylinderHeight);
    PixelSet inside(kCylinderWidth, kCylinderHeight);
    inside.AddRect(kCylinderInnerLeft, kCylinderRimY, kCylinderInnerRight, kCylinderInnerBottom);
    for (int y = kCylinderRimY; y < kCylinderRimY + 4; ++y)  // spout at the top left
        inside.AddRow(kCylinderInnerLeft - (kCylinderRimY + 4 - y), kCylinderInnerLeft - 1, y);
    PixelSet open(kCylinderWidth, kCylinderHeight);
    open.AddRect(0, 0, kCylinderWidth - 1, kCylinderRimY - 1);
    PaintGlass(image, GrowGlass(inside, open));

    PixelSet foot(kCylinderWidth, kCylinderHeight);
    for (const FootRow& row : kFoot)
        foot.AddRow(kCylinderAxis2 / 2 - row.halfWidth, (kCylinderAxis2 + 1) / 2 + row.halfWidth,
                    kCylinderInnerBottom + row.offset);
    PaintShape(image, foot, ink::kGlassThick, ink::kOutline);
    SetPixel(image, kCylinderInnerRight + 3, kCylinderRimY, ink::kOutline);  // lip
    DrawCylinderScale(image, 0, 0);
    return image;
}

QImage CylinderDown() {
    QImage image = BlankPicture(kTiltedCylinderWidth, kTiltedCylinderHeight);
    PixelSet inside(kTiltedCylinderWidth, kTiltedCylinderHeight);
    inside.AddRect(kTiltedCylinderMouthX, kTiltedCylinderTop, kTiltedCylinderEnd,
                   kTiltedCylinderBottom);
    PixelSet open(kTiltedCylinderWidth, kTiltedCylinderHeight);
    open.AddRect(0, 0, kTiltedCylinderMouthX - 1, kTiltedCylinderHeight - 1);
    PaintGlass(image, GrowGlass(inside, open));

    // Lip: a bead on top and the pouring lip at the lower left.
    SetPixel(image, kTiltedCylinderMouthX - 1, kTiltedCylinderTop - 2, ink::kOutline);
    SetPixel(image, kTiltedCylinderMouthX - 1, kTiltedCylinderBottom + 2, ink::kOutline);
    SetPixel(image, kTiltedCylinderMouthX - 2, kTiltedCylinderBottom + 3, ink::kOutline);

    // Foot and scale, drawn as on the upright cylinder and turned with it.
    const int shift = kTiltedCylinderEnd - kCylinderInnerBottom;
    QImage upright = BlankPicture(kTiltedCylinderHeight, kTiltedCylinderWidth);
    PixelSet foot(kTiltedCylinderHeight, kTiltedCylinderWidth);
    for (const FootRow& row : kFoot)
        foot.AddRow(kCylinderAxis2 / 2 - row.halfWidth, (kCylinderAxis2 + 1) / 2 + row.halfWidth,
                    kCylinderInnerBottom + row.offset + shift);
    PaintShape(upright, foot, ink::kGlassThick, ink::kOutline);
    DrawCylinderScale(upright, 1, shift);
    Overlay(image, TurnLeft(upright));
    return image;
}

}  // namespace

std::vector<Picture> VesselPictures() {
    return {{"GLASS250ML_UP7", BeakerUp()},
            {"GLASS250ML_DOWN7", BeakerDown()},
            {"CYLINDER100ML_UP7", CylinderUp()},
            {"CYLINDER100ML_DOWN7", CylinderDown()}};
}

}  // namespace pics
