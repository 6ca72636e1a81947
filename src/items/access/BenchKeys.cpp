// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchKeys.h"

#include <QKeyEvent>

#include "ActionMenu.h"
#include "Bench.h"
#include "BenchItem.h"

namespace {

constexpr int SmallStep = 1, LargeStep = 10;  // px

// The step an arrow key asks for, or a null point for any other key.
QPoint ArrowStep(int key, int size) {
    switch (key) {
        case Qt::Key_Left:
            return {-size, 0};
        case Qt::Key_Right:
            return {size, 0};
        case Qt::Key_Up:
            return {0, -size};
        case Qt::Key_Down:
            return {0, size};
        default:
            return {};
    }
}

// Keeps a step from taking the item past the bench's top or left edge; an item already past it
// (a mouse can leave one there) only comes back.
int Limited(int position, int step, int edge) {
    if (step >= 0) return step;
    return std::min(0, std::max(step, edge - position));
}

}  // namespace

void MoveByKeys(TBenchItem* item, QPoint delta) {
    TBench* bench = BenchOf(item);
    if (!bench || !item->MayMove()) return;
    const QPoint origin = bench->Origin();
    const QPoint at = item->Bounds().topLeft();
    delta = {Limited(at.x(), delta.x(), origin.x()), Limited(at.y(), delta.y(), origin.y())};
    if (delta.isNull()) return;
    // The mouse's move: a left press, the pointer carried by delta, the release.
    const QPoint grab(0, 0);  // a corner: never the balance's switch
    item->MouseDown(Qt::LeftButton, grab);
    item->MouseMove(grab + delta);
    item->MouseUp(Qt::LeftButton, grab);  // the item has come along: the pointer is on its grab
    bench->EnsureVisible(item);
}

void ClickByKeys(TBenchItem* item) {
    const QPoint at = item->ClickPoint();
    item->MouseDown(Qt::LeftButton, at);
    item->MouseUp(Qt::LeftButton, at);
}

bool HandleItemKey(TBenchItem* item, QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (const QPoint step = ArrowStep(key, 1); !step.isNull()) {
        if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
        MoveByKeys(item, step * (mods == Qt::ShiftModifier ? LargeStep : SmallStep));
        return true;
    }
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        OpenActionMenu(item);
        return true;
    }
    if (key == Qt::Key_D && mods == Qt::ControlModifier) {
        item->DblClick();
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            ClickByKeys(item);
            return true;
        case Qt::Key_Delete:
            ThrowAwayByKeys(item);
            return true;
        default:
            return false;
    }
}
