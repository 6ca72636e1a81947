// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "Language.h"
#include "TestSupport.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Whatever the machine's locale, the tests see the bench in Greek unless they choose.
    UseLanguage(QString::fromLatin1(SourceLanguage));
    // The user's own folders (exercises among them) are never read or written by a test.
    QStandardPaths::setTestModeEnabled(true);
    ResetFakes();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    SetSoundChannel(nullptr);
    return result;
}
