// What every thing on the bench shares: its picture with the missing-picture fallback, moving
// with the left button, the right-button drag start with its focus rectangle, the drag-and-drop
// handlers, the return-home message and the end of a drag into the waste bin.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

enum class DragState { Enter, Move, Leave };

class TBenchItem : public QWidget {
    Q_OBJECT
public:
    explicit TBenchItem(QWidget* bench);
    ~TBenchItem() override;

    // Position on the bench, in the bench's visible coordinates.
    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetPosition(int left, int top) { move(left, top); }
    void BringToFront() { raise(); }
    void SendToBack() { lower(); }

    bool HasImage() const { return Image.has_value(); }
    bool FocusRectShown() const { return focusRect_; }

    // The one message between items: ends an engagement and sends the receiver home.
    virtual void ReturnHome() {}

    // Drag and drop, called by the drag manager. Items refuse by default.
    virtual bool DragOver(TBenchItem* source, QPoint pos, DragState state);
    virtual void DragDrop(TBenchItem* source, QPoint pos);
    // This item was dragged and released; target is the accepting item, or null.
    virtual void EndDrag(TBenchItem* target);

    // Mouse handlers in item coordinates (the bench-item protocol's own events).
    virtual void MouseDown(Qt::MouseButton button, QPoint pos);
    virtual void MouseMove(QPoint pos);
    virtual void MouseUp(Qt::MouseButton button, QPoint pos);
    virtual void DblClick() {}

    // Whether the waste bin would take this item now: only idle items go.
    virtual bool MayBeThrownAway() const { return true; }

    // Removes the item from the bench at once; it is deleted when control returns to the loop.
    void Destroy();

    // Fields every item keeps.
    std::optional<QImage> Image;  // nullopt when the picture is missing
    int GrabX = 0, GrabY = 0;
    bool Moving = false;
    int HomeLeft = 0, HomeTop = 0;

protected:
    // Loads a picture into Image and takes its size (half its width when halfWidth); when it is
    // missing shows `message`, drops Image and becomes 64 x 64. Returns whether it loaded.
    bool LoadImage(const QString& name, const QString& message, bool halfWidth = false);

    // What the item shows; the default draws Image, or the missing-picture square.
    virtual void Paint(QPainter& painter);
    void PaintMissing(QPainter& painter);

    // Shared steps of the mouse protocol.
    void StartMove(QPoint pos);    // Moving, to the front, grab point
    void FollowMouse(QPoint pos);  // Left/Top follow the pointer
    void StartDrag(QPoint pos);    // non-immediate drag from the press at pos
    void ToggleFocusRect();
    // Throws this item away into the bin: the bin gets ReturnHome, the item goes.
    void ThrowInto(TBenchItem* bin);

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

    // The tooltip text shown while the pointer rests on the item; empty shows none.
    virtual QString HintText() const { return hint_; }
    void SetHint(const QString& hint) { hint_ = hint; }

private:
    bool focusRect_ = false;
    QString hint_;
};

// True when the item is a waste bin.
bool IsWasteBin(const TBenchItem* item);
