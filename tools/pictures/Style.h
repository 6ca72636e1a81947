// SPDX-License-Identifier: GPL-3.0-or-later
// The shared look of every picture: one palette, crisp shapes and the two
// kinds of lettering (a 3 x 5 pixel font for scales, DejaVu for labels).
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace pics {

namespace ink {
// Outlines and printed marks everywhere.
inline const QColor kOutline{0x2b, 0x36, 0x42};
inline const QColor kScale{0x2b, 0x36, 0x42};
// Glass: a light blue edge next to the clear interior, thicker glass a shade lighter.
inline const QColor kGlassEdge{0xa9, 0xc8, 0xda};
inline const QColor kGlassThick{0xc6, 0xdc, 0xe8};
inline const QColor kGlassShine{0xf3, 0xf8, 0xfb};
// White plastic of bottles and boxes: opaque, so never pure white.
inline const QColor kPlasticEdge{0xcf, 0xd6, 0xdd};
inline const QColor kNearWhite{0xfa, 0xfa, 0xfa};
// Labels.
inline const QColor kLabel{0xd8, 0xdc, 0xe0};
inline const QColor kLabelEdge{0x98, 0xa2, 0xab};
inline const QColor kLabelText{0x1d, 0x26, 0x2f};
// Caps and lids.
inline const QColor kWaterCap{0x2f, 0x6c, 0xc4};
inline const QColor kEthanolCap{0xc8, 0x37, 0x2d};
inline const QColor kSaltLid{0x7b, 0x4a, 0xb3};
inline const QColor kSugarLid{0x3c, 0x98, 0x4e};
inline const QColor kSugarMenuLid{0x1f, 0x3f, 0x8f};
// Instruments.
inline const QColor kCase{0x6f, 0xb2, 0xbc};
inline const QColor kCaseLight{0x9c, 0xcf, 0xd6};
inline const QColor kCaseDark{0x3f, 0x7c, 0x86};
inline const QColor kBezel{0x24, 0x2e, 0x38};
inline const QColor kAqua{0x00, 0xff, 0xff};
inline const QColor kDisplayOff{0x2e, 0x40, 0x45};
inline const QColor kSteel{0xb9, 0xc3, 0xcb};
inline const QColor kSteelLight{0xdd, 0xe3, 0xe8};
inline const QColor kSteelDark{0x7d, 0x89, 0x93};
inline const QColor kLedOn{0x3c, 0xd0, 0x4a};
inline const QColor kLedOff{0x55, 0x60, 0x66};
// Waste bin.
inline const QColor kBin{0x3d, 0x8c, 0x47};
inline const QColor kBinLight{0x5e, 0xb0, 0x68};
inline const QColor kBinDark{0x27, 0x62, 0x30};
inline const QColor kBase{0x7a, 0x4f, 0x2d};
inline const QColor kBaseDark{0x52, 0x33, 0x1b};
inline const QColor kOpening{0x6b, 0x6f, 0x73};
inline const QColor kOpeningDark{0x45, 0x49, 0x4d};
}  // namespace ink

QColor Darker(QColor colour, int percent);
QColor Lighter(QColor colour, int percent);

// Width in pixels of `text` in the 3 x 5 scale font (digits, 'm', 'l', '%', '.').
int TinyTextWidth(const QString& text);
// Draws `text` with its top-left corner at (x, y).
void DrawTinyText(QImage& image, int x, int y, const QString& text, QColor colour);

// Text in DejaVu Sans, centred in the box; bold by choice, condensed when it is the
// only way the text fits. Hinted, antialiased over an opaque background only.
void DrawLabelText(QImage& image, int x1, int y1, int x2, int y2, const QString& text,
                   int pixelSize, bool bold, QColor colour);
// The same, the text running upward (a label on an item lying on its side).
void DrawLabelTextUpward(QImage& image, int x1, int y1, int x2, int y2, const QString& text,
                         int pixelSize, bool bold, QColor colour, QColor background);

// A filled box with a one pixel outline and its corners cut by `radius` pixels.
void RoundBox(QImage& image, int x1, int y1, int x2, int y2, int radius, QColor fill,
              QColor outline);

// An instrument's I/O switch in the box `s`: a key with a lamp, lit while the instrument is on.
void SwitchKey(QImage& image, QRect s, bool on);

}  // namespace pics
