// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBench.h"

#include <QApplication>
#include <QToolButton>
#include <random>

#include "Instruments.h"
#include "RandomBenchImpl.h"
#include "TestSupport.h"

namespace {

// One entry of the draw table: a kind of action and its share, in thousandths, of the actions
// made.
struct Weight {
    ActionKind kind;
    int perMille;
};
// The shares must add up to 1000, since MakeActions draws a number from 0 to 999 and walks down
// this table. With a smaller sum, the draws left over would all fall to the last entry.
constexpr Weight kWeights[] = {
    {ActionKind::Menu, 90},       {ActionKind::LeftDrag, 110},   {ActionKind::LeftClick, 130},
    {ActionKind::RightDrag, 300}, {ActionKind::DoubleClick, 25}, {ActionKind::BalanceSwitch, 25},
    {ActionKind::Clean, 4},       {ActionKind::Resize, 10},      {ActionKind::Scroll, 20},
    {ActionKind::Ticks, 276},     {ActionKind::Timers, 5},       {ActionKind::Pictures, 5},
};

}  // namespace

// Every action takes nine draws, one for its kind and eight for `r`, whether its kind uses them or
// not. So a shorter sequence from the same seed is the beginning of a longer one. A negative count
// gives an empty sequence.
std::vector<Action> MakeActions(std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    std::vector<Action> actions(static_cast<std::size_t>(std::max(count, 0)));
    for (Action& action : actions) {
        int pick = static_cast<int>(random() % 1000);
        for (const Weight& w : kWeights) {
            action.kind = w.kind;
            // A pick of 250 goes to 160 after Menu, 50 after LeftDrag and -80 after LeftClick, so
            // the action is a left click.
            if ((pick -= w.perMille) < 0) break;
        }
        for (std::uint32_t& r : action.r) r = static_cast<std::uint32_t>(random());
    }
    return actions;
}
RandomBench::RandomBench() : d_(std::make_unique<Impl>()) {
    ResetFakes();
    ResetIds();
    // Qt Test keeps the held buttons in a global, so a run that ended between press and release
    // would otherwise pass its button on to this one.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    // Installed before the window exists, so that no item timer can fire on its own from the
    // start.
    qApp->installEventFilter(&d_->clock);
    d_->form = std::make_unique<TKemraForm>();
    d_->form->show();
    (void)QTest::qWaitForWindowExposed(d_->form.get());
}

RandomBench::~RandomBench() {
    // The window goes first, while the clock filter and the fakes it ran with are still in place.
    d_->form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qApp->removeEventFilter(&d_->clock);
    ResetFakes();
}

TKemraForm& RandomBench::Form() const {
    return *d_->form;
}

// Gestures that check rules along the way hand back what broke; the others leave it to the check
// at the end.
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
                // Described before the click, which may change what lies at that point.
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
            // The bench may be scrolled so that the switch lies outside the window; then nothing
            // is clicked, though the attempt is still logged.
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
            // One draw in eight makes timers run out, and they stay so until a later Timers action
            // draws otherwise. The rules are told as well, since they are checked against this
            // state.
            d.rules.timersAvailable = a.r[0] % 8 != 0;
            d.done << (d.rules.timersAvailable ? "timers available" : "timers run out");
            SetTimersAvailable(d.rules.timersAvailable);
            break;
        case ActionKind::Pictures:
            d.Pictures(a);
            break;
    }
    // The double-click interval passes after every action: a held-back click acts here, at a
    // known point of the run, not whenever a timer happens to fire.
    for (TBenchItem* item : d.Items())
        if (item->ClickWaiting()) item->ClickWaitEnded();
    // Taken before the early return below, so that Done() also describes an action that broke a
    // rule.
    done_ = d.done.str();
    if (std::getenv("KEMRA_RANDOM_TRACE")) {
        std::string state;
        for (TBenchItem* item : d.Items()) state += " " + NameOf(item) + "@" + Text(item->pos());
        qInfo("  %s\n  bench:%s; sound: %s", done_.c_str(), state.c_str(),
              Sounds().playing.isEmpty() ? "none" : qPrintable(Sounds().playing));
    }
    if (broken) return broken;
    // Deferred deletions wait for an event loop that the test never returns to, so they are
    // carried out here, before the items are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Messages().clear();
    return d.Check(true);
}
