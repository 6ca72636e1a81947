// SPDX-License-Identifier: GPL-3.0-or-later
// The white bench: a scroll box whose items keep the coordinates of its visible area. Scrolling
// moves the items themselves, so Left 1 always means 1 px inside the visible corner; the scroll
// bars appear when items lie beyond the right or bottom edge.
//
// The bench also shows a bench model: each item widget is the view of one model item, and the
// bench passes what the model says to the view it concerns, runs the pour timers through the
// vessels and plays the sounds.
#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <optional>

#include "BenchModel.h"
#include "BenchZoom.h"

class BenchCue;
class QKeyEvent;
class TBenchItem;

// What the folders above the bench lend it, handed in by whoever makes the bench: the bench knows
// no kind of item, no key and no screen reader of its own.
struct BenchLinks {
    // A widget of the right class for an item of that kind, on the surface: the view of an item
    // rebuilt from a snapshot.
    TBenchItem* (*makeView)(QWidget* surface, ItemKind kind);
    // A focused item's key; false leaves it to the widget.
    bool (*itemKey)(TBenchItem* item, QKeyEvent* event);
    // What is said unasked: a pour's start and end, an instrument's reading or switch.
    void (*pourStarted)(TBenchItem* receiver, TBenchItem* source);
    void (*pourEnded)(TBenchItem* receiver);
    void (*readingChanged)(TBenchItem* instrument);
};

class TBench : public QAbstractScrollArea, private BenchObserver, private BenchEffects {
    Q_OBJECT
public:
    TBench(QWidget* parent, BenchModel& model, const BenchLinks& links);
    ~TBench() override;

    // The bench an item surface belongs to.
    static TBench* Of(const QWidget* surface);

    BenchModel& Model() const { return model_; }
    // The widget showing the item; null when it has none.
    TBenchItem* ViewOf(ItemId id) const;
    // Takes a new widget as the view of a model item of its kind: the one being rebuilt, or a
    // new one added now. Returns the item's id.
    ItemId Enlist(TBenchItem* view, ItemKind kind);
    // The widget is going; its item goes from the model with it, unless gone already.
    void Dismiss(TBenchItem* view);

    // The surface the items live on (their parent).
    QWidget* Surface() const { return viewport(); }
    // How large the bench is drawn. Items keep their places and sizes in bench units, the
    // scroll bars count them too, and only the pixels change.
    const BenchZoom& Zoom() const { return zoom_; }
    void SetZoom(BenchZoom zoom);

    // Width and height of the visible area, in bench units.
    int ClientWidth() const { return zoom_.ToUnits(viewport()->width()); }
    int ClientHeight() const { return zoom_.ToUnits(viewport()->height()); }
    QList<TBenchItem*> Items() const;
    // Items that paint what lies behind them themselves (a stirring rod alone at the back) hear
    // when another item moves, shows, hides or changes its place in the stacking order.
    void WatchBehind(TBenchItem* item, bool watch);

    // The same in the order they were made.
    QList<TBenchItem*> ItemsInOrder() const;

    // Recomputes the scroll range from where the items lie.
    void UpdateRange();
    // Scrolls just enough for the whole item to be seen, as far as the bench allows.
    void EnsureVisible(const TBenchItem* item);
    // The bench's own origin in the visible area's coordinates: nothing moves above or left of it.
    QPoint Origin() const;
    // The newcomer's cue drawn on the empty bench.
    BenchCue& Cue() const { return *cue_; }
    // A key pressed on a focused item; false when it means nothing on the bench.
    bool ItemKey(TBenchItem* item, QKeyEvent* event) const { return links_.itemKey(item, event); }

protected:
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The visible area: white, with the cue while it shows.
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QPointer<TBenchItem>> watchingBehind_;
    // BenchObserver: each event goes to the view of the item it names.
    void ItemAdded(ItemId id) override;
    void ItemRemoved(ItemId id) override;
    void BenchCleared() override;
    void ContentsChanged(ItemId id) override;
    void MixtureChanged(ItemId id) override;
    void HintChanged(ItemId id) override;
    void TiltChanged(ItemId id) override;
    void DisplayChanged(ItemId id) override;
    void StirringChanged(ItemId id) override;
    void PlacedOnRim(ItemId source, ItemId receiver) override;
    void StoodOnPan(ItemId vessel, ItemId balance) override;
    void DippedIn(ItemId probe, ItemId vessel) override;
    void MovedHome(ItemId id) override;
    // BenchEffects: the receiving vessel's own timer, the one sound channel.
    bool StartPourTimer(ItemId receiver) override;
    void StopPourTimer(ItemId receiver) override;
    void PlaySound(const char* file) override;
    void StopSound() override;

    BenchModel& model_;
    const BenchLinks links_;
    BenchZoom zoom_;
    BenchCue* cue_ = nullptr;
    QHash<ItemId, QPointer<TBenchItem>> views_;
    TBenchItem* enlisting_ = nullptr;  // the widget whose item is being added
    ItemId rebuilding_ = NoItem;       // the model item a new widget is made for
    QHash<ItemId, ItemId> pours_;      // receiver by source, while the pour runs
    bool updating_ = false;
    // How far the items reached, in the bench's own coordinates, when the range was last set.
    std::optional<QPoint> reach_;
    // Whether a move of `item` from `from` leaves the range as it is: something else reaches
    // farther than it did there, and at least as far as it does now.
    bool MoveKeepsRange(const TBenchItem& item, QPoint from) const;
    // What a move, resize, showing, hiding or restacking of an item means to the bench: the
    // range, and the items that watch what lies behind them.
    void ItemEvent(QWidget* item, QEvent* event);
    void TellWatchersBehind(const QWidget* changed);
    // A source put on the rim of a receiver that stands high would reach above the visible
    // area's top edge, out of sight: the receiver comes down with what it stands on and
    // holds, just far enough for the source to show.
    void KeepPourInView(TBenchItem& source, TBenchItem& receiver);
};

// The bench an item lies on, or null once it has left it.
TBench* BenchOf(const QWidget* item);
