// SPDX-License-Identifier: GPL-3.0-or-later
// What the bench says to a screen reader without being asked: a pour's start and end, and the
// readings of the balance and the meter, each instrument at most once a second, the last
// reading always said when a pour ends. The bench items tell it what happened.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class TBenchItem;

namespace BenchNews {
void PourStarted(TBenchItem* receiver, TBenchItem* source);
void PourEnded(TBenchItem* receiver);
// The instrument's reading or its switch may have changed.
void ReadingChanged(TBenchItem* instrument);
}  // namespace BenchNews

// The line whose text is the latest announcement; the window keeps it where a screen reader
// finds it. Without one, announcements are only recorded.
void SetAnnouncementLine(QLabel* line);
// Everything said since the last clear (tests).
const QStringList& Announcements();
void ClearAnnouncements();
// Milliseconds on a steady clock; tests install their own.
void SetAnnouncementClock(std::function<qint64()> clock);
// Says the readings held back by the once-a-second rule.
void SayHeldReadings();
// Says a text now.
void Announce(const QString& text);

inline constexpr qint64 ReadingInterval = 1000;  // ms between two readings of one instrument
