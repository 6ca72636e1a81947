// SPDX-License-Identifier: GPL-3.0-or-later
// The typical event with the instruments: ethanol poured into water on a switched-on balance
// with the concentration meter in it, read off both displays step by step.
#include "VesselScenario.h"

namespace {

class WeighingScenario : public VesselScenario {
protected:

    // 150 g and 0.395 g a step, in hundredths, halves rounded up, as the display shows it.
    static QString ExpectedMass(int step) {
        const int hundredths = 15000 + 79 * step / 2 + step % 2;
        return QString("%1,%2 g").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar('0'));
    }

private:
    GreekNumbers greek_;
};

TEST_F(WeighingScenario, EthanolPouredIntoWaterOnTheBalanceWithTheMeterIn) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 200});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {120, 20});
    auto* balance = Create<TBalance>("CMBalance", {200, 230});
    auto* meter = Create<TPycnometer>("CMPycnometer", {360, 5});
    PourFor(water, beaker, 100);
    ASSERT_EQ(beaker->Contents.Volume(), 50);

    RightDragOnto(meter, beaker);
    ASSERT_EQ(meter->Vessel(), beaker);
    EXPECT_EQ(meter->ReadingText(), "0,0");
    EXPECT_EQ(meter->UnitText(), "%w/v");
    RightDragOnto(beaker, balance);
    ASSERT_EQ(balance->Load(), beaker);
    EXPECT_EQ(beaker->pos(), QPoint(223, 134));
    EXPECT_EQ(meter->pos(), QPoint(223 + 26, 134 + 96 - 200 - 5));
    LeftClick(balance, QPoint(100, 70));
    ASSERT_TRUE(balance->SwitchedOn());
    EXPECT_EQ(balance->DisplayText(), "150,00 g");

    RightDragOnto(ethanol, beaker);
    ASSERT_EQ(beaker->PourPartner(), ethanol);
    EXPECT_EQ(Sounds().playing, "pourliq.wav");
    int firstWrongStep = 0;
    QStringList meterShown;  // after steps 1, 3 and 100
    for (int step = 1; step <= 400 && !firstWrongStep; ++step) {
        beaker->PourTick();
        const bool ok = balance->Reading == beaker->Contents.Mass() &&
                        balance->DisplayText() == ExpectedMass(step) &&
                        meter->State().reading == beaker->Contents.Concentration() &&
                        meter->UnitText() == "%v/v";
        if (!ok) firstWrongStep = step;
        if (step == 1 || step == 3 || step == 100) meterShown << meter->ReadingText();
    }
    EXPECT_EQ(firstWrongStep, 0) << balance->DisplayText().toStdString();
    EXPECT_EQ(meterShown, (QStringList{"1,0", "2,9", "50,0"}));
    EXPECT_EQ(balance->DisplayText(), "308,00 g");
    EXPECT_EQ(meter->ReadingText(), "80,0");
    EXPECT_NE(beaker->Timer, nullptr);

    // The next tick ends the pour; both displays keep their last values.
    beaker->PourTick();
    EXPECT_EQ(beaker->Timer, nullptr);
    EXPECT_TRUE(Sounds().playing.isEmpty());
    EXPECT_FALSE(ethanol->Tilted);
    EXPECT_EQ(ethanol->pos(), QPoint(120, 20));
    EXPECT_EQ(ethanol->Amount(), 50);
    EXPECT_EQ(balance->DisplayText(), "308,00 g");
    EXPECT_EQ(meter->ReadingText(), "80,0");

    // The first click lifts the beaker off and takes the meter along; the second frees the meter.
    LeftClick(beaker, QPoint(40, 60));
    EXPECT_EQ(beaker->pos(), QPoint(20, 200));
    EXPECT_EQ(meter->pos(), QPoint(20 + 26, 200 + 96 - 200 - 5));
    EXPECT_TRUE((balance->Load() == nullptr));
    EXPECT_EQ(balance->DisplayText(), "0,00 g");
    EXPECT_EQ(balance->pos(), QPoint(200, 230));
    LeftClick(beaker, QPoint(40, 60));
    EXPECT_EQ(meter->pos(), QPoint(360, 5));
    EXPECT_EQ(meter->ReadingText(), "0,0");
    EXPECT_TRUE(meter->UnitText().isEmpty());
}

}  // namespace
