// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "DisplayNumber.h"
#include "Instruments.h"
#include "Services.h"
#include "VesselItem.h"

namespace {
constexpr QRgb Aqua = 0xFF00FFFF;

// Windows sizes fonts at 96 dots per inch; a fixed pixel size keeps the display the same on
// every screen.
QFont DisplayFont(int points, bool bold) {
    QFont font("Arial");
    font.setPixelSize((points * 96 + 36) / 72);
    font.setBold(bold);
    return font;
}
}  // namespace

TBalance::TBalance(QWidget* bench) : TBenchItem(bench, ItemKind::Balance) {
    LoadImage("BALANCE7", "Balance image not loaded", /*halfWidth=*/true);
    // The hand cursor over the switch needs moves without a button held.
    setMouseTracking(true);
}

TVessel* TBalance::Load() const {
    return qobject_cast<TVessel*>(ViewOf(State().load));
}

void TBalance::SetSwitchedOn(bool value) {
    if (value != SwitchedOn()) Model().ToggleSwitch(Id());
}

void TBalance::SetReading(Real value) {
    Reading = value;
    DrawDisplay();
}

QString TBalance::DisplayText() const {
    return DisplayNumber(Reading, 2) + QStringLiteral(" g");
}

void TBalance::DrawDisplay() {
    if (!Image) return;
    if (SwitchedOn()) {
        // The number is written into the picture itself and stays there while the balance is off.
        QPainter painter(&*Image);
        painter.fillRect(DisplayWindow, QColor::fromRgb(Aqua));
        painter.setPen(Qt::black);
        const QString text = DisplayText();
        // A number too wide to leave a margin in the window is drawn a little smaller.
        QFont font = DisplayFont(10, true);
        while (font.pixelSize() > 6 &&
               QFontMetrics(font).horizontalAdvance(text) > DisplayWindow.width() - 6)
            font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        const int w = painter.fontMetrics().horizontalAdvance(text);
        const int x = DisplayWindow.left() + (DisplayWindow.width() - 1 - w) / 2;
        painter.drawText(QPoint(x, DisplayWindow.top() + painter.fontMetrics().ascent()), text);
    }
    update();
}

void TBalance::Paint(QPainter& painter) {
    if (!Image) {
        PaintMissing(painter);
        return;
    }
    const int half = Image->width() / 2;
    painter.drawImage(QPoint(0, 0), *Image,
                      QRect(SwitchedOn() ? half : 0, 0, half, Bounds().height()));
}

void TBalance::PutOnPan(TBenchItem& load) {
    auto* standing = qobject_cast<TVessel*>(&load);
    if (!standing) return;  // only a vessel is ever put on the pan
    TVessel& vessel = *standing;
    const QSize own = Bounds().size(), its = vessel.Bounds().size();
    vessel.SetPosition(Left() + (own.width() - its.width()) / 2 - vessel.Description().panShift,
                       Top() - its.height());
    vessel.PlacePycnometer(false);
    vessel.PlaceRodOnPan();
}

void TBalance::MouseDown(Qt::MouseButton button, QPoint pos) {
    if (button == Qt::LeftButton) {
        if (SwitchArea.contains(pos)) {
            Model().ToggleSwitch(Id());
            return;
        }
        if (Model().Click(Id()) == ClickResult::Move) StartMove(pos);
        return;
    }
    if (button == Qt::RightButton && Model().MayDrag(Id())) {
        StartDrag(pos);
        SetHomeHere();
    }
}

void TBalance::MouseMove(QPoint pos) {
    setCursor(SwitchArea.contains(pos) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (Moving) FollowMouse(pos);
}

void TBalance::MouseUp(Qt::MouseButton, QPoint pos) {
    if (!Moving) return;
    Moving = false;
    FollowMouse(pos);
    SetHomeHere();
}
