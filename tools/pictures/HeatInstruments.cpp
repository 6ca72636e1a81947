// SPDX-License-Identifier: GPL-3.0-or-later
// The hot plate and the thermometer. The hot plate's picture holds four views of it, off and on
// side by side, cold above and hot below (the lamp lit, the plate glowing), and under them a strip
// of its dial's knob at each step, which the item lays over the knob. The thermometer is
// a probe like the concentration meter, with a display the item writes its reading into.
#include <QPainter>
#include <cmath>

#include "Pictures.h"
#include "Raster.h"
#include "Style.h"

namespace pics {
namespace {

// White enamel, a graphite plate that glows red when hot, an orange lamp.
const QColor kEnamel{0xe6, 0xe3, 0xdc};
const QColor kEnamelLight{0xf3, 0xf1, 0xec};
const QColor kEnamelDark{0xbd, 0xb8, 0xae};
const QColor kPlate{0x3b, 0x40, 0x46};
const QColor kPlateShine{0x60, 0x68, 0x70};
const QColor kPlateHot{0x86, 0x2c, 0x1e};
const QColor kPlateGlow{0xe8, 0x5a, 0x24};
const QColor kLampOff{0x7a, 0x5c, 0x52};
const QColor kLampHot{0xff, 0x7a, 0x1a};
const QColor kHeatMark{0xc8, 0x37, 0x2d};
const QColor kThermometerCase{0xf0, 0xa8, 0x2c};
const QColor kThermometerDark{0xb8, 0x74, 0x0c};
const QColor kThermometerLight{0xf8, 0xcc, 0x78};

// ---- Hot plate -------------------------------------------------------------

constexpr int kPlateWidth = 140, kPlateHeight = 70;
constexpr QRect kPlateSwitch{92, 32, 36, 18};  // (92, 32) - (127, 49)
constexpr QPoint kDialCentre{32, 40};
constexpr int kKnobRadius = 8, kKnobSprite = 2 * kKnobRadius + 3;  // a margin of one pixel
constexpr int kDialSteps = 5;
constexpr QRect kLamp{62, 31, 9, 9};  // (62, 31) - (70, 39)

bool InDisc(int x, int y, QPoint centre, double radius) {
    const double dx = x - centre.x(), dy = y - centre.y();
    return dx * dx + dy * dy <= radius * radius;
}

// The pointer's direction at `step`: from the lower left at 0, clockwise over the top, to the
// lower right at the last step.
QPointF DialDirection(int step) {
    const double degrees = 225.0 - 270.0 * step / kDialSteps;
    const double a = degrees * M_PI / 180.0;
    return {std::cos(a), -std::sin(a)};
}

// The knob at `step` with its centre at `centre`: a dark disc with a light pointer.
void Knob(QImage& image, QPoint centre, int step) {
    PixelSet knob(image.width(), image.height());
    for (int y = centre.y() - kKnobRadius; y <= centre.y() + kKnobRadius; ++y)
        for (int x = centre.x() - kKnobRadius; x <= centre.x() + kKnobRadius; ++x)
            if (InDisc(x, y, centre, kKnobRadius + 0.4)) knob.Add(x, y);
    PaintShape(image, knob, ink::kBezel, ink::kOutline);
    PixelSet rim(image.width(), image.height());
    for (int y = centre.y() - kKnobRadius; y <= centre.y(); ++y)
        for (int x = centre.x() - kKnobRadius; x <= centre.x() + kKnobRadius; ++x)
            if (InDisc(x, y, centre, kKnobRadius - 1.0) && !InDisc(x, y, centre, kKnobRadius - 2.2))
                rim.Add(x, y);
    Paint(image, rim, Lighter(ink::kBezel, 25));
    const QPointF d = DialDirection(step);
    PixelSet pointer(image.width(), image.height());
    const QPoint tip(centre.x() + std::lround(d.x() * (kKnobRadius - 2)),
                     centre.y() + std::lround(d.y() * (kKnobRadius - 2)));
    pointer.AddLine(centre, tip);
    pointer.Add(tip.x(), tip.y());
    Paint(image, pointer, ink::kNearWhite);
}

// The scale round the knob: a tick and a number for each step.
void DialScale(QImage& image, QPoint centre) {
    for (int step = 0; step <= kDialSteps; ++step) {
        const QPointF d = DialDirection(step);
        PixelSet tick(image.width(), image.height());
        const QPoint from(centre.x() + std::lround(d.x() * 10),
                          centre.y() + std::lround(d.y() * 10));
        const QPoint to(centre.x() + std::lround(d.x() * 12), centre.y() + std::lround(d.y() * 12));
        tick.AddLine(from, to);
        tick.Add(to.x(), to.y());
        Paint(image, tick, ink::kScale);
        const QString digit = QString::number(step);
        const int x = centre.x() + int(std::lround(d.x() * 16.5)) - TinyTextWidth(digit) / 2;
        const int y = centre.y() + int(std::lround(d.y() * 16.5)) - 2;
        DrawTinyText(image, x, y, digit, ink::kScale);
    }
}

// Three wavy lines rising: the sign for heat under the lamp.
void HeatSign(QImage& image, int left, int top) {
    static constexpr int kWave[] = {0, 1, 1, 0, -1, -1, 0};
    for (int line = 0; line < 3; ++line)
        for (int i = 0; i < 7; ++i)
            SetPixel(image, left + 1 + line * 3 + kWave[i], top + i, kHeatMark);
}

void HotPlateView(QImage& image, int ox, int oy, bool on, bool hot) {
    // The heating plate, on which vessels stand at the very top of the picture, on its collar.
    const QColor plate = hot ? kPlateHot : kPlate, shine = hot ? kPlateGlow : kPlateShine;
    RoundBox(image, ox + 22, oy, ox + 117, oy + 6, 1, plate, ink::kOutline);
    FillRow(image, ox + 24, ox + 115, oy + 1, shine);
    FillRow(image, ox + 23, ox + 116, oy + 5, Darker(plate, 30));
    FillRect(image, ox + 30, oy + 7, ox + 109, oy + 9, ink::kSteelDark);
    FillRow(image, ox + 31, ox + 108, oy + 7, ink::kSteel);

    // The case: a light top face over the front, on two feet.
    constexpr int top = 10, bottom = 63;
    FillRect(image, ox + 14, oy + bottom + 1, ox + 26, oy + kPlateHeight - 2, ink::kOutline);
    FillRect(image, ox + 113, oy + bottom + 1, ox + 125, oy + kPlateHeight - 2, ink::kOutline);
    RoundBox(image, ox + 4, oy + top, ox + 135, oy + bottom + 1, 3, kEnamel, ink::kOutline);
    FillRect(image, ox + 6, oy + top + 2, ox + 133, oy + top + 9, kEnamelLight);
    FillRow(image, ox + 5, ox + 134, oy + top + 10, kEnamelDark);
    FillRow(image, ox + 6, ox + 133, oy + bottom - 1, kEnamelDark);

    // The dial with its scale; the knob shown here is the one at 0.
    DialScale(image, QPoint(ox, oy) + kDialCentre);
    Knob(image, QPoint(ox, oy) + kDialCentre, 0);

    // The lamp that tells the plate is hot, with the sign for heat under it.
    const QRect lamp = kLamp.translated(ox, oy);
    RoundBox(image, lamp.left(), lamp.top(), lamp.right(), lamp.bottom(), 2,
             hot ? kLampHot : kLampOff, ink::kOutline);
    if (hot) SetPixel(image, lamp.left() + 2, lamp.top() + 2, Lighter(kLampHot, 60));
    HeatSign(image, lamp.left() - 1, lamp.bottom() + 4);

    // The switch, as on the balance.
    SwitchKey(image, kPlateSwitch.translated(ox, oy), on);
}

QImage HotPlate() {
    QImage image = BlankPicture(2 * kPlateWidth, 2 * kPlateHeight + kKnobSprite + 1);
    for (int hot = 0; hot < 2; ++hot)
        for (int on = 0; on < 2; ++on)
            HotPlateView(image, on * kPlateWidth, hot * kPlateHeight, on == 1, hot == 1);
    // The knob at every step, left to right, on white (transparent): laid over the knob's place,
    // each covers the whole disc and leaves the scale round it alone.
    for (int step = 0; step <= kDialSteps; ++step)
        Knob(image,
             QPoint(step * kKnobSprite + kKnobSprite / 2, 2 * kPlateHeight + kKnobSprite / 2),
             step);
    return image;
}

// ---- Thermometer -----------------------------------------------------------

constexpr int kThermometerWidth = 32, kThermometerHeight = 200;
constexpr QRect kThermometerWindow{3, 3, 26, 27};  // (3, 3) - (29, 30), as the meter's
constexpr int kHeadBottom = 42;
constexpr int kStemLeft = 15, kStemRight = 16, kTipTop = 186;

QImage Thermometer() {
    QImage image = BlankPicture(kThermometerWidth, kThermometerHeight);
    // Head: an orange case round the window, rounder at the foot, a button below the window.
    RoundBox(image, 0, 0, kThermometerWidth - 1, kHeadBottom, 3, kThermometerCase, ink::kOutline);
    FillRow(image, 2, kThermometerWidth - 3, 1, kThermometerLight);
    FillRect(image, 1, kHeadBottom - 2, kThermometerWidth - 2, kHeadBottom - 1, kThermometerDark);
    const QRect w = kThermometerWindow;
    FillRect(image, w.left() - 1, w.top() - 1, w.right() + 1, w.bottom() + 1, ink::kBezel);
    FillRect(image, w.left(), w.top(), w.right(), w.bottom(), ink::kAqua);
    RoundBox(image, 11, w.bottom() + 3, 20, w.bottom() + 8, 2, ink::kSteelLight, ink::kOutline);
    RoundBox(image, 12, kHeadBottom + 1, 19, kHeadBottom + 5, 1, ink::kBezel, ink::kOutline);

    // Probe: a thin steel stem ending in a point.
    FillRect(image, kStemLeft, kHeadBottom + 6, kStemRight, kTipTop - 1, ink::kSteel);
    FillRect(image, kStemLeft, kHeadBottom + 6, kStemLeft, kTipTop - 1, ink::kSteelLight);
    FillRect(image, kStemLeft - 1, kHeadBottom + 6, kStemLeft - 1, kTipTop - 1, ink::kSteelDark);
    FillRect(image, kStemRight + 1, kHeadBottom + 6, kStemRight + 1, kTipTop - 1, ink::kSteelDark);
    // The sensing tip: a dark band, then the point.
    FillRect(image, kStemLeft - 1, kTipTop, kStemRight + 1, kTipTop + 5, ink::kBezel);
    FillRect(image, kStemLeft, kTipTop + 6, kStemRight, kThermometerHeight - 3, ink::kBezel);
    return image;
}

}  // namespace

std::vector<Picture> HeatInstrumentPictures() {
    return {{"HOTPLATE7", HotPlate()}, {"THERMOMETER7", Thermometer()}};
}

}  // namespace pics
