// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the bench: each kind of item's name, state and reading, read
// through Qt's accessibility during a pour and after it, and what the bench says by itself: a
// pour's start and end, and the readings at most once a second.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QToolButton>

#include "Announcer.h"
#include "VesselScenario.h"
#include "WastesBox.h"

namespace {

struct Read {
    QString name, description, value;
    bool checked = false;
};

Read ReadOf(QWidget* widget) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    if (!a) return {"(none)", {}, {}};
    return {a->text(QAccessible::Name), a->text(QAccessible::Description),
            a->text(QAccessible::Value), a->state().checked != 0};
}

class AccessibilityTest : public VesselScenario {
protected:
    void SetUp() override {
        VesselScenario::SetUp();
        SetAnnouncementClock([this] { return now; });
    }
    GreekNumbers greek;
    // Ticks the pour as its timer would, the clock going on by 100 ms a tick.
    void TimedTicks(TVessel* vessel, int n) {
        for (int i = 0; i < n; ++i) {
            now += 100;
            vessel->PourTick();
        }
    }
    qint64 now = 5000;
};

TEST_F(AccessibilityTest, EveryKindOfItemNamesItselfAndTellsItsState) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 150});
    auto* cylinder = Create<TCylinder100ml>("CMCylinder", {120, 60});
    auto* water = Create<TWaterBottle>("CMWater", {20, 5});
    auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {180, 5});
    auto* salt = Create<TNaClBox>("CMSalt", {300, 5});
    auto* sugar = Create<TSugarBox>("CMSugar", {380, 5});
    auto* balance = Create<TBalance>("CMBalance", {250, 200});
    auto* meter = Create<TPycnometer>("CMPycnometer", {460, 5});
    auto* rod = Create<TRod>("CMRod", {500, 5});
    auto* beaker2 = Create<TGlass250ml>("CMGlass250ml", {330, 100});

    RightDragOnto(beaker, balance);
    LeftClick(balance, TBalance::SwitchArea.center());
    RightDragOnto(water, beaker);
    Ticks(beaker, 100);
    // During the pour.
    EXPECT_EQ(ReadOf(beaker).name, "Ποτήρι 1");
    EXPECT_EQ(ReadOf(beaker).description, "Νερό: 50,0 ml. Γεμίζει από: νερό 1. Πάνω σε: ζυγός 1.");
    EXPECT_EQ(ReadOf(water).description, "Νερό: 200,0 ml. Αδειάζει σε: ποτήρι 1.");
    const Read onBalance = ReadOf(balance);
    EXPECT_EQ(onBalance.name, "Ζυγός 1");
    EXPECT_EQ(onBalance.value, "150,00 g");
    EXPECT_TRUE(onBalance.checked);
    EXPECT_EQ(onBalance.description, "Ανοιχτός, δείχνει 150,00 g. Πάνω του: ποτήρι 1.");
    auto* value = QAccessible::queryAccessibleInterface(balance)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 150.0);

    LeftClick(beaker);  // ends the pour: the beaker comes off the balance next click
    ASSERT_EQ(beaker->PourPartner(), nullptr);
    RightDragOnto(meter, beaker);
    RightDragOnto(rod, beaker);
    RightDragOnto(ethanol, cylinder);
    Ticks(cylinder, 20);
    LeftClick(cylinder);
    // After it.
    const struct {
        QWidget* item;
        Read want;
    } table[] = {
        {beaker,
         {"Ποτήρι 1", "Νερό: 50,0 ml. Πάνω σε: ζυγός 1. Μέσα του: πυκνόμετρο 1, ράβδος 1.", ""}},
        {beaker2, {"Ποτήρι 2", "Άδειο.", ""}},
        {cylinder, {"Κύλινδρος 1", "Αιθανόλη: 10,0 ml.", ""}},
        {water, {"Νερό 1", "Νερό: 200,0 ml.", ""}},
        {ethanol, {"Αιθανόλη 1", "Αιθανόλη: 240,0 ml.", ""}},
        {salt, {"Αλάτι 1", "Αλάτι: 60,0 ml.", ""}},
        {sugar, {"Ζάχαρη 1", "Ζάχαρη: 60,0 ml.", ""}},
        {meter, {"Πυκνόμετρο 1", "Μέσα σε: ποτήρι 1. Δείχνει 0,0 %w/v.", "0,0 %w/v"}},
        {rod, {"Ράβδος 1", "Ανακατεύει σε: ποτήρι 1.", ""}},
        {form->Bin(), {"Κάδος απορριμμάτων", "Ό,τι αφήνεται εδώ φεύγει από τον πάγκο.", ""}},
        {form->CleanSB,
         {"Καθάρισμα εργαστηρίου", "Αδειάζει όλο τον πάγκο (Ctrl+Shift+Delete)", ""}},
        {form->SubstancesSB, {"Υλικά εργαστηρίου", "Ανοίγει το μενού των υλικών (Ctrl+M)", ""}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.want.name.toStdString());
        const Read got = ReadOf(row.item);
        EXPECT_EQ(got.name, row.want.name);
        EXPECT_EQ(got.description, row.want.description);
        EXPECT_EQ(got.value, row.want.value);
    }
    LeftClick(balance, TBalance::SwitchArea.center());
    EXPECT_EQ(ReadOf(balance).value, "") << "a switched-off balance shows nothing";
    EXPECT_FALSE(ReadOf(balance).checked);
}

