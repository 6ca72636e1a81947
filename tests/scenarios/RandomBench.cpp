#include "RandomBench.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <random>
#include <sstream>

#include "Bench.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "RandomRules.h"
#include "TestSupport.h"
#include "VesselItem.h"
#include "WastesBox.h"

namespace {

struct Weight {
    ActionKind kind;
    int perMille;
};
constexpr Weight kWeights[] = {
    {ActionKind::Menu, 90},       {ActionKind::LeftDrag, 110},   {ActionKind::LeftClick, 130},
    {ActionKind::RightDrag, 300}, {ActionKind::DoubleClick, 25}, {ActionKind::BalanceSwitch, 25},
    {ActionKind::Clean, 4},       {ActionKind::Resize, 10},      {ActionKind::Scroll, 20},
    {ActionKind::Ticks, 276},     {ActionKind::Timers, 5},       {ActionKind::Pictures, 5},
};

constexpr const char* kCommands[] = {"CMGlass250ml", "CMCylinder", "CMBalance",
                                     "CMPycnometer", "CMRod",      "CMWater",
                                     "CMAlcohol",    "CMSugar",    "CMSalt"};
// Every picture an item loads, by name.
constexpr const char* kPictures =
    "Glass250ml_Up7 Glass250ml_Down7 Cylinder100ml_Up7 Cylinder100ml_Down7 Balance7 Pycnometer7 "
    "ROD7 NaClBox_Up7 NaClBox_Down7 SugarBox_Up7 SugarBox_Down7 WaterBottle_Up7 WaterBottle_Down7 "
    "EthanolBottle_Up7 EthanolBottle_Down7 WASTEBOX7";
// A crowded bench slows every check; past this many items a menu command becomes a right drag.
constexpr int kMaxItems = 12;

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

std::string Text(QPoint p) {
    return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
}

}  // namespace

