// SPDX-License-Identifier: GPL-3.0-or-later
// Right-button drag and drop between bench items: a drag starts only once the pointer has moved
// past a small threshold; the item under the pointer is asked whether it would take the source
// (entering, moving within, leaving), the cursor shows the answer, and the release either drops
// on an accepting item or ends with no target.
#pragma once

#include <QPoint>
#include <QPointer>

class TBenchItem;

// How an item is outlined during a drag: not at all, as an item that would take the source, or
// more strongly as the one under the pointer that takes it.
enum class TargetMark { None, Takes, Under };

class DragManager {
public:
    static DragManager& Instance();

    static constexpr int Threshold = 5;  // px in either direction

    void BeginDrag(TBenchItem* source, QPoint globalPos);
    bool IsSource(const TBenchItem* item) const { return item && source_ == item; }
    bool IsDragging() const { return !source_.isNull(); }
    bool Started() const { return started_; }
    TBenchItem* Target() const { return target_; }
    // Whether the current target accepted at the last move (the cursor shown).
    bool Accepted() const { return accepted_; }

    // While a drag is under way every item that would take the source is outlined, so that the
    // user sees where a pour or a placing can go; the outline goes with the drag.
    TargetMark MarkOf(const TBenchItem* item) const;

    void MouseMove(QPoint globalPos);
    void MouseRelease(QPoint globalPos);
    // Ends the drag as a release over `target` would, wherever the pointer is: the keyboard's
    // way to drop. A null target ends it with no target.
    void DropOn(TBenchItem* target);
    // An item going away drops out of the drag it takes part in.
    void Forget(const TBenchItem* item);

private:
    TBenchItem* ItemAt(QPoint globalPos) const;
    // The end of every drag: the target's last answer decides between a drop and no target.
    static void Finish(QPointer<TBenchItem> source, QPointer<TBenchItem> target, QPoint globalPos);
    void SetCursor(bool accepted);
    // Repaints the items lying beside the source: their outlines come or go.
    void RepaintItems() const;
    void Reset();

    QPointer<TBenchItem> source_;
    QPointer<TBenchItem> target_;
    QPoint start_;
    bool started_ = false;
    bool accepted_ = false;
    bool cursorSet_ = false;
};
