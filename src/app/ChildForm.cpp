// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildForm.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

TChildForm::TChildForm(QWidget* parent) : QWidget(parent) {
    setWindowTitle("ChildForm");
    // "MS Sans Serif" 8 pt: the fontconfig substitutes a sans face with Greek glyphs.
    QFont font("MS Sans Serif", 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    // 435 x 300 outside a usual frame (4 px each side, a 30 px caption).
    setGeometry(365, 153, 427, 266);
}

void TChildForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_ || !CenterOnScreen) return;
    placed_ = true;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Centred by the outer size, as the classic desktop does; without a window manager there is
    // no frame and the window is just its client area.
    const QRect frame = frameGeometry();
    const QRect all = screen->geometry();
    move(all.x() + (all.width() - frame.width()) / 2,
         all.y() + (all.height() - frame.height()) / 2);
}