std::vector<Action> MakeActions(std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    std::vector<Action> actions(static_cast<std::size_t>(std::max(count, 0)));
    for (Action& action : actions) {
        int pick = static_cast<int>(random() % 1000);
        for (const Weight& w : kWeights) {
            action.kind = w.kind;
            if ((pick -= w.perMille) < 0) break;
        }
        for (std::uint32_t& r : action.r) r = static_cast<std::uint32_t>(random());
    }
    return actions;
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

std::optional<Broken> RandomBench::Impl::Menu(const Action& a) {
    if (Items().size() >= kMaxItems) return RightDrag(a);
    const char* command = kCommands[a.r[0] % std::size(kCommands)];
    done << "menu " << command;
    QAction* action = form->Substancespopup->findChild<QAction*>(command);
    if (action) action->trigger();
    return std::nullopt;
}

std::optional<Broken> RandomBench::Impl::LeftDrag(const Action& a) {
    TBenchItem* item = a.r[0] % 5 ? Pick(a.r[1]) : nullptr;
    const QPoint from = item ? PointOn(item, a.r[2], a.r[3]) : BenchPoint(a.r[2], a.r[3]);
    done << "left press on " << Hit(from);
    Press(Qt::LeftButton, from);
    QPoint at = from;
    const int moves = int(a.r[4] % 4);
    for (int i = 0; i < moves; ++i) {
        const std::uint32_t rx = a.r[5] >> (8 * i), ry = a.r[6] >> (8 * i);
        at = i % 2 ? BenchPoint(rx * 977u, ry * 631u)
                   : Inside(at + QPoint(int(rx % 41) - 20, int(ry % 41) - 20));
        done << ", move to " << Hit(at);
        Move(at);
        if (i == 0 && a.r[7] % 8 == 0) {
            done << ", tick";
            if (auto broken = TickRound()) return broken;
        }
        if (i == 0 && a.r[7] % 8 == 1) {
            // The other button joins in, drags on, and is let go first or last.
            const QPoint to = BenchPoint(a.r[7] >> 8, a.r[7] >> 20);
            done << ", right press, move to " << Hit(to);
            Press(Qt::RightButton, at);
            Move(Inside(at + QPoint(8, 8)));
            Move(to);
            if (a.r[7] & 0x10) {
                done << ", right release";
                Release(Qt::RightButton, to);
            } else {
                done << ", left release, right release";
                Release(Qt::LeftButton, to);
                Release(Qt::RightButton, to);
                return std::nullopt;
            }
            at = to;
        }
    }
    done << ", release";
    Release(Qt::LeftButton, at);
    return std::nullopt;
}

std::optional<Broken> RandomBench::Impl::RightDrag(const Action& a) {
    TBenchItem* source = PickSource(a.r[0]);
    if (!source) return std::nullopt;
    const QPoint from = PointOn(source, a.r[1], a.r[2]);
    done << "right press on " << Hit(from);
    Press(Qt::RightButton, from);
    if (a.r[3] % 10 == 0) {
        // Released where it was pressed: no drag starts.
        done << ", release";
        Release(Qt::RightButton, from);
        return std::nullopt;
    }
    // Past the threshold first, then on to the target.
    Move(Inside(from + QPoint(3, 0)));
    Move(Inside(from + QPoint(8, 8)));
    if (a.r[7] % 8 == 0) {
        done << ", tick";
        if (auto broken = TickRound()) return broken;
    }
    // Mostly onto what takes drops, so that pours, weighings and mixtures come about often.
    QPoint to;
    const unsigned choice = a.r[4] % 20;
    if (choice < 12) {
        TBenchItem* target = choice < 9 ? PickTaker(a.r[5]) : Pick(a.r[5]);
        to = target ? PointOn(target, a.r[6], a.r[6] >> 16) : BenchPoint(a.r[5], a.r[6]);
    } else if (choice < 14 && form->Bin()) {
        to = PointOn(form->Bin(), a.r[5], a.r[6]);
    } else {
        to = choice < 19 ? BenchPoint(a.r[5], a.r[6]) : AnyPoint(a.r[5], a.r[6]);
    }
    done << ", release on " << Hit(to);
    Move(to);
    Release(Qt::RightButton, to);
    return std::nullopt;
}

std::optional<Broken> RandomBench::Impl::Scroll(const Action& a) {
    QList<QScrollBar*> bars;
    for (QScrollBar* bar :
         {form->ScrollBox->horizontalScrollBar(), form->ScrollBox->verticalScrollBar()}) {
        if (bar->isVisible()) bars << bar;
    }
    if (bars.isEmpty()) return std::nullopt;
    QScrollBar* bar = bars[int(a.r[0] % unsigned(bars.size()))];
    const auto on = [&](std::uint32_t r) {
        const int along =
            int(r % unsigned(bar->orientation() == Qt::Horizontal ? bar->width() : bar->height()));
        const QPoint p = bar->orientation() == Qt::Horizontal ? QPoint(along, bar->height() / 2)
                                                              : QPoint(bar->width() / 2, along);
        return bar->mapTo(form.get(), p);
    };
    const QPoint from = on(a.r[1]), to = on(a.r[2]);
    done << "scroll " << (bar->orientation() == Qt::Horizontal ? "across" : "down") << " from "
         << Text(from) << " to " << Text(to);
    Press(Qt::LeftButton, from);
    Move(to);
    Release(Qt::LeftButton, to);
    return std::nullopt;
}

std::optional<Broken> RandomBench::Impl::Ticks(const Action& a) {
    const unsigned size = a.r[0] % 1000;
    // Mostly a few; now and then enough to run a pour to its end (a bottle into a beaker takes
    // 500, a box emptied 6000).
    const unsigned most = size < 600 ? 5 : size < 900 ? 40 : size < 995 ? 600 : 6000;
    const int rounds = int(1 + a.r[1] % most);
    done << rounds << " ticks";
    const QList<TBenchItem*> items = Items();
    for (int i = 0; i < rounds; ++i) {
        if (auto broken = TickRound(items)) return broken;
    }
    return std::nullopt;
}

void RandomBench::Impl::Resize(const Action& a) {
    const QSize size(360 + int(a.r[0] % 401), 260 + int(a.r[1] % 301));
    done << "resize to " << size.width() << "x" << size.height();
    form->resize(size);
    QCoreApplication::processEvents();
}

void RandomBench::Impl::Pictures(const Action& a) {
    const QStringList names = QString(kPictures).split(' ');
    QStringList missing;
    for (qsizetype i = 0; i < names.size() && a.r[0] % 2; ++i) {
        if ((a.r[1 + i / 8] >> (4 * (i % 8))) % 8 == 0) missing << names[i];
    }
    done << "pictures missing: " << (missing.isEmpty() ? "none" : missing.join(' ').toStdString());
    SetMissingPictures(missing);
}

RandomBench::RandomBench() : d_(std::make_unique<Impl>()) {
    ResetFakes();
    ResetIds();
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    qApp->installEventFilter(&d_->clock);
    d_->form = std::make_unique<TKemraForm>();
    d_->form->show();
    (void)QTest::qWaitForWindowExposed(d_->form.get());
}

RandomBench::~RandomBench() {
    d_->form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qApp->removeEventFilter(&d_->clock);
    ResetFakes();
}

std::optional<Broken> RandomBench::Play(const Action& a) {
    Impl& d = *d_;
    d.done.str({});
    std::optional<Broken> broken;
    switch (a.kind) {
        case ActionKind::Menu:
            broken = d.Menu(a);
            break;
        case ActionKind::LeftDrag:
            broken = d.LeftDrag(a);
            break;
        case ActionKind::LeftClick:
            if (TBenchItem* item = d.Pick(a.r[0])) {
                const QPoint at = d.PointOn(item, a.r[1], a.r[2]);
                d.done << "left click on " << d.Hit(at);
                QTest::mouseClick(d.Window(), Qt::LeftButton, Qt::NoModifier, at);
            }
            break;
        case ActionKind::RightDrag:
            broken = d.RightDrag(a);
            break;
        case ActionKind::DoubleClick:
            if (TBenchItem* item = d.Pick(a.r[0])) {
                const QPoint at = d.PointOn(item, a.r[1], a.r[2]);
                d.done << "double click on " << d.Hit(at);
                QTest::mouseDClick(d.Window(), Qt::LeftButton, Qt::NoModifier, at);
            }
            break;
        case ActionKind::BalanceSwitch: {
            QList<TBalance*> balances;
            for (TBenchItem* item : d.Items())
                if (auto* b = qobject_cast<TBalance*>(item)) balances << b;
            if (balances.isEmpty()) break;
            TBalance* balance = balances[int(a.r[0] % unsigned(balances.size()))];
            const QPoint at = balance->mapTo(d.form.get(), TBalance::SwitchArea.center());
            d.done << "click the switch of " << NameOf(balance) << ": " << d.Hit(at);
            if (d.form->rect().contains(at))
                QTest::mouseClick(d.Window(), Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case ActionKind::Clean:
            d.done << "clean";
            QTest::mouseClick(d.Window(), Qt::LeftButton, Qt::NoModifier,
                              d.form->CleanSB->mapTo(d.form.get(), QPoint(17, 17)));
            break;
        case ActionKind::Resize:
            d.Resize(a);
            break;
        case ActionKind::Scroll:
            broken = d.Scroll(a);
            break;
        case ActionKind::Ticks:
            broken = d.Ticks(a);
            break;
        case ActionKind::Timers:
            d.rules.timersAvailable = a.r[0] % 8 != 0;
            d.done << (d.rules.timersAvailable ? "timers available" : "timers run out");
            SetTimersAvailable(d.rules.timersAvailable);
            break;
        case ActionKind::Pictures:
            d.Pictures(a);
            break;
    }
    done_ = d.done.str();
    if (std::getenv("KEMRA_RANDOM_TRACE")) {
        std::string state;
        for (TBenchItem* item : d.Items()) state += " " + NameOf(item) + "@" + Text(item->pos());
        qInfo("  %s\n  bench:%s; sound: %s", done_.c_str(), state.c_str(),
              Sounds().playing.isEmpty() ? "none" : qPrintable(Sounds().playing));
    }
    if (broken) return broken;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Messages().clear();
    return d.Check(true);
}
