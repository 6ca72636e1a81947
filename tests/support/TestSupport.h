// SPDX-License-Identifier: GPL-3.0-or-later
// What every GUI test shares: the offscreen application, a recording sound channel, captured
// message boxes, and a fresh main window with helpers to drive the mouse like a user.
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

#include "ModelPrinting.h"
#include "Services.h"

class QWidget;

// Readable Qt values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (const QString& s : l) *os << " \"" << s.toStdString() << '"';
    *os << " }";
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
QT_END_NAMESPACE
class TBenchItem;
class TKemraForm;

// Records what was asked of the one sound channel.
class FakeSound final : public SoundChannel {
public:
    void PlayLooped(const QString& fileName) override {
        playing = fileName;
        played << fileName;
    }
    void StopAll() override {
        playing.clear();
        ++stops;
    }
    void Prepare(const QStringList& fileNames) override { prepared << fileNames; }
    QString playing;      // what plays now; empty when silent
    QStringList played;   // every file started, in order
    QStringList prepared;  // every file got ready ahead, in order
    int stops = 0;
};

// Numbers as a Greek desktop writes them while it lives; the locale the other tests run in comes
// back afterwards.
struct GreekNumbers {
    GreekNumbers() { QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece)); }
    ~GreekNumbers() { QLocale::setDefault(saved); }
    QLocale saved;
};

// The fake channel and the messages shown since the last Reset.
FakeSound& Sounds();
QStringList& Messages();
// Clears sounds, messages, missing pictures and failing timers; file dialogs are cancelled.
void ResetFakes();

// The tooltip an item shows when the pointer rests on it; empty when it shows none.
QString ShownHint(QWidget* item);

// A fixture with a shown main window and its bench.
class BenchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QWidget* Surface() const;
    // Picks a menu command by its object name, as a user would.
    void Choose(const char* command);
    // Lets deferred deletions run.
    static void Settle();

    // Mouse actions through the window's event routing, at item coordinates. A press lands on
    // whatever is topmost at that point; that widget then receives the moves and the release.
    void LeftPress(TBenchItem* item, QPoint pos = {5, 5});
    void LeftMove(TBenchItem* item, QPoint pos);
    void LeftRelease(TBenchItem* item, QPoint pos);
    // A single click, after which the double-click interval passes (a held-back click acts).
    void LeftClick(TBenchItem* item, QPoint pos = {5, 5});
    void DoubleClick(TBenchItem* item, QPoint pos = {5, 5});
    // A right press on an item; then the pointer moves to points of the bench's surface with the
    // buttons held, and the right button is released at one.
    void RightPress(TBenchItem* item, QPoint pos = {5, 5});
    void MouseTo(QPoint benchPos);
    void RightRelease(QPoint benchPos);
    // Right-drags `source` from `from` (its coordinates) to `to` on the bench's surface, past the
    // threshold, and releases there.
    void RightDrag(TBenchItem* source, QPoint from, QPoint to);
    // Right-drags `source` onto the middle of `target`.
    void RightDragOnto(TBenchItem* source, TBenchItem* target);

    std::unique_ptr<TKemraForm> form;
};
