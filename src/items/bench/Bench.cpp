// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

#include <QChildEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "BenchCue.h"
#include "BenchItem.h"
#include "Services.h"
#include "TouchGestures.h"

TBench::TBench(QWidget* parent, BenchModel& model, const BenchLinks& links)
    : QAbstractScrollArea(parent), model_(model), links_(links) {
    // The keyboard goes from item to item; the bench itself scrolls to the focused one.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->installEventFilter(this);
    cue_ = new BenchCue(viewport());
    new TouchGestures(viewport());
    model_.AddObserver(this);
    model_.SetEffects(this);
}

TBench::~TBench() {
    // The items go first, while the bench they report to is still whole.
    for (TBenchItem* item : Items()) delete item;
    model_.RemoveObserver(this);
    model_.SetEffects(nullptr);
}

TBench* TBench::Of(const QWidget* surface) {
    return surface ? qobject_cast<TBench*>(surface->parentWidget()) : nullptr;
}

TBenchItem* TBench::ViewOf(ItemId id) const {
    return views_.value(id).data();
}

ItemId TBench::Enlist(TBenchItem* view, ItemKind kind) {
    if (rebuilding_ != NoItem) {
        const ItemId id = rebuilding_;
        rebuilding_ = NoItem;
        views_.insert(id, view);
        return id;
    }
    enlisting_ = view;
    const ItemId id = model_.Add(kind);
    enlisting_ = nullptr;
    return id;
}

void TBench::Dismiss(TBenchItem* view) {
    // A view the model has already let go of (thrown away, cleared) has nothing to take along:
    // its id may even belong to a rebuilt item by now.
    const ItemId id = view->Id();
    if (views_.value(id) != view) return;
    views_.remove(id);
    model_.Forget(id);
}

QList<TBenchItem*> TBench::Items() const {
    return viewport()->findChildren<TBenchItem*>(Qt::FindDirectChildrenOnly);
}

// --- What the model says ---------------------------------------------------------------------

void TBench::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    cue_->Paint(painter, viewport()->rect());
}

void TBench::ItemAdded(ItemId id) {
    // The bin is part of the bench; anything else is the user's first step.
    if (RoleOf(model_.Item(id)->kind) != ItemRole::Bin) cue_->Fade();
    if (enlisting_) {
        views_.insert(id, enlisting_);
        return;
    }
    // An item rebuilt from a snapshot: it gets a widget, where it lay.
    // The place is read first: the new widget's own first move would overwrite it.
    const BenchItemState* item = model_.Item(id);
    const Place place = item->place;
    rebuilding_ = id;
    TBenchItem* view = links_.makeView(Surface(), item->kind);
    rebuilding_ = NoItem;
    view->ShowRebuilt(place);
}

void TBench::ItemRemoved(ItemId id) {
    if (TBenchItem* view = views_.take(id)) view->Destroy();
}

void TBench::BenchCleared() {
    for (TBenchItem* view : Items()) {
        views_.remove(view->Id());
        view->Destroy();
    }
    views_.clear();
}

void TBench::ContentsChanged(ItemId id) {
    if (TBenchItem* view = ViewOf(id)) view->ShowContents();
}

void TBench::MixtureChanged(ItemId id) {
    if (TBenchItem* view = ViewOf(id)) view->ShowMixture();
}

void TBench::HintChanged(ItemId id) {
    if (TBenchItem* view = ViewOf(id)) view->RefreshToolTip();
}

void TBench::TiltChanged(ItemId id) {
    if (TBenchItem* view = ViewOf(id)) view->ShowTilt();
}

void TBench::DisplayChanged(ItemId id) {
    if (TBenchItem* view = ViewOf(id)) {
        view->ShowDisplay();
        links_.readingChanged(view);
    }
}

void TBench::StirringChanged(ItemId id) {
    if (TBenchItem* view = ViewOf(id)) view->ShowStirring();
}

