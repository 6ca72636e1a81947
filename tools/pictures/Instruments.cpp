// SPDX-License-Identifier: GPL-3.0-or-later
// The electronic balance, the concentration meter, the glass rod and the waste
// bin. The balance and the bin are two pictures side by side (off/on, closed/
// open) whose fixed areas the items rely on.
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "Pictures.h"
#include "Raster.h"
#include "Style.h"

namespace pics {
namespace {

// ---- Balance ---------------------------------------------------------------

constexpr int kBalanceHalfWidth = 145, kBalanceHeight = 95;
constexpr QRect kSwitchArea{85, 62, 36, 17};      // (85, 62) - (121, 79)
constexpr QRect kDisplayWindow{16, 39, 113, 17};  // (16, 39) - (129, 56) in each half
constexpr int kPanLeft = 24, kPanRight = 112;     // vessels stand on the top edge
constexpr int kCaseTop = 10, kCaseBottom = 89;

void BalanceHalf(QImage& image, int ox, bool on, const QString& resolution) {
    // Pan on its stem, the vessels' stand at the very top of the picture.
    FillRect(image, ox + 62, 4, ox + 74, kCaseTop, ink::kSteelDark);
    FillRect(image, ox + 63, 4, ox + 64, kCaseTop, ink::kSteel);
    RoundBox(image, ox + kPanLeft, 0, ox + kPanRight, 4, 1, ink::kSteel, ink::kOutline);
    FillRow(image, ox + kPanLeft + 2, ox + kPanRight - 2, 1, ink::kSteelLight);
    FillRow(image, ox + kPanLeft + 1, ox + kPanRight - 1, 3, ink::kSteelDark);

    // Case: a light top face over the front panel, on two feet.
    FillRect(image, ox + 14, kCaseBottom + 1, ox + 26, kBalanceHeight - 2, ink::kOutline);
    FillRect(image, ox + 118, kCaseBottom + 1, ox + 130, kBalanceHeight - 2, ink::kOutline);
    RoundBox(image, ox + 4, kCaseTop, ox + 140, kCaseBottom + 1, 3, ink::kCase, ink::kOutline);
    FillRect(image, ox + 6, kCaseTop + 2, ox + 138, kCaseTop + 7, ink::kCaseLight);
    FillRow(image, ox + 5, ox + 139, kCaseTop + 8, ink::kCaseDark);
    FillRow(image, ox + 6, ox + 138, kCaseBottom - 1, ink::kCaseDark);
    FillRow(image, ox + 8, ox + 136, kCaseTop + 1, Lighter(ink::kCaseLight, 40));

    // Display: a dark bezel round the window, aqua when the balance is on.
    const QRect w = kDisplayWindow.translated(ox, 0);
    RoundBox(image, w.left() - 3, w.top() - 3, w.right() + 3, w.bottom() + 3, 2, ink::kBezel,
             ink::kOutline);
    FillRect(image, w.left(), w.top(), w.right(), w.bottom(), on ? ink::kAqua : ink::kDisplayOff);
    if (!on)
        FillRow(image, w.left() + 2, w.right() - 2, w.top() + 1, Lighter(ink::kDisplayOff, 15));

    // Readability class printed on the case.
    DrawLabelText(image, ox + 14, 63, ox + 80, 77, resolution, 10, false, ink::kLabelText);

    // Switch: lit in the switched-on half.
    SwitchKey(image, kSwitchArea.translated(ox, 0), on);
}

QImage Balance(const QString& resolution) {
    QImage image = BlankPicture(2 * kBalanceHalfWidth, kBalanceHeight);
    BalanceHalf(image, 0, false, resolution);
    BalanceHalf(image, kBalanceHalfWidth, true, resolution);
    return image;
}

// ---- Concentration meter ---------------------------------------------------

constexpr int kMeterWidth = 32, kMeterHeight = 200;
constexpr QRect kMeterWindow{3, 3, 26, 27};  // (3, 3) - (29, 30)
constexpr int kHeadBottom = 40;
constexpr int kStemLeft = 14, kStemRight = 17, kTipTop = 186;

QImage Pycnometer() {
    QImage image = BlankPicture(kMeterWidth, kMeterHeight);
    // Head: the case framing the window, a lamp below it, then a collar.
    RoundBox(image, 0, 0, kMeterWidth - 1, kHeadBottom, 2, ink::kCase, ink::kOutline);
    FillRect(image, 1, kHeadBottom - 2, kMeterWidth - 2, kHeadBottom - 1, ink::kCaseDark);
    const QRect w = kMeterWindow;
    FillRect(image, w.left() - 1, w.top() - 1, w.right() + 1, w.bottom() + 1, ink::kBezel);
    FillRect(image, w.left(), w.top(), w.right(), w.bottom(), ink::kAqua);
    RoundBox(image, 5, w.bottom() + 3, 8, w.bottom() + 6, 1, ink::kLedOn, ink::kOutline);
    FillRect(image, 12, w.bottom() + 4, 26, w.bottom() + 5, ink::kCaseDark);
    RoundBox(image, 10, kHeadBottom + 1, 21, kHeadBottom + 6, 1, ink::kBezel, ink::kOutline);

    // Probe: a steel stem ending in a dark sensing tip.
    FillRect(image, kStemLeft, kHeadBottom + 7, kStemRight, kTipTop - 1, ink::kSteel);
    FillRect(image, kStemLeft, kHeadBottom + 7, kStemLeft, kTipTop - 1, ink::kSteelDark);
    FillRect(image, kStemLeft + 1, kHeadBottom + 7, kStemLeft + 1, kTipTop - 1, ink::kSteelLight);
    FillRect(image, kStemRight, kHeadBottom + 7, kStemRight, kTipTop - 1, ink::kSteelDark);
    RoundBox(image, kStemLeft - 1, kTipTop, kStemRight + 1, kMeterHeight - 2, 2, ink::kBezel,
             ink::kOutline);
    FillRect(image, kStemLeft + 1, kTipTop + 3, kStemLeft + 1, kMeterHeight - 6,
             Lighter(ink::kBezel, 30));
    return image;
}

// ---- Glass rod -------------------------------------------------------------

constexpr int kRodWidth = 7, kRodHeight = 250;

QImage Rod() {
    QImage image = BlankPicture(kRodWidth, kRodHeight);
    RoundBox(image, 1, 0, kRodWidth - 2, kRodHeight - 2, 1, ink::kGlassThick,
             Darker(ink::kGlassEdge, 25));
    FillRect(image, 2, 2, 2, kRodHeight - 4, ink::kGlassShine);
    FillRect(image, 4, 2, 4, kRodHeight - 4, ink::kGlassEdge);
    return image;
}

// ---- Waste bin -------------------------------------------------------------

constexpr int kBinHalfWidth = 100, kBinHeight = 120;
constexpr int kBinAxis2 = 99;  // twice the bin's axis
constexpr int kBinTop = 33, kBinBottom = 104;
constexpr int kBinTopHalf = 34, kBinBottomHalf = 29;
constexpr int kLidRimY = 30, kLidHalf = 37, kLidDomeHeight = 16;

int BinHalfWidth(int y) {
    return kBinTopHalf - (kBinTopHalf - kBinBottomHalf) * (y - kBinTop) / (kBinBottom - kBinTop);
}

void BinBody(QImage& image, int ox) {
    // Base: a brown plinth with a pedal.
    RoundBox(image, ox + 15, kBinBottom + 1, ox + 84, kBinHeight - 3, 2, ink::kBase,
             ink::kBaseDark);
    FillRow(image, ox + 17, ox + 82, kBinBottom + 2, Lighter(ink::kBase, 25));
    RoundBox(image, ox + 40, kBinBottom + 6, ox + 59, kBinHeight - 5, 1, ink::kBaseDark,
             ink::kOutline);

    // Tapered green body with vertical ribs.
    PixelSet body(image.width(), image.height());
    for (int y = kBinTop; y <= kBinBottom; ++y) {
        const int half = BinHalfWidth(y);
        body.AddRow(ox + kBinAxis2 / 2 - half, ox + (kBinAxis2 + 1) / 2 + half, y);
    }
    Paint(image, body, ink::kBin);
    // Ribs run straight from the rim to the foot, fanning with the taper.
    for (int rib = 1; rib < 9; ++rib) {
        const auto ribX = [&](int y) {
            const int half = BinHalfWidth(y);
            return ox + kBinAxis2 / 2 - half + rib * (2 * half + 1) / 9;
        };
        PixelSet dark(image.width(), image.height()), light(image.width(), image.height());
        dark.AddLine(QPoint(ribX(kBinTop + 3), kBinTop + 3),
                     QPoint(ribX(kBinBottom - 1), kBinBottom - 1));
        light.AddLine(QPoint(ribX(kBinTop + 3) + 1, kBinTop + 3),
                      QPoint(ribX(kBinBottom - 1) + 1, kBinBottom - 1));
        Paint(image, dark, ink::kBinDark);
        Paint(image, light, ink::kBinLight);
    }
    Paint(image, body.Border(), ink::kOutline);
    // Rim round the top.
    RoundBox(image, ox + kBinAxis2 / 2 - kBinTopHalf - 2, kBinTop - 3,
             ox + (kBinAxis2 + 1) / 2 + kBinTopHalf + 2, kBinTop + 1, 1, ink::kBinDark,
             ink::kOutline);
    FillRow(image, ox + kBinAxis2 / 2 - kBinTopHalf, ox + (kBinAxis2 + 1) / 2 + kBinTopHalf,
            kBinTop - 2, ink::kBinLight);
}

// The domed lid as a polygon about its rim's centre, turned by `degrees`.
QPolygon LidShape(QPointF rimCentre, double degrees) {
    QPolygonF lid;
    for (int i = 0; i <= 24; ++i) {
        const double a = M_PI * i / 24.0;
        lid << QPointF(-kLidHalf * std::cos(a), -kLidDomeHeight * std::sin(a));
    }
    lid << QPointF(kLidHalf, 2) << QPointF(-kLidHalf, 2);
    QTransform turn;
    turn.translate(rimCentre.x(), rimCentre.y());
    turn.rotate(degrees);
    return turn.map(lid).toPolygon();
}

void Lid(QImage& image, QPointF rimCentre, double degrees) {
    PixelSet lid(image.width(), image.height());
    lid.AddPolygon(LidShape(rimCentre, degrees));
    PaintShape(image, lid, ink::kBin, ink::kOutline);
    // A highlight arc and the knob on top.
    PixelSet shine(image.width(), image.height());
    const QPolygon inner = LidShape(rimCentre, degrees);
    QTransform in;
    in.translate(rimCentre.x(), rimCentre.y());
    in.rotate(degrees);
    for (int i = 16; i <= 36; ++i) {
        const double a = M_PI * i / 96.0;
        const QPointF p =
            in.map(QPointF(-(kLidHalf - 4) * std::cos(a), -(kLidDomeHeight - 3) * std::sin(a)));
        shine.Add(std::lround(p.x()), std::lround(p.y()));
    }
    Paint(image, shine, ink::kBinLight);
    const QPointF knob = in.map(QPointF(0, -kLidDomeHeight - 2));
    const int kx = std::lround(knob.x()), ky = std::lround(knob.y());
    RoundBox(image, kx - 6, ky - 4, kx + 5, ky + 2, 2, ink::kBinDark, ink::kOutline);
    FillRow(image, kx - 4, kx + 3, ky - 3, ink::kBin);
}

QImage WasteBox() {
    QImage image = BlankPicture(2 * kBinHalfWidth, kBinHeight);
    const double axis = kBinAxis2 / 2.0;
    // Closed: the lid sits on the rim.
    BinBody(image, 0);
    Lid(image, QPointF(axis, kLidRimY), 0);
    // Open: the grey opening shows under the lid, raised and tipped back.
    BinBody(image, kBinHalfWidth);
    PixelSet opening(image.width(), image.height());
    QPolygon mouth;
    for (int i = 0; i < 32; ++i) {
        const double a = 2 * M_PI * i / 32.0;
        mouth << QPoint(std::lround(kBinHalfWidth + axis + (kBinTopHalf - 1) * std::cos(a)),
                        std::lround(kBinTop - 2 + 5 * std::sin(a)));
    }
    opening.AddPolygon(mouth);
    PaintShape(image, opening, ink::kOpening, ink::kOutline);
    for (int y = kBinTop - 6; y <= kBinTop - 3; ++y)
        for (int x = kBinHalfWidth; x < 2 * kBinHalfWidth; ++x)
            if (opening.Has(x, y) && !opening.Border().Has(x, y))
                SetPixel(image, x, y, ink::kOpeningDark);
    Lid(image, QPointF(kBinHalfWidth + axis + 8, kLidRimY - 9), 14);
    return image;
}

}  // namespace

std::vector<Picture> InstrumentPictures(const LabelWords& words) {
    return {{"BALANCE7", Balance(words.resolution)},
            {"PYCNOMETER7", Pycnometer()},
            {"ROD7", Rod()},
            {"WASTEBOX7", WasteBox()}};
}

}  // namespace pics
