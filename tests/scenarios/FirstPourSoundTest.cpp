// SPDX-License-Identifier: GPL-3.0-or-later
// The window gets the pour sounds ready a moment after its first paint, so the first pour sounds
// from its very first step; nothing of the sort happens before the window is painted.
#include "VesselScenario.h"

namespace {

class FirstPourSound : public VesselScenario {};

TEST_F(FirstPourSound, SoundsAreReadiedAfterTheFirstPaintAndPlayFromTheFirstStep) {
    // SetUp has shown the window and waited for it to be painted.
    ASSERT_TRUE(form->StartUpPending());
    EXPECT_TRUE(Sounds().prepared.isEmpty());

    int started = 0;
    QObject::connect(form.get(), &TKemraForm::Started, [&started] { ++started; });
    form->FinishStartUp();  // as its timer does
    EXPECT_EQ(Sounds().prepared, QStringList({"pourliq.wav", "poursol.wav"}));
    EXPECT_FALSE(form->StartUpPending());
    form->FinishStartUp();  // once only
    EXPECT_EQ(Sounds().prepared.size(), 2);
    EXPECT_EQ(started, 1);

    // The first pour: its sound is started at the drop, before its first step.
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {220, 200});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    RightDragOnto(water, beaker);
    EXPECT_EQ(beaker->Contents.LiquidVolume(), 0);
    EXPECT_EQ(Sounds().played, QStringList({"pourliq.wav"}));
    EXPECT_EQ(Sounds().playing, "pourliq.wav");
    Ticks(beaker, 3);
    EXPECT_GT(beaker->Contents.LiquidVolume(), 0);
    EXPECT_EQ(Sounds().played, QStringList({"pourliq.wav"}));
}

TEST_F(FirstPourSound, AWindowNeverShownReadiesNothing) {
    TKemraForm hidden;
    EXPECT_FALSE(hidden.StartUpPending());
    QApplication::processEvents();
    EXPECT_FALSE(hidden.StartUpPending());
    EXPECT_TRUE(Sounds().prepared.isEmpty());
}

}  // namespace