void TBench::PlacedOnRim(ItemId source, ItemId receiver) {
    TBenchItem* view = ViewOf(source);
    TBenchItem* under = ViewOf(receiver);
    if (view && under) {
        view->PutOnRimOf(*under);
        KeepPourInView(*view, *under);
    }
    pours_.insert(source, receiver);
    if (view && under) links_.pourStarted(under, view);
    // A meter dipped in the receiver keeps its display in front of the source.
    if (TBenchItem* meter = ViewOf(model_.ProbeIn(receiver, ItemRole::Meter))) meter->BringToFront();
}

void TBench::KeepPourInView(TBenchItem& source, TBenchItem& receiver) {
    // The visible area's top, not the bench's: scrolling to the pour would leave every home
    // behind, as homes are kept where the items showed.
    const int over = -source.Top();
    if (over <= 0) return;
    TBenchItem* balance = ViewOf(receiver.State().balance);
    QList<TBenchItem*> group{balance, &source};
    for (const ItemRole role : ProbeRoles) group << ViewOf(model_.ProbeIn(receiver.Id(), role));
    // The vessel last: its move fits the dipped meter and rod to its glass where they stand.
    group << &receiver;
    for (TBenchItem* item : group) {
        if (item) item->SetTop(item->Top() + over);
    }
    // What the group stands on belongs where it now is; a vessel on the pan keeps the home it
    // goes back to when it leaves the balance.
    (balance ? *balance : receiver).SetHomeHere();
}

void TBench::StoodOnPan(ItemId vessel, ItemId balance) {
    TBenchItem* view = ViewOf(balance);
    TBenchItem* load = ViewOf(vessel);
    if (view && load) view->PutOnPan(*load);
}

void TBench::DippedIn(ItemId probe, ItemId vessel) {
    if (TBenchItem* view = ViewOf(vessel)) view->PlaceProbe(ViewOf(probe));
}

void TBench::MovedHome(ItemId id) {
    if (TBenchItem* view = ViewOf(id)) view->GoHome();
    // A source goes home when its pour ends, however it ends.
    if (const ItemId receiver = pours_.take(id); receiver != NoItem) {
        if (TBenchItem* under = ViewOf(receiver)) links_.pourEnded(under);
    }
}

bool TBench::StartPourTimer(ItemId receiver) {
    TBenchItem* view = ViewOf(receiver);
    return view && view->StartPourTimer();
}

void TBench::StopPourTimer(ItemId receiver) {
    if (TBenchItem* view = ViewOf(receiver)) view->StopPourTimer();
}

void TBench::PlaySound(const char* file) {
    Sound().PlayLooped(QString::fromUtf8(file));
}

void TBench::StopSound() {
    Sound().StopAll();
}

// --- Scrolling ---------------------------------------------------------------------------------

void TBench::UpdateRange() {
    if (updating_) return;
    updating_ = true;
    // As a classic scroll box: the range reaches the far edge of the farthest item, measured
    // from the scrolled-away origin; items beyond the left or top edge are not scrolled to.
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();
    // In bench units, as the scroll bars count; the bars and the area are judged in pixels.
    int right = 0, bottom = 0;
    for (const TBenchItem* item : Items()) {
        if (!item->isVisibleTo(viewport())) continue;
        const QRect bounds = item->Bounds();
        right = std::max(right, bounds.right() + 1 + sx);
        bottom = std::max(bottom, bounds.bottom() + 1 + sy);
    }
    // A bar is needed only where the items reach past the area the bench has without bars.
    // Judged by the area the bars leave, the bin in the corner would keep both bars alive once
    // either had appeared.
    const QSize full = maximumViewportSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    const int reachRight = zoom_.ToPixels(right), reachDown = zoom_.ToPixels(bottom);
    bool across = reachRight > full.width(), down = reachDown > full.height();
    if (across && !down) down = reachDown > full.height() - barHeight;
    if (down && !across) across = reachRight > full.width() - barWidth;
    const int width = zoom_.ToUnits(full.width() - (down ? barWidth : 0));
    const int height = zoom_.ToUnits(full.height() - (across ? barHeight : 0));
    horizontalScrollBar()->setPageStep(width);
    verticalScrollBar()->setPageStep(height);
    horizontalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setSingleStep(8);
    horizontalScrollBar()->setRange(0, across ? right - width : 0);
    verticalScrollBar()->setRange(0, down ? bottom - height : 0);
    reach_ = QPoint(right, bottom);
    updating_ = false;
}

