// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "Announcer.h"
#include "Bench.h"
#include "BenchCue.h"
#include "BenchItem.h"
#include "BenchKeeper.h"
#include "KemraForm.h"
#include "KeyboardUse.h"

namespace {
FakeSound* fakeSound = nullptr;
}

FakeSound& Sounds() {
    return *fakeSound;
}

QStringList& Messages() {
    static QStringList messages;
    return messages;
}

void ResetFakes() {
    Messages().clear();
    auto fake = std::make_unique<FakeSound>();
    fakeSound = fake.get();
    SetSoundChannel(std::move(fake));
    SetModuleFolders({QStringLiteral(KEMRA_MODULE_DIR)});
    SetMessageSink([](const QString& text) { Messages() << text; });
    SetButtonSink({});
    // A file dialog would wait for a user: a press on open or save is cancelled at once.
    SetFileChooser([](bool, const QString&) { return QString(); });
    SetMissingPictures({});
    SetTimersAvailable(true);
    // The tests look at a plain white bench; the newcomer's cue has tests of its own.
    BenchCue::SetShownAtStart(false);
    // Each test starts as a mouse user would, with nothing said yet.
    SetKeyboardInUse(false);
    ClearAnnouncements();
    SetAnnouncementClock(nullptr);
}

QString ShownHint(QWidget* item) {
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), item->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(item, &help);
    // An item with nothing to show declines the event.
    return help.isAccepted() ? QToolTip::text() : QString();
}

void BenchTest::SetUp() {
    ResetFakes();
    // No button is still held from an earlier test.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    form = std::make_unique<TKemraForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void BenchTest::TearDown() {
    form.reset();
    Settle();
}

QWidget* BenchTest::Surface() const {
    return form->ScrollBox->Surface();
}

void BenchTest::Choose(const char* command) {
    auto* action = form->Substancespopup()->findChild<QAction*>(command);
    ASSERT_NE(action, nullptr) << command;
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
}

void BenchTest::Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace {

// Mouse events go through the window, as the platform delivers them: the press lands on the
// topmost widget at that point, which then holds the mouse, and moves carry the held buttons.
QWindow* WindowOf(QWidget* widget) {
    return widget->window()->windowHandle();
}

QPoint WindowPoint(QWidget* window, QPoint global) {
    return WindowOf(window)->mapFromGlobal(global);
}

}  // namespace

void BenchTest::LeftPress(TBenchItem* item, QPoint pos) {
    QTest::mousePress(WindowOf(item), Qt::LeftButton, Qt::NoModifier,
                      WindowPoint(item, item->mapToGlobal(pos)));
}

void BenchTest::LeftMove(TBenchItem* item, QPoint pos) {
    QTest::mouseMove(WindowOf(item), WindowPoint(item, item->mapToGlobal(pos)));
}

void BenchTest::LeftRelease(TBenchItem* item, QPoint pos) {
    QTest::mouseRelease(WindowOf(item), Qt::LeftButton, Qt::NoModifier,
                        WindowPoint(item, item->mapToGlobal(pos)));
}

void BenchTest::LeftClick(TBenchItem* item, QPoint pos) {
    const QPointer<TBenchItem> clicked = item;
    LeftPress(item, pos);
    if (item) LeftRelease(item, pos);
    if (clicked && clicked->ClickWaiting()) clicked->ClickWaitEnded();
}

void BenchTest::DoubleClick(TBenchItem* item, QPoint pos) {
    QTest::mouseDClick(WindowOf(item), Qt::LeftButton, Qt::NoModifier,
                       WindowPoint(item, item->mapToGlobal(pos)));
}

void BenchTest::RightPress(TBenchItem* item, QPoint pos) {
    QTest::mousePress(WindowOf(item), Qt::RightButton, Qt::NoModifier,
                      WindowPoint(item, item->mapToGlobal(pos)));
}

void BenchTest::MouseTo(QPoint benchPos) {
    QTest::mouseMove(WindowOf(form.get()),
                     WindowPoint(form.get(), Surface()->mapToGlobal(benchPos)));
}

void BenchTest::RightRelease(QPoint benchPos) {
    QTest::mouseRelease(WindowOf(form.get()), Qt::RightButton, Qt::NoModifier,
                        WindowPoint(form.get(), Surface()->mapToGlobal(benchPos)));
}

void BenchTest::RightDrag(TBenchItem* source, QPoint from, QPoint to) {
    const QPoint start = Surface()->mapFromGlobal(source->mapToGlobal(from));
    RightPress(source, from);
    // Past the threshold in two steps, then to the target.
    MouseTo(start + QPoint(3, 0));
    MouseTo(start + QPoint(8, 8));
    MouseTo(to);
    RightRelease(to);
}

void BenchTest::RightDragOnto(TBenchItem* source, TBenchItem* target) {
    RightDrag(source, QPoint(2, 2), target->geometry().center());
}
