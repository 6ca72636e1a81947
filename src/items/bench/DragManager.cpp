// SPDX-License-Identifier: GPL-3.0-or-later
#include "DragManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#include "BenchItem.h"

// Carries one drag at a time in a single shared object: BeginDrag records the source, MouseMove
// starts the drag past the threshold and tells targets about it, and MouseRelease or DropOn ends
// it through Finish. Calls into items may end the drag or delete an item, so items are held in
// QPointers, which turn null on deletion. Both endings copy what they need and call Reset before
// Finish, so the items called from there find no drag under way.
DragManager& DragManager::Instance() {
    static DragManager manager;
    return manager;
}

void DragManager::BeginDrag(TBenchItem* source, QPoint globalPos) {
    // Clears whatever an unfinished drag left behind, its cursor and outlines included.
    Reset();
    source_ = source;
    start_ = globalPos;
}

TBenchItem* DragManager::ItemAt(QPoint globalPos) const {
    // Only items lying on the same bench can take a drop; the bench itself and the tool strip
    // refuse everything, so they count as no target.
    QWidget* bench = source_ ? source_->parentWidget() : nullptr;
    if (!bench) return nullptr;
    const QPoint p = bench->mapFromGlobal(globalPos);
    if (!bench->rect().contains(p)) return nullptr;
    const QWidgetList children = bench->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Topmost first: later children are drawn over earlier ones. An item takes only the drops
    // on what it shows of itself, as it takes the clicks: a dipped meter in front of its vessel
    // leaves the part within the vessel to the vessel.
    const QPoint inUnits = source_->Zoom().ToUnits(p);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* item = qobject_cast<TBenchItem*>(*it);
        // ShownRect is compared in units, while the mask below is compared in pixels.
        if (!item || !item->isVisible() || !item->ShownRect().contains(inUnits)) continue;
        // An empty mask means the item has none and takes the drop anywhere it shows. Otherwise
        // the point is tested in the item's own pixels, hence the subtraction of its position.
        if (item->mask().isEmpty() || item->mask().contains(p - item->pos())) return item;
    }
    return nullptr;
}

void DragManager::MouseMove(QPoint globalPos) {
    if (!source_) return;
    if (!started_) {
        // Both directions must stay under the threshold: 4 across and 4 down is still no drag, 5
        // in either one is.
        if (std::abs(globalPos.x() - start_.x()) < Threshold &&
            std::abs(globalPos.y() - start_.y()) < Threshold) {
            return;
        }
        started_ = true;
        // Comes after started_ is set, because MarkOf gives no outline before that.
        RepaintItems();
    }
    TBenchItem* under = ItemAt(globalPos);
    if (under != target_) {
        if (target_) target_->update();
        if (under) under->update();
        if (target_) {
            TBenchItem* old = target_;
            // Cleared before the call, so that code run by the old target no longer finds it as
            // the target.
            target_ = nullptr;
            old->DragOver(source_, old->mapFromGlobal(globalPos), DragState::Leave);
            // The call above may have ended the drag, leaving no source to offer to the next item.
            if (!source_) return;
        }
        target_ = under;
        accepted_ =
            under && under->DragOver(source_, under->mapFromGlobal(globalPos), DragState::Enter);
    } else if (under) {
        // Asked again at every move within the item, as the answer may depend on the place.
        accepted_ = under->DragOver(source_, under->mapFromGlobal(globalPos), DragState::Move);
    } else {
        accepted_ = false;
    }
    SetCursor(accepted_);
}

TargetMark DragManager::MarkOf(const TBenchItem* item) const {
    if (!started_ || !source_ || !item || item == source_) return TargetMark::None;
    // The outline comes from the model's rule alone; the item's own DragOver is not called for it.
    if (item->Model().Decide(source_->Id(), item->Id()) == DropAction::Refuse)
        return TargetMark::None;
    return item == target_ ? TargetMark::Under : TargetMark::Takes;
}

void DragManager::RepaintItems() const {
    QWidget* bench = source_ ? source_->parentWidget() : nullptr;
    if (!bench) return;
    for (QObject* child : bench->children())
        if (auto* item = qobject_cast<TBenchItem*>(child)) item->update();
}

void DragManager::MouseRelease(QPoint globalPos) {
    if (!source_) return;
    // A last move brings the target up to date with the place of the release.
    if (started_) MouseMove(globalPos);
    QPointer<TBenchItem> source = source_;
    // A press released before the threshold has no target, so the source gets EndDrag with null.
    QPointer<TBenchItem> target = started_ ? target_ : nullptr;
    Reset();
    Finish(source, target, globalPos);
}

void DragManager::DropOn(TBenchItem* target) {
    if (!source_) return;
    QPointer<TBenchItem> source = source_;
    Reset();
    // The target's centre stands in for the pointer's place.
    const QPoint at = target ? target->mapToGlobal(target->rect().center()) : QPoint();
    Finish(source, target, at);
}

void DragManager::Finish(QPointer<TBenchItem> source, QPointer<TBenchItem> target,
                         QPoint globalPos) {
    if (!source) return;
    bool accepted = false;
    if (target) {
        // The answer to this Leave decides the drop, so an item must answer it as it would Enter
        // or Move, not with a plain false.
        accepted = target->DragOver(source, target->mapFromGlobal(globalPos), DragState::Leave);
    }
    // Both pointers are tested again, since DragOver may have deleted either item.
    if (accepted && target && source) {
        target->DragDrop(source, target->mapFromGlobal(globalPos));
        if (source) source->EndDrag(target);
    } else if (source) {
        source->EndDrag(nullptr);
    }
}

void DragManager::Forget(const TBenchItem* item) {
    if (item == source_) {
        // The source's going ends the whole drag, without EndDrag; a target's going only leaves
        // the drag with no target for now.
        Reset();
    } else if (item == target_) {
        target_ = nullptr;
        accepted_ = false;
    }
}

void DragManager::SetCursor(bool accepted) {
    const Qt::CursorShape shape = accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor;
    if (cursorSet_) {
        // Qt keeps override cursors on a stack. Changing the top one keeps a single entry, which
        // the one restore in Reset takes off.
        QGuiApplication::changeOverrideCursor(shape);
    } else {
        QGuiApplication::setOverrideCursor(shape);
        cursorSet_ = true;
    }
}

void DragManager::Reset() {
    if (cursorSet_) QGuiApplication::restoreOverrideCursor();
    // Must run before source_ is cleared, as the bench is found through it. update() only
    // schedules the painting, so the items are painted once the marks are gone.
    if (started_) RepaintItems();
    cursorSet_ = false;
    source_ = nullptr;
    target_ = nullptr;
    started_ = false;
    accepted_ = false;
}
