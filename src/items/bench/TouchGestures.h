// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on the bench. Touch screens and whiteboards have no right button, so a finger held
// still for a moment becomes the right button, whose drag pours and places with the same target
// outlines; dragged at once it is the left button's move; a tap is a click and a second tap
// within the double-click interval the double click. The finger's events become the mouse events
// they stand for, sent to the item, so every gesture takes the mouse's own way.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <optional>

class QTouchEvent;
class TBenchItem;

class TouchGestures final : public QObject {
    Q_OBJECT

public:
    // Watches the items on the bench's surface as they come.
    explicit TouchGestures(QWidget* surface);

    // The one on that surface.
    static TouchGestures* Of(const QWidget* surface);

    static constexpr int HoldTime = 500;  // ms a finger is held still to act as the right button
    // Whether a finger is down and still, waiting to become the right button.
    bool Holding() const { return hold_.isActive(); }
    // The hold's timeout: the finger now presses the right button.
    void Held();
    // The wait for a second tap is over: the next tap is a single one.
    void TapWaitEnded() { tapWait_.stop(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the item takes the finger's event; one it does not take goes on to the bench.
    bool Touch(TBenchItem& item, QTouchEvent& event);
    void Begin(TBenchItem& item, QPointF global);
    void Move(QPointF global);
    void End(QPointF global);
    void Cancel();
    // Sends the item the mouse event the finger stands for, at that point of the screen.
    void Send(TBenchItem& item, QEvent::Type type, Qt::MouseButton button, QPointF global);

    struct Finger {
        QPointer<TBenchItem> item;
        QPointF startGlobal;                    // where it came down
        Qt::MouseButton button = Qt::NoButton;  // the button it presses, once that is known
    };
    std::optional<Finger> finger_;
    QTimer hold_;
    QTimer tapWait_;
    QPointer<TBenchItem> tapped_;  // the item of the last tap, while a second may follow
};
