// SPDX-License-Identifier: GPL-3.0-or-later
// The inside of RandomBench: the window it plays on, how it picks items and points, and the
// gestures it plays (RandomGestures.cpp).
#pragma once

#include <QAbstractSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <sstream>

#include "Bench.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "RandomBench.h"
#include "RandomRules.h"
#include "VesselItem.h"
#include "WastesBox.h"

// The test drives time itself: the items' own timers, and the scroll bars' auto-repeat, never
// fire on their own, whatever the wall clock says while events are processed.
class FrozenClock final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Timer) return false;
        if (qobject_cast<QAbstractSlider*>(watched)) return true;
        return qobject_cast<QTimer*>(watched) && qobject_cast<TBenchItem*>(watched->parent());
    }
};

inline std::string Text(QPoint p) {
    return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
}

struct RandomBench::Impl {
    std::unique_ptr<TKemraForm> form;
    FrozenClock clock;
    RuleState rules;
    std::ostringstream done;

    QWindow* Window() const { return form->windowHandle(); }
    QWidget* Viewport() const { return form->ScrollBox->Surface(); }
    QList<TBenchItem*> Items() const { return ItemsInOrder(*form); }

    // Points in the window's coordinates.
    QPoint BenchPoint(std::uint32_t rx, std::uint32_t ry) const {
        const QRect area = Viewport()->rect();
        return Viewport()->mapTo(form.get(), QPoint(int(rx % unsigned(area.width())),
                                                    int(ry % unsigned(area.height()))));
    }
    QPoint AnyPoint(std::uint32_t rx, std::uint32_t ry) const {
        return QPoint(int(rx % unsigned(form->width())), int(ry % unsigned(form->height())));
    }
    // A point of the item's visible part, or of the bench when none of it shows.
    QPoint PointOn(TBenchItem* item, std::uint32_t rx, std::uint32_t ry) const {
        const QRect visible = item->geometry() & Viewport()->rect();
        if (visible.isEmpty()) return BenchPoint(rx, ry);
        const QPoint p = visible.topLeft() + QPoint(int(rx % unsigned(visible.width())),
                                                    int(ry % unsigned(visible.height())));
        return Viewport()->mapTo(form.get(), p);
    }
    QPoint Inside(QPoint p) const {
        return QPoint(std::clamp(p.x(), 0, form->width() - 1),
                      std::clamp(p.y(), 0, form->height() - 1));
    }
    // What a press at this window point lands on, as the user would see it.
    std::string Hit(QPoint p) const {
        const QPoint at = Viewport()->mapFrom(form.get(), p);
        if (!Viewport()->rect().contains(at)) return Text(p) + " off the bench";
        const QList<TBenchItem*> stack = form->ScrollBox->Items();  // bottom to top
        for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
            if ((*it)->isVisible() && (*it)->geometry().contains(at))
                return NameOf(*it) + " at " + Text((*it)->mapFrom(Viewport(), at));
        }
        return "the bench at " + Text(at);
    }
    TBenchItem* Pick(std::uint32_t r) const {
        const QList<TBenchItem*> items = Items();
        return items.isEmpty() ? nullptr : items[int(r % unsigned(items.size()))];
    }

    // Anything but the bin, which never moves off by the right button.
    TBenchItem* PickSource(std::uint32_t r) const {
        QList<TBenchItem*> sources = Items();
        sources.removeIf([](TBenchItem* item) { return qobject_cast<TWastesBox*>(item); });
        return sources.isEmpty() ? nullptr : sources[int(r % unsigned(sources.size()))];
    }
    // A vessel or a balance, or any item when there is none.
    TBenchItem* PickTaker(std::uint32_t r) const {
        QList<TBenchItem*> takers;
        for (TBenchItem* item : Items())
            if (qobject_cast<TVessel*>(item) || qobject_cast<TBalance*>(item)) takers << item;
        return takers.isEmpty() ? Pick(r) : takers[int(r % unsigned(takers.size()))];
    }

    // Now and then the pointer wanders on with no button held.
    void Hover(std::uint32_t r) {
        if (r % 4 != 2) return;
        const QPoint to = BenchPoint(r >> 4, r >> 18);
        done << ", hover to " << Hit(to);
        Move(to);
    }

    void Press(Qt::MouseButton button, QPoint p) {
        QTest::mousePress(Window(), button, Qt::NoModifier, p);
    }
    void Move(QPoint p) { QTest::mouseMove(Window(), p); }
    void Release(Qt::MouseButton button, QPoint p) {
        QTest::mouseRelease(Window(), button, Qt::NoModifier, p);
    }

    std::optional<Broken> Check(bool gestureDone) {
        return CheckRules(*form, Items(), rules, gestureDone);
    }

    // One tick of every running pour timer and every stirring timer, as the clock would fire them.
    // Ticks neither make nor destroy items.
    std::optional<Broken> TickRound(const QList<TBenchItem*>& items) {
        const Real before = MassOnTheBench(items);
        for (TBenchItem* item : items) {
            if (auto* v = qobject_cast<TVessel*>(item)) {
                if (v->Timer) v->PourTick();
            } else if (auto* rod = qobject_cast<TRod*>(item)) {
                if (rod->Timer) rod->StirTick();
            }
        }
        const Real after = MassOnTheBench(items);
        if (std::fabs(after - before) > 1e-9L) {
            std::ostringstream detail;
            detail.precision(21);
            detail << before << " g before the tick, " << after << " g after";
            return Broken{"tick made or lost mass", detail.str()};
        }
        return CheckRules(*form, items, rules, false);
    }
    std::optional<Broken> TickRound() { return TickRound(Items()); }

    std::optional<Broken> Menu(const Action& a);
    std::optional<Broken> LeftDrag(const Action& a);
    std::optional<Broken> RightDrag(const Action& a);
    std::optional<Broken> Scroll(const Action& a);
    std::optional<Broken> Ticks(const Action& a);
    void Resize(const Action& a);
    void Pictures(const Action& a);
};
