// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box, as the user sees it (the other tests capture messages instead).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "Services.h"
#include "TestSupport.h"

namespace {

TEST(MessageBoxTest, CarriesTheProgramsNameAsItsTitle) {
    const QString savedName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Κέμρα");
    MessageSink sink = SetMessageSink({});
    QString title, text;
    // Answers the box once it shows, from inside its own event loop.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) continue;
            title = box->windowTitle();
            text = box->text();
            box->accept();
            answer.stop();
        }
    });
    answer.start(0);
    ShowMessage("1,0");
    SetMessageSink(std::move(sink));
    QGuiApplication::setApplicationDisplayName(savedName);
    EXPECT_EQ(title, "Κέμρα");
    EXPECT_EQ(text, "1,0");
}

}  // namespace
