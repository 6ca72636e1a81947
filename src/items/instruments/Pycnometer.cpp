// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "DisplayNumber.h"
#include "UnitSymbols.h"
#include "Instruments.h"
#include "VesselItem.h"

namespace {
constexpr QRgb Aqua = 0xFF00FFFF;
constexpr QRect DisplayWindow{QPoint(3, 3), QPoint(28, 29)};  // (3,3)-(29,30)


QFont DisplayFont(int points) {
    QFont font("Arial");
    font.setPixelSize((points * 96 + 36) / 72);  // as at 96 dots per inch
    return font;
}

// Draws `text` centred over the display's 23 px, its top at y. A text too wide to leave a clear
// pixel on either side of the window ("100,0" in some fonts) is drawn a little smaller.
void DrawCentred(QPainter& painter, const QString& text, int y) {
    constexpr int widest = 21;
    QFont font = painter.font();
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > widest)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int x = 5 + (23 - metrics.horizontalAdvance(text)) / 2;
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}
}  // namespace

TPycnometer::TPycnometer(QWidget* bench) : TProbe(bench, ItemKind::Meter) {
    LoadImage("PYCNOMETER7", "Pycnometer image not loaded");
    DrawDisplay();
}

QString TPycnometer::ReadingText() const {
    return DisplayNumber(State().reading, 1);
}

QString TPycnometer::UnitText() const {
    return QString::fromLatin1(UnitSymbolOf(State().unit));
}

void TPycnometer::DrawDisplay() {
    if (!Image) return;
    QPainter painter(&*Image);
    painter.fillRect(DisplayWindow, QColor::fromRgb(Aqua));
    painter.setPen(Qt::black);
    painter.setFont(DisplayFont(8));
    DrawCentred(painter, ReadingText(), 4);
    painter.setFont(DisplayFont(7));
    DrawCentred(painter, UnitText(), 17);
    painter.end();
    update();
}
