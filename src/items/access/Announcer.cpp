// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

#include "BenchItem.h"
#include "ItemDescriptions.h"
#include "ItemNames.h"

namespace {

// An entry is found by its widget's address, which a later widget may reuse. The QPointer is null
// once the old widget is deleted, so ReadingChanged then treats the entry as new and
// SayHeldReadings drops it.
struct InstrumentNews {
    QPointer<TBenchItem> item;
    QString said;  // the reading last said
    qint64 saidAt = 0;
    bool held = false;  // a newer reading waits for its turn
};

struct State {
    QPointer<QLabel> line;
    QStringList log;
    std::function<qint64()> clock;
    std::map<const TBenchItem*, InstrumentNews> instruments;
    QTimer* heldTimer = nullptr;
};

State& Now() {
    static State state;
    return state;
}

// Callers use only differences between two calls: the steady clock starts at its first use, near
// 0.
qint64 Clock() {
    State& s = Now();
    if (s.clock) return s.clock();
    static QElapsedTimer steady;
    if (!steady.isValid()) steady.start();
    return steady.elapsed();
}

void DescriptionChanged(TBenchItem* item) {
    if (!item || !QAccessible::isActive()) return;
    QAccessibleEvent event(item, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// The reading goes out twice, as a value change on the instrument and as an announcement. An empty
// reading is announced as switched off.
void SayReading(InstrumentNews& news, const QString& reading) {
    news.said = reading;
    news.saidAt = Clock();
    news.held = false;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(news.item, reading);
        QAccessible::updateAccessibility(&event);
    }
    const QString name = TitleOf(news.item);
    Announce(reading.isEmpty()
                 ? QCoreApplication::translate("Announcer", "%1: κλειστός").arg(name)
                 : QCoreApplication::translate("Announcer", "%1: %2").arg(name, reading));
}

// Held readings are said once their second is up, even if nothing changes meanwhile.
void ScheduleHeld() {
    State& s = Now();
    if (!s.heldTimer) {
        s.heldTimer = new QTimer(QCoreApplication::instance());
        s.heldTimer->setSingleShot(true);
        QObject::connect(s.heldTimer, &QTimer::timeout, [] { SayHeldReadings(); });
    }
    // A running timer is left alone, so a stream of changes cannot put it off: if the first change
    // is held at 300 ms, it fires at about 1300 ms.
    if (!s.heldTimer->isActive()) s.heldTimer->start(static_cast<int>(ReadingInterval));
}

}  // namespace

void SetAnnouncementLine(QLabel* line) {
    Now().line = line;
}

const QStringList& Announcements() {
    return Now().log;
}

void ClearAnnouncements() {
    Now().log.clear();
    // With no entries left, each instrument's next reading counts as its first.
    Now().instruments.clear();
}

void SetAnnouncementClock(std::function<qint64()> clock) {
    Now().clock = std::move(clock);
}

void Announce(const QString& text) {
    State& s = Now();
    s.log << text;
    // The label tells the screen reader that its text, the announcement, has changed.
    if (s.line) s.line->setText(text);
}

void SayHeldReadings() {
    // Pointers to map entries stay valid while others are erased. Entries of deleted widgets must
    // go first, because the sort asks each item for its id.
    std::vector<InstrumentNews*> held;
    for (auto it = Now().instruments.begin(); it != Now().instruments.end();) {
        if (!it->second.item) {
            it = Now().instruments.erase(it);
            continue;
        }
        if (it->second.held) held.push_back(&it->second);
        ++it;
    }
    // In the order the instruments were made, whatever their place in memory.
    std::sort(held.begin(), held.end(), [](const InstrumentNews* a, const InstrumentNews* b) {
        return a->item->Id() < b->item->Id();  // ids are given in order
    });
    // The entry stores only that something is held, so the reading is fetched now and is the
    // latest one.
    for (InstrumentNews* news : held) SayReading(*news, ReadingOf(news->item));
}

namespace BenchNews {

void PourStarted(TBenchItem* receiver, TBenchItem* source) {
    Announce(QCoreApplication::translate("Announcer", "%1: ξεκίνησε (%2)")
                 .arg(ActionText(DropAction::Pour, receiver), NameOf(source)));
    DescriptionChanged(receiver);
    DescriptionChanged(source);
}

void PourEnded(TBenchItem* receiver) {
    Announce(QCoreApplication::translate("Announcer", "%1: τέλος, %2")
                 .arg(ActionText(DropAction::Pour, receiver), ContentsOf(receiver)));
    DescriptionChanged(receiver);
    // The final readings follow the end of the pour at once, without waiting for the timer.
    SayHeldReadings();
}

void ReadingChanged(TBenchItem* instrument) {
    InstrumentNews& news = Now().instruments[instrument];
    // Must be worked out before the item is stored in the entry below.
    const bool first = !news.item;
    news.item = instrument;
    const QString reading = ReadingOf(instrument);
    if (!first && reading == news.said) {
        // The display is back to what was last said, so the held change is no longer news.
        news.held = false;
        return;
    }
    if (first && reading.isEmpty()) {
        news.said = reading;  // a new, switched-off or blank instrument has nothing to say
        return;
    }
    // After a reading said at 5000, a change at 5400 is held, while one at 6000 is said at once:
    // 1000 is not below the interval.
    if (!first && Clock() - news.saidAt < ReadingInterval) {
        news.held = true;
        ScheduleHeld();
        return;
    }
    SayReading(news, reading);
}

}  // namespace BenchNews
