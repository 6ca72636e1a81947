// SPDX-License-Identifier: GPL-3.0-or-later
// What every thing on the bench shares: its picture with the missing-picture fallback, moving
// with the left button, the right-button drag start with its focus rectangle, and the
// drag-and-drop handlers, which ask the bench model what a drop does. Each item widget is the
// view of one item of the bench model: it forwards gestures to the model and shows what the model
// says, through the handlers the bench calls.
#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "BenchModel.h"
#include "BenchZoom.h"
#include "DragManager.h"

class TBench;

enum class DragState { Enter, Move, Leave };

class TBenchItem : public QWidget {
    Q_OBJECT
public:
    // Takes its place on the bench `surface` as the view of a model item of that kind.
    TBenchItem(QWidget* surface, ItemKind kind);
    ~TBenchItem() override;

    // The model item this widget shows.
    ItemId Id() const { return id_; }
    BenchModel& Model() const;
    const BenchItemState& State() const;
    // The widget of another model item on the same bench; null for none.
    TBenchItem* ViewOf(ItemId id) const;

    // Everything below is in bench units, the pictures' own pixels, whatever the zoom: the
    // widget's place and size in pixels are these multiplied by the bench's zoom, and the mouse
    // positions that reach the gestures are divided by it.
    const BenchZoom& Zoom() const;
    // The whole widget on the bench, in the bench's visible coordinates.
    QRect Bounds() const { return Zoom().ToUnits(geometry()); }
    void SetBounds(const QRect& bounds) { setGeometry(Zoom().ToPixels(bounds)); }
    void SetSize(QSize size) { resize(Zoom().ToPixels(size)); }
    // Asks for a repaint of a part of the widget.
    void UpdatePart(const QRect& part) { update(Zoom().PixelsCovering(part)); }
    // Where the item shows, in its widget's coordinates: all of it, but for a stirring rod, whose
    // widget covers its whole swing.
    virtual QRect ShownPart() const { return QRect(QPoint(), Bounds().size()); }
    // The same on the bench, in the bench's visible coordinates.
    QRect ShownRect() const { return ShownPart().translated(Bounds().topLeft()); }
    // Position on the bench, in the bench's visible coordinates.
    int Left() const { return ShownRect().left(); }
    int Top() const { return ShownRect().top(); }
    void SetLeft(int left) { SetPosition(left, Top()); }
    void SetTop(int top) { SetPosition(Left(), top); }
    void SetPosition(int left, int top) {
        move(Zoom().ToPixels(QPoint(left, top) - ShownPart().topLeft()));
    }
    // The bench's zoom has changed and every item has its place and size in the new one: what
    // the item keeps in pixels follows.
    virtual void ShowZoom() {}
    void BringToFront() { raise(); }
    void SendToBack() { lower(); }

    bool HasImage() const { return Image.has_value(); }
    bool FocusRectShown() const { return focusRect_; }
    // How the item is outlined now, as a target of the drag under way.
    TargetMark Mark() const;

    // Whether a left press would start a move now: nothing is engaged with it, so the press has
    // nothing to let go of.
    bool MayMove() const;
    // Where a click from the keyboard lands, in item coordinates.
    virtual QPoint ClickPoint() const { return {0, 0}; }

    // Drag and drop, called by the drag manager: the bench model decides.
    virtual bool DragOver(TBenchItem* source, QPoint pos, DragState state);
    virtual void DragDrop(TBenchItem* source, QPoint pos);
    // This item was dragged and released; target is the accepting item, or null.
    virtual void EndDrag(TBenchItem* target);

