// SPDX-License-Identifier: GPL-3.0-or-later
// A bench killed in the middle of a pour comes back at the next start as it was last autosaved,
// the pour going on.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "Bench.h"
#include "BenchFile.h"
#include "BenchKeeper.h"
#include "Glass250ml.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "TestSupport.h"

namespace {

constexpr const char* kChildVariable = "KEMRA_AUTOSAVE_CHILD";

template <class Item>
Item* Newest(const TKemraForm& form) {
    Item* newest = nullptr;
    for (TBenchItem* item : form.ScrollBox->ItemsInOrder())
        if (auto* found = qobject_cast<Item*>(item)) newest = found;
    return newest;
}

// Started by the test below: the program's own start in the test folders, a pour begun, ticked,
// autosaved and ticked on, then waiting to be killed.
TEST(AutosaveChild, PoursUntilKilled) {
    if (!qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP() << "runs in a child process only";
    TKemraForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Keeper->AutosaveInto(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    form.Keeper->StartWith({}, false);
    form.PlaceKind(ItemKind::Beaker);
    auto* beaker = Newest<TGlass250ml>(form);
    beaker->SetPosition(150, 150);
    form.PlaceKind(ItemKind::WaterBottle);
    auto* bottle = Newest<TWaterBottle>(form);
    // The command the right button's drop ends in.
    ASSERT_EQ(form.Bench().Drop(bottle->Id(), beaker->Id()), DropAction::Pour);
    for (int i = 0; i < 24; ++i) beaker->PourTick();
    form.Keeper->AutosaveNow();
    for (int i = 0; i < 7; ++i) beaker->PourTick();
    std::printf("autosaved %s\n", qPrintable(form.Keeper->AutosavePath()));
    std::fflush(stdout);
    std::getchar();  // until the parent kills this process
}

TEST(AutosaveKill, AFreshStartBringsBackTheLastAutosave) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVariable, "1");
    env.insert("HOME", home.path());  // the test folders under a home of its own
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=AutosaveChild.PoursUntilKilled"});
    QString path;
    while (path.isEmpty() && child.waitForReadyRead(120000)) {
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line.startsWith("autosaved ")) path = line.mid(10);
        }
    }
    ASSERT_FALSE(path.isEmpty()) << child.readAll().toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(path.startsWith(home.path())) << path.toStdString();

    ResetFakes();
    TKemraForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Keeper->AutosaveInto(QFileInfo(path).absolutePath());
    form.Keeper->StartWith({}, false);
    EXPECT_EQ(form.Snapshot(), std::get<SavedBench>(ReadBenchFile(path)));
    // The user is told where the bench came back from.
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("αυτόματη αποθήκευση")) << Messages()[0].toStdString();
    auto* beaker = Newest<TGlass250ml>(form);
    ASSERT_NE(beaker, nullptr);
    EXPECT_EQ(beaker->Contents.Volume(), 12);  // 24 steps of 0.5 ml, the last autosaved
    EXPECT_NE(beaker->Timer, nullptr);
    beaker->PourTick();
    EXPECT_EQ(beaker->Contents.Volume(), 12.5L);
    EXPECT_EQ(Newest<TWaterBottle>(form)->Amount(), 237.5L);
}

}  // namespace
