// SPDX-License-Identifier: GPL-3.0-or-later
// The audio stack stays out of the program until its window is up, and is then loaded with the
// sounds decoded ahead of the first pour; the chart library stays out until the notebook first
// opens. A program of its own: nothing else may have loaded either module before it looks.
#include <link.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "Bench.h"
#include "Glass250ml.h"
#include "KemraForm.h"
#include "NotebookGraph.h"
#include "NotebookWindow.h"
#include "ReagentContainer.h"
#include "TestSupport.h"
#include "Vessel.h"

namespace {

// Whether a shared object whose path holds `name` is mapped into this process.
bool Loaded(const char* name) {
    struct Search {
        const char* name;
        bool found = false;
    } search{name};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, s->name)) s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

class SoundModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(KEMRA_SOURCE_DIR "/resources/sounds"));
        SetSoundChannel(nullptr);  // the program's own channel
    }
    void TearDown() override {
        SetSoundChannel(nullptr);
        QDir::setCurrent(saved_);
        ResetFakes();
    }
    QString saved_;
};

TEST_F(SoundModuleTest, TheAudioStackLoadsOnlyOnceTheWindowIsUpWithTheSoundsReady) {
    ASSERT_FALSE(Loaded("libQt6Multimedia"));
    TKemraForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.StartUpPending());  // painted
    EXPECT_FALSE(Loaded("libkemra_sound"));
    EXPECT_FALSE(Loaded("libQt6Multimedia"));

    form.FinishStartUp();  // as its timer does a moment after the first paint
    EXPECT_TRUE(Loaded("libkemra_sound"));
    EXPECT_TRUE(Loaded("libQt6Multimedia"));
    // Decoded by the audio library's own thread, long before anyone can start a pour.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return Sound().Prepared(LiquidSound) && Sound().Prepared(SolidSound); }, 10000));

    // The first pour starts its sound at once; the bench goes on as ever.
    auto* beaker = new TGlass250ml(form.ScrollBox->Surface());
    auto* water = new TWaterBottle(form.ScrollBox->Surface());
    beaker->DragDrop(water, {});
    ASSERT_NE(beaker->Timer, nullptr);
    for (int i = 0; i < 5; ++i) beaker->PourTick();
    EXPECT_GT(beaker->Contents.LiquidVolume(), 0);
    EXPECT_TRUE(Sound().Prepared(LiquidSound));
    beaker->MouseDown(Qt::LeftButton, {5, 5});
    EXPECT_EQ(beaker->Timer, nullptr);
}

TEST_F(SoundModuleTest, WithoutTheModulePoursAreSilent) {
    QTemporaryDir empty;
    SetModuleFolders({empty.path()});
    TKemraForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.FinishStartUp();
    EXPECT_FALSE(Sound().Prepared(LiquidSound));
    auto* beaker = new TGlass250ml(form.ScrollBox->Surface());
    beaker->DragDrop(new TWaterBottle(form.ScrollBox->Surface()), {});
    for (int i = 0; i < 3; ++i) beaker->PourTick();
    EXPECT_GT(beaker->Contents.LiquidVolume(), 0);
    beaker->MouseDown(Qt::LeftButton, {5, 5});
}

TEST_F(SoundModuleTest, TheChartLibraryLoadsOnlyWhenTheNotebookFirstOpens) {
    ASSERT_FALSE(Loaded("libQt6Charts"));
    TKemraForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.FinishStartUp();
    EXPECT_FALSE(Loaded("libkemra_graph"));
    EXPECT_FALSE(Loaded("libQt6Charts"));

    form.NotebookSBClick();
    EXPECT_TRUE(Loaded("libkemra_graph"));
    EXPECT_TRUE(Loaded("libQt6Charts"));
    EXPECT_NE(form.Notebook()->Graph->Canvas(), nullptr);
}

}  // namespace
