// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolStrip.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// Keeps the grooves as plain rectangles in the strip's own coordinates; adding or moving one only
// schedules a repaint, and paintEvent then draws them through the widget's style, on top of the
// frame.
constexpr int kGrooveHeight = 2;
}  // namespace

TToolStrip::TToolStrip(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

int TToolStrip::AddGroove(int left, int top, int width) {
    grooves_.append(QRect(left, top, width, kGrooveHeight));
    update(grooves_.last());
    return static_cast<int>(grooves_.size()) - 1;
}

void TToolStrip::MoveGroove(int index, int top) {
    QRect& groove = grooves_[index];
    if (groove.top() == top) return;
    // The old place is marked as well as the new one, or the groove would stay drawn where it was.
    update(groove);
    groove.moveTop(top);
    update(groove);
}

void TToolStrip::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // Each groove as a sunken QFrame::HLine of its size would paint itself over the strip.
    QStyleOptionFrame option;
    option.initFrom(this);
    option.frameShape = QFrame::HLine;
    option.state |= QStyle::State_Sunken;
    option.state &= ~QStyle::State_Raised;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    QPainter painter(this);
    for (const QRect& groove : grooves_) {
        painter.save();
        // Holds the style's drawing to this groove's two rows; the restore lifts the clip before
        // the next groove.
        painter.setClipRect(groove);
        option.rect = groove;
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
        painter.restore();
    }
}
