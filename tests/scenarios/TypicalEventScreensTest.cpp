// SPDX-License-Identifier: GPL-3.0-or-later
// The typical event, recorded as the window showed it: water measured in the cylinder, poured
// into a beaker on the switched-on balance, the meter dipped, ethanol added. Each screen along
// the way must come out pixel for pixel as recorded, so a change of how the bench keeps or draws
// its items that a user could see shows up here, whichever item it touches.
//
// To record the screens again after a change that is meant to be seen:
//   KEMRA_RECORD_SCREENS=1 scenario_tests --gtest_filter='TypicalEventScreens.*'
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "ShownWindow.h"
#include "VesselScenario.h"

namespace {

class TypicalEventScreens : public VesselScenario {
protected:
    // Compares what the window shows with the recorded screen `name`, or records it. A screen
    // that differs is kept in a temporary folder the failure message names.
    void Expect(const char* name) {
        const QImage shown = ShownWindow(Surface()->window());
        const QString recorded = QString(KEMRA_SOURCE_DIR "/tests/scenarios/screens/%1.png")
                                     .arg(QLatin1String(name));
        if (qEnvironmentVariableIsSet("KEMRA_RECORD_SCREENS")) {
            QDir().mkpath(QFileInfo(recorded).path());
            ASSERT_TRUE(shown.save(recorded)) << recorded.toStdString();
            return;
        }
        const QImage expected = QImage(recorded).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << "no recorded screen " << recorded.toStdString();
        if (shown == expected) return;
        const QString kept = failures_.filePath(QLatin1String(name) + ".png");
        failures_.setAutoRemove(false);
        shown.save(kept);
        ADD_FAILURE() << "screen " << name << " differs from " << recorded.toStdString()
                      << ": " << Difference(shown, expected) << "; shown: " << kept.toStdString();
    }

private:
    // Where the two differ: the size, or the first differing pixel and how many differ.
    static std::string Difference(const QImage& shown, const QImage& expected) {
        if (shown.size() != expected.size())
            return "size " + std::to_string(shown.width()) + "x" + std::to_string(shown.height());
        int count = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != expected.pixel(x, y) && count++ == 0) first = {x, y};
        return std::to_string(count) + " pixels, the first at " + std::to_string(first.x()) +
               "," + std::to_string(first.y());
    }

    GreekNumbers greek_;
    QTemporaryDir failures_;
};

TEST_F(TypicalEventScreens, CylinderOfWaterIntoABeakerOnTheBalanceThenTheMeterAndEthanol) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 200});
    auto* cylinder = Create<TCylinder100ml>("CMCylinder", {420, 120});
    auto* balance = Create<TBalance>("CMBalance", {200, 230});
    auto* meter = Create<TPycnometer>("CMPycnometer", {360, 5});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {130, 20});
    RightDragOnto(beaker, balance);
    ASSERT_EQ(balance->Load(), beaker);
    LeftClick(balance, QPoint(100, 70));
    ASSERT_TRUE(balance->SwitchedOn());
    Expect("typical-event-1-set-out");

    RightDragOnto(water, cylinder);
    ASSERT_EQ(cylinder->PourPartner(), water);
    Ticks(cylinder, 60);
    Expect("typical-event-2-water-into-the-cylinder");
    LeftClick(cylinder);
    ASSERT_EQ(cylinder->PourPartner(), nullptr);

    RightDragOnto(cylinder, beaker);
    ASSERT_EQ(beaker->PourPartner(), cylinder);
    Ticks(beaker, 15);
    Expect("typical-event-3-cylinder-into-the-beaker");
    PourToEnd(beaker);
    Expect("typical-event-4-cylinder-emptied");

    RightDragOnto(meter, beaker);
    ASSERT_EQ(meter->Vessel(), beaker);
    Expect("typical-event-5-meter-in");

    RightDragOnto(ethanol, beaker);
    ASSERT_EQ(beaker->PourPartner(), ethanol);
    Ticks(beaker, 40);
    Expect("typical-event-6-ethanol-pouring");
    LeftClick(beaker, QPoint(10, 10));
    ASSERT_EQ(beaker->PourPartner(), nullptr);
    Expect("typical-event-7-ethanol-stopped");
}

}  // namespace