TEST_F(AccessibilityTest, NamesAreNumberedPerKindAndNeverGivenAgain) {
    auto* first = Create<TGlass250ml>("CMGlass250ml", {20, 150});
    auto* water = Create<TWaterBottle>("CMWater", {20, 5});
    auto* second = Create<TGlass250ml>("CMGlass250ml", {120, 150});
    EXPECT_EQ(ReadOf(second).name, "Ποτήρι 2");
    EXPECT_EQ(ReadOf(water).name, "Νερό 1");
    RightDragOnto(first, form->Bin());
    Settle();
    auto* third = Create<TGlass250ml>("CMGlass250ml", {220, 150});
    EXPECT_EQ(ReadOf(third).name, "Ποτήρι 3");
    EXPECT_EQ(ReadOf(second).name, "Ποτήρι 2");
    // A clean bench counts from 1 again.
    form->CleanSBClick();
    Settle();
    auto* fresh = Create<TGlass250ml>("CMGlass250ml", {20, 150});
    EXPECT_EQ(ReadOf(fresh).name, "Ποτήρι 1");
}

TEST_F(AccessibilityTest, PourStartAndEndAreSaidAndReadingsAtMostOnceASecond) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 150});
    auto* water = Create<TWaterBottle>("CMWater", {20, 5});
    auto* balance = Create<TBalance>("CMBalance", {250, 200});
    auto* meter = Create<TPycnometer>("CMPycnometer", {460, 5});
    auto* salt = Create<TNaClBox>("CMSalt", {300, 5});
    RightDragOnto(beaker, balance);
    LeftClick(balance, TBalance::SwitchArea.center());
    RightDragOnto(water, beaker);
    TimedTicks(beaker, 20);
    LeftClick(beaker);  // ends the pour
    RightDragOnto(meter, beaker);
    ClearAnnouncements();

    RightDragOnto(salt, beaker);
    TimedTicks(beaker, 25);
    LeftClick(beaker);  // ends the pour, and off the balance
    // 0.01 ml of salt a tick, 2.16 g/ml, into 10 ml of water; the readings on the first tick, a
    // second later (tick 11), and so on, and the last ones when the pour ends.
    EXPECT_EQ(Announcements(), QStringList({
                                   "Άδειασμα στο ποτήρι 1: ξεκίνησε (αλάτι 1)",
                                   "Πυκνόμετρο 1: 0,2 %w/v",
                                   "Ζυγός 1: 110,02 g",
                                   "Πυκνόμετρο 1: 2,4 %w/v",
                                   "Ζυγός 1: 110,24 g",
                                   "Πυκνόμετρο 1: 4,5 %w/v",
                                   "Ζυγός 1: 110,45 g",
                                   "Άδειασμα στο ποτήρι 1: τέλος, Νερό, Αλάτι: 10,0 ml",
                                   "Ζυγός 1: 110,54 g",
                                   "Πυκνόμετρο 1: 5,4 %w/v",
                               }));
}

}  // namespace