    // What the model says about this item, passed on by the bench.
    virtual void ShowContents() {}
    virtual void ShowMixture() {}
    virtual void ShowTilt() {}
    virtual void ShowDisplay() {}
    virtual void ShowStirring() {}
    // Another item has moved, shown, hidden or changed its place in the stacking order; passed
    // on only to the items that asked the bench for it.
    virtual void ShowBehindChanged() {}
    // Back to where the last move ended, and to its place among the items if it poured.
    virtual void GoHome();
    // Where the next return home goes: here.
    void SetHomeHere();
    // Where it goes back to, as the bench model keeps it.
    QPoint Home() const;
    // On the rim of the receiver, its spout over the middle, in front of the other items while
    // it pours.
    void PutOnRimOf(const TBenchItem& receiver);
    // The balance: the vessel `load` stands on the pan.
    virtual void PutOnPan(TBenchItem& /*load*/) {}
    // A vessel: the meter or rod `probe` has been dipped in it and takes its place there.
    virtual void PlaceProbe(TBenchItem* /*probe*/) {}
    // A meter or rod standing in `vessel`, which has taken it in, moved or tilted: the part
    // within the glass is the vessel's to show (TProbe::LeaveToVessel).
    virtual void StandIn(const TBenchItem& /*vessel*/) {}
    // A receiving vessel's pour timer; false when it has none, and the pour waits for a click.
    virtual bool StartPourTimer() { return false; }
    virtual void StopPourTimer() {}
    // Made for an item rebuilt from a snapshot: where it lay, showing its state.
    virtual void ShowRebuilt(const Place& place);
    // The tooltip follows a changed hint while it is shown.
    void RefreshToolTip();

    // Mouse handlers in item coordinates (the bench-item protocol's own events).
    virtual void MouseDown(Qt::MouseButton button, QPoint pos);
    virtual void MouseMove(QPoint pos);
    virtual void MouseUp(Qt::MouseButton button, QPoint pos);
    virtual void DblClick() {}

    // A left press that would let something go waits for the platform's double-click interval,
    // so that a double click (the density) lets nothing go; a press that ends a pour or starts a
    // move acts at once. ClickWaitEnded is the wait's timeout: the held-back click acts now.
    bool ClickWaiting() const { return clickWait_.isActive(); }
    void ClickWaitEnded();

    // Removes the item from the bench at once; it is deleted when control returns to the loop.
    void Destroy();

    // Fields every item keeps.
    std::optional<QImage> Image;  // nullopt when the picture is missing
    int GrabX = 0, GrabY = 0;
    bool Moving = false;

protected:
    // Loads a picture into Image and takes its size (half its width when halfWidth); when it is
    // missing shows `message`, drops Image and becomes 64 x 64. Returns whether it loaded.
    bool LoadImage(const QString& name, const QString& message, bool halfWidth = false);

    // What the item shows; the default draws Image, or the missing-picture square.
    virtual void Paint(QPainter& painter);
    // What the paint event being handled repaints, in item coordinates: Paint need not draw
    // outside it.
    QRect PaintedRect() const { return paintedRect_; }
    void PaintMissing(QPainter& painter);

    // Shared steps of the mouse protocol.
    void StartMove(QPoint pos);    // Moving, to the front, grab point
    void FollowMouse(QPoint pos);  // Left/Top follow the pointer
    void StartDrag(QPoint pos);    // non-immediate drag from the press at pos
    // The model learns where the item now shows.
    void NotePlace();
    void ToggleFocusRect();
    // Under the nearest item that was in front of it before it poured, if any is still there.
    void BackInPlace();

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    // Whether a left press at pos would let something go (see ClickWaiting).
    virtual bool PressLetsGo(QPoint) const { return Model().ClickLetsGo(Id()); }

    // The tooltip text shown while the pointer rests on the item; empty shows none.
    virtual QString HintText() const { return hint_; }
    void SetHint(const QString& hint) { hint_ = hint; }

private:
    // Whether this item may act on the press: see mousePressEvent.
    bool TakesPress(const QMouseEvent& event);
    // Whether the press is on what the item shows; one that is not goes on to the bench.
    bool Shows(QMouseEvent& event) const;
    // Where the event is, in item coordinates.
    QPoint ItemPoint(const QMouseEvent& event) const;
    // The same in the widget's coordinates, in bench units.
    QPoint WidgetPoint(QPointF pixels) const { return Zoom().ToUnits(pixels.toPoint()); }

    QPointer<TBench> bench_;
    ItemId id_ = NoItem;
    bool focusRect_ = false;
    QRect paintedRect_;
    QString hint_;
    Qt::MouseButtons pressedHere_;  // buttons held down since a press on this item
    QTimer clickWait_;
    QPoint waitingAt_;  // where the held-back press was, in item coordinates
    // While it pours: the items that were in front of it, nearest first.
    QList<QPointer<QWidget>> inFrontBeforePour_;
};
