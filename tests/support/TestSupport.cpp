#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "Bench.h"
#include "BenchItem.h"
#include "KemraForm.h"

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
    SetMessageSink([](const QString& text) { Messages() << text; });
    SetMissingPictures({});
    SetTimersAvailable(true);
}

void BenchTest::SetUp() {
    ResetFakes();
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
    auto* action = form->Substancespopup->findChild<QAction*>(command);
    ASSERT_NE(action, nullptr) << command;
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
}

void BenchTest::Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BenchTest::LeftPress(TBenchItem* item, QPoint pos) {
    QTest::mousePress(item, Qt::LeftButton, Qt::NoModifier, pos);
}

void BenchTest::LeftMove(TBenchItem* item, QPoint pos) {
    // QTest::mouseMove carries no buttons; send the move the way a held button produces it.
    QMouseEvent move(QEvent::MouseMove, pos, item->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(item, &move);
}

void BenchTest::LeftRelease(TBenchItem* item, QPoint pos) {
    QTest::mouseRelease(item, Qt::LeftButton, Qt::NoModifier, pos);
}

void BenchTest::LeftClick(TBenchItem* item, QPoint pos) {
    LeftPress(item, pos);
    if (item) LeftRelease(item, pos);
}

void BenchTest::DoubleClick(TBenchItem* item, QPoint pos) {
    QTest::mouseDClick(item, Qt::LeftButton, Qt::NoModifier, pos);
}

void BenchTest::RightDrag(TBenchItem* source, QPoint from, QPoint to) {
    QPointer<TBenchItem> guard(source);
    const QPoint globalFrom = source->mapToGlobal(from);
    const QPoint globalTo = Surface()->mapToGlobal(to);
    QCursor::setPos(globalFrom);
    QTest::mousePress(source, Qt::RightButton, Qt::NoModifier, from);
    // Moves go to the pressed item (it holds the mouse) in its own coordinates.
    const QPoint steps[] = {globalFrom + QPoint(3, 0), globalFrom + QPoint(8, 8), globalTo};
    for (const QPoint& g : steps) {
        if (!guard) return;
        QMouseEvent move(QEvent::MouseMove, source->mapFromGlobal(g), g, Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(source, &move);
    }
    if (!guard) return;
    QMouseEvent release(QEvent::MouseButtonRelease, source->mapFromGlobal(globalTo), globalTo,
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(source, &release);
}

void BenchTest::RightDragOnto(TBenchItem* source, TBenchItem* target) {
    RightDrag(source, QPoint(2, 2), target->geometry().center());
}