bool TBench::MoveKeepsRange(const TBenchItem& item, QPoint from) const {
    if (!reach_) return false;
    const QRect bounds = item.Bounds();
    const QPoint far = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()) +
                       QPoint(bounds.width(), bounds.height());
    const QPoint before = zoom_.ToUnits(from) + far, now = bounds.topLeft() + far;
    return before.x() < reach_->x() && before.y() < reach_->y() && now.x() <= reach_->x() &&
           now.y() <= reach_->y();
}

void TBench::scrollContentsBy(int dx, int dy) {
    const bool was = updating_;
    updating_ = true;  // the items' move events must not recompute the range meanwhile
    const double factor = zoom_.Factor();
    if (factor == std::floor(factor)) {
        viewport()->scroll(dx * static_cast<int>(factor), dy * static_cast<int>(factor));
    } else {
        // Half units do not exist: each item takes its new place in units.
        for (TBenchItem* item : Items()) {
            item->move(zoom_.ToPixels(item->Bounds().topLeft() + QPoint(dx, dy)));
        }
        viewport()->update();
    }
    updating_ = was;
}

void TBench::SetZoom(BenchZoom zoom) {
    if (zoom == zoom_) return;
    QList<std::pair<TBenchItem*, QRect>> placed;
    for (TBenchItem* item : Items()) placed.append({item, item->Bounds()});
    zoom_ = zoom;
    const bool was = updating_;
    updating_ = true;
    for (const auto& [item, bounds] : placed) item->SetBounds(bounds);
    updating_ = was;
    for (const auto& [item, bounds] : placed) item->ShowZoom();
    UpdateRange();
    viewport()->update();
}

void TBench::WatchBehind(TBenchItem* item, bool watch) {
    watchingBehind_.removeAll(nullptr);
    watchingBehind_.removeAll(item);
    if (watch) watchingBehind_.append(item);
}

void TBench::ItemEvent(QWidget* item, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
            TellWatchersBehind(item);
            // An item dragged moves at every step of the pointer: the range is worked out again
            // only when the move may change it.
            if (auto* benchItem = qobject_cast<TBenchItem*>(item);
                !benchItem ||
                !MoveKeepsRange(*benchItem, static_cast<QMoveEvent*>(event)->oldPos()))
                UpdateRange();
            break;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            TellWatchersBehind(item);
            UpdateRange();
            break;
        case QEvent::ZOrderChange:
            TellWatchersBehind(item);
            break;
        default:
            break;
    }
}

void TBench::TellWatchersBehind(const QWidget* changed) {
    for (const QPointer<TBenchItem>& item : watchingBehind_) {
        if (item && item != changed) item->ShowBehindChanged();
    }
}

bool TBench::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport()) {
        if (event->type() == QEvent::ChildAdded) {
            auto* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) child->installEventFilter(this);
            UpdateRange();
        } else if (event->type() == QEvent::ChildRemoved) {
            UpdateRange();
        }
    } else {
        ItemEvent(static_cast<QWidget*>(watched), event);
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TBench::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRange();
}

QList<TBenchItem*> TBench::ItemsInOrder() const {
    QList<TBenchItem*> items;
    for (ItemId id : model_.Items()) {
        TBenchItem* view = ViewOf(id);
        if (view && view->parentWidget() == viewport()) items.append(view);
    }
    return items;
}

QPoint TBench::Origin() const {
    return {-horizontalScrollBar()->value(), -verticalScrollBar()->value()};
}

void TBench::EnsureVisible(const TBenchItem* item) {
    UpdateRange();
    const QRect r = item->ShownRect();
    // How far the view must move along one axis: the far edge into view, and then the near one,
    // so an item larger than the view shows its start.
    auto shift = [](int low, int high, int viewSize) {
        int d = high > viewSize ? high - viewSize : 0;
        if (low - d < 0) d = low;
        return d;
    };
    const int dx = shift(r.left(), r.right() + 1, ClientWidth());
    const int dy = shift(r.top(), r.bottom() + 1, ClientHeight());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

TBench* BenchOf(const QWidget* item) {
    return item ? TBench::Of(item->parentWidget()) : nullptr;
}
