// SPDX-License-Identifier: GPL-3.0-or-later
#include "TouchGestures.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>

#include "BenchItem.h"
#include "DragManager.h"

TouchGestures::TouchGestures(QWidget* surface) : QObject(surface) {
    surface->installEventFilter(this);
    hold_.setSingleShot(true);
    connect(&hold_, &QTimer::timeout, this, &TouchGestures::Held);
    tapWait_.setSingleShot(true);
}

TouchGestures* TouchGestures::Of(const QWidget* surface) {
    return surface ? surface->findChild<TouchGestures*>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

bool TouchGestures::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        // Touches come to the items as they are, not made into a left button by Qt. A child is
        // added while it is being made, before it is an item: it is told apart when touched.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            static_cast<QWidget*>(child)->setAttribute(Qt::WA_AcceptTouchEvents);
            child->installEventFilter(this);
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            if (auto* item = qobject_cast<TBenchItem*>(watched)) {
                const bool taken = Touch(*item, *static_cast<QTouchEvent*>(event));
                event->setAccepted(taken);
                return taken;
            }
            return false;
        default:
            return false;
    }
}

bool TouchGestures::Touch(TBenchItem& item, QTouchEvent& event) {
    if (event.points().isEmpty()) return false;
    const QEventPoint& point = event.points().first();
    const QPointF pos = point.position(), global = point.globalPosition();
    switch (event.type()) {
        case QEvent::TouchBegin: {
            // Where the item does not show (around a stirring rod), the touch is the bench's.
            const QPoint at = item.Zoom().ToUnits(pos.toPoint());
            if (!item.ShownPart().contains(at)) return false;
            Begin(item, global);
            return true;
        }
        case QEvent::TouchUpdate:
            Move(global);
            return true;
        case QEvent::TouchEnd:
            End(global);
            return true;
        default:
            Cancel();
            return true;
    }
}

void TouchGestures::Begin(TBenchItem& item, QPointF global) {
    // A second finger, or one while something else is dragged, does nothing.
    if (finger_ || DragManager::Instance().IsDragging()) return;
    finger_ = Finger{&item, global};
    if (tapWait_.isActive() && tapped_ == &item) {
        tapWait_.stop();
        finger_->button = Qt::LeftButton;
        Send(item, QEvent::MouseButtonDblClick, Qt::LeftButton, global);
        return;
    }
    hold_.start(HoldTime);
}

void TouchGestures::Held() {
    hold_.stop();
    if (!finger_ || finger_->button != Qt::NoButton || !finger_->item) return;
    finger_->button = Qt::RightButton;
    Send(*finger_->item, QEvent::MouseButtonPress, Qt::RightButton, finger_->startGlobal);
}

void TouchGestures::Move(QPointF global) {
    if (!finger_ || !finger_->item) return;
    if (finger_->button == Qt::NoButton) {
        // A finger never lies quite still: it drags once it has gone as far as a mouse must go
        // to start a drag.
        const int distance = QGuiApplication::styleHints()->startDragDistance();
        if ((global - finger_->startGlobal).manhattanLength() < distance) return;
        hold_.stop();
        finger_->button = Qt::LeftButton;
        Send(*finger_->item, QEvent::MouseButtonPress, Qt::LeftButton, finger_->startGlobal);
    }
    Send(*finger_->item, QEvent::MouseMove, Qt::NoButton, global);
}

void TouchGestures::End(QPointF global) {
    hold_.stop();
    if (!finger_) return;
    const Finger finger = *finger_;
    finger_.reset();
    if (!finger.item) return;
    if (finger.button != Qt::NoButton) {
        Send(*finger.item, QEvent::MouseButtonRelease, finger.button, global);
        return;
    }
    // A tap: a click where the finger came down; a second tap soon after is a double one.
    tapped_ = finger.item;
    Send(*finger.item, QEvent::MouseButtonPress, Qt::LeftButton, finger.startGlobal);
    if (finger.item)
        Send(*finger.item, QEvent::MouseButtonRelease, Qt::LeftButton, finger.startGlobal);
    tapWait_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void TouchGestures::Cancel() {
    hold_.stop();
    if (!finger_) return;
    const Finger finger = *finger_;
    finger_.reset();
    if (!finger.item) return;
    // A drag under way ends with no target; a move stays where it got to.
    if (DragManager::Instance().IsSource(finger.item)) {
        DragManager::Instance().DropOn(nullptr);
    } else if (finger.button == Qt::LeftButton) {
        Send(*finger.item, QEvent::MouseButtonRelease, Qt::LeftButton, finger.startGlobal);
    }
}

void TouchGestures::Send(TBenchItem& item, QEvent::Type type, Qt::MouseButton button,
                         QPointF global) {
    // Placed as a mouse's would be: on the item as it now stands, which a move carries along.
    const QPointF local = item.mapFromGlobal(global);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                  : type == QEvent::MouseMove        ? finger_->button
                                                                     : button;
    QMouseEvent mouse(type, local, local, global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &mouse);
}
