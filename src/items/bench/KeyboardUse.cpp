// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardUse.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// One flag for the whole program, changed only through SetKeyboardInUse so that the focused widget
// is repainted with it.
bool inUse = false;

void RepaintFocus() {
    if (QWidget* focus = QApplication::focusWidget()) focus->update();
}

class InputWatcher final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                SetKeyboardInUse(true);
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                SetKeyboardInUse(false);
                break;
            default:
                break;
        }
        // Returning false lets every event go on to its receiver; the filter only looks on.
        return false;
    }
};

}  // namespace

void WatchKeyboardUse() {
    static InputWatcher* watcher = nullptr;
    // Without an application nothing is made, so a later call can still install the watcher.
    if (watcher || !qApp) return;
    watcher = new InputWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

bool KeyboardInUse() {
    return inUse;
}

void SetKeyboardInUse(bool value) {
    // Key presses come in a stream; only a real change repaints the focused widget.
    if (inUse == value) return;
    inUse = value;
    RepaintFocus();
}

void PaintFrame(QPainter& painter, QRect r, int width, const QColor& colour) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    // QRect's bottom() is its last row, hence the + 1: with bottom 9 and width 2 the strip fills
    // rows 8 and 9. The right side works alike.
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

void PaintFocusMark(QPainter& painter, QRect bounds) {
    PaintFrame(painter, bounds, 2, QColor::fromRgb(FocusMarkBlue));
    // The inset of 2 equals the blue frame's width, so the white one lies right against it.
    PaintFrame(painter, bounds.adjusted(2, 2, -2, -2), 1, Qt::white);
}
