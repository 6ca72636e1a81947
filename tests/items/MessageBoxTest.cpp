// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box, as the user sees it (the other tests capture messages instead).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "Services.h"
#include "TestSupport.h"

namespace {

// Titled with the program's name, and showing its text as it stands: a message quotes names
// from files and the command line, whose markup must not turn into pictures or links.
TEST(MessageBoxTest, CarriesTheProgramsNameAsItsTitleAndShowsPlainText) {
    const QString savedName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Κέμρα");
    MessageSink sink = SetMessageSink({});
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    // Answers the box once it shows, from inside its own event loop.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) continue;
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            box->accept();
            answer.stop();
        }
    });
    answer.start(0);
    ShowMessage("«<img src='a.png'><b>1,0</b>»");
    SetMessageSink(std::move(sink));
    QGuiApplication::setApplicationDisplayName(savedName);
    EXPECT_EQ(title, "Κέμρα");
    EXPECT_EQ(text, "«<img src='a.png'><b>1,0</b>»");
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
