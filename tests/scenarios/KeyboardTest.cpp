// SPDX-License-Identifier: GPL-3.0-or-later
// The bench without a mouse: a whole experiment by keys ends as the same experiment by mouse
// does; Tab goes over the buttons and then the items in the order they were made; the arrows,
// Enter, Delete, Ctrl+D and the action menu make the mouse's gestures.
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "ActionMenu.h"
#include "KeyboardUse.h"
#include "VesselScenario.h"
#include "WastesBox.h"

namespace {

class KeyboardTest : public VesselScenario {
protected:
    void SetUp() override {
        VesselScenario::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Once a menu has closed the window is active again, as on a desktop (the offscreen
    // platform leaves no window active).
    void Reactivate() {
        if (QApplication::activePopupWidget()) return;
        QApplication::processEvents();  // the closed menu's own activation comes late
        if (QApplication::activeWindow() == form.get()) return;
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
    }
    // A key as the platform delivers it: to the open menu, else to the focused widget.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Reactivate();
        QWidget* to = QApplication::activePopupWidget();
        if (!to) to = QApplication::focusWidget();
        if (!to) to = form.get();
        QTest::keyClick(to, Qt::Key(key), mods);
    }
    void Keys(int key, int times, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        for (int i = 0; i < times; ++i) Key(key, mods);
    }
    // Ctrl+M, then down the menu to the entry at `index` (separator not counted), then Enter.
    void Fetch(int index) {
        Key(Qt::Key_M, Qt::ControlModifier);
        Keys(Qt::Key_Down, index);
        Key(Qt::Key_Return);
        Settle();
    }
    // The entries of the focused item's action menu, which is then closed without a choice.
    QStringList MenuOf(TBenchItem* item) {
        Reactivate();
        item->setFocus();
        Key(Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return {QStringLiteral("(no menu)")};
        QStringList entries;
        for (QAction* action : menu->actions())
            entries << (action->isEnabled() ? action->text() : "[" + action->text() + "]");
        Key(Qt::Key_Escape);
        Settle();
        return entries;
    }
    template <class Item>
    Item* Focused() {
        Reactivate();
        return qobject_cast<Item*>(QApplication::focusWidget());
    }
};

// Entries of the materials menu, as Fetch counts them.
enum Material { Beaker = 0, Cylinder, Balance, Meter, Rod, Water, Ethanol, Sugar, Salt };

// What an experiment leaves on the bench, for comparing two ways of doing it.
struct EndState {
    Real volume, mass, concentration, bottleLeft;
    ContentCode code;
    bool onBalance, switchedOn, meterIn, bottleUpright, pourRunning;
    QString balanceShows, meterShows;
    bool operator==(const EndState&) const = default;
};

EndState StateOf(TGlass250ml* beaker, TWaterBottle* water, TBalance* balance, TPycnometer* meter) {
    return {beaker->Contents.Volume(),
            beaker->Contents.Mass(),
            beaker->Contents.Concentration(),
            water->Amount(),
            beaker->Contents.Matterial().Code,
            beaker->Balance() == balance,
            balance->SwitchedOn(),
            meter->Vessel() == beaker,
            !water->Tilted,
            beaker->PourPartner() != nullptr,
            balance->DisplayText(),
            meter->ReadingText() + meter->UnitText()};
}

void PrintTo(const EndState& s, std::ostream* os) {
    *os << "volume " << double(s.volume) << ", mass " << double(s.mass) << ", code "
        << testing::PrintToString(s.code) << ", balance " << s.balanceShows.toStdString()
        << ", meter " << s.meterShows.toStdString() << ", on balance " << s.onBalance
        << ", switched on " << s.switchedOn << ", meter in " << s.meterIn << ", bottle upright "
        << s.bottleUpright << ", pour running " << s.pourRunning;
}

TEST_F(KeyboardTest, AWholeExperimentByKeysEndsAsByMouse) {
    // By mouse.
    auto* mBeaker = Create<TGlass250ml>("CMGlass250ml", {20, 150});
    auto* mWater = Create<TWaterBottle>("CMWater", {20, 5});
    RightDragOnto(mWater, mBeaker);
    Ticks(mBeaker, 100);
    LeftClick(mBeaker);
    auto* mBalance = Create<TBalance>("CMBalance", {200, 200});
    RightDragOnto(mBeaker, mBalance);
    LeftClick(mBalance, TBalance::SwitchArea.center());
    auto* mMeter = Create<TPycnometer>("CMPycnometer", {400, 5});
    RightDragOnto(mMeter, mBeaker);
    const EndState byMouse = StateOf(mBeaker, mWater, mBalance, mMeter);
    ASSERT_TRUE(byMouse.onBalance && byMouse.switchedOn && byMouse.meterIn);

    // By keys, on a clean bench.
    Key(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    ASSERT_TRUE(form->ScrollBox->Items().size() == 1);  // the bin
    Fetch(Beaker);
    auto* beaker = Focused<TGlass250ml>();
    ASSERT_NE(beaker, nullptr) << "a new item takes the focus";
    Fetch(Water);
    auto* water = Focused<TWaterBottle>();
    ASSERT_NE(water, nullptr);
    Keys(Qt::Key_Right, 12, Qt::ShiftModifier);  // out of the beaker's way
    EXPECT_EQ(water->pos(), QPoint(121, 1));

    Key(Qt::Key_F10, Qt::ShiftModifier);  // the first entry: into beaker 1
    Key(Qt::Key_Return);
    Settle();
    ASSERT_EQ(beaker->PourPartner(), water);
    Ticks(beaker, 100);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused<TGlass250ml>(), beaker);
    Key(Qt::Key_Return);  // stops the pour
    ASSERT_EQ(beaker->PourPartner(), nullptr);

    Fetch(Balance);
    auto* balance = Focused<TBalance>();
    ASSERT_NE(balance, nullptr);
    Keys(Qt::Key_Down, 20, Qt::ShiftModifier);
    Keys(Qt::Key_Right, 20, Qt::ShiftModifier);
    Keys(Qt::Key_Tab, 2, Qt::ShiftModifier);  // balance, bottle, beaker
    ASSERT_EQ(Focused<TGlass250ml>(), beaker);
    Key(Qt::Key_Menu);  // the first entry: onto the balance
    Key(Qt::Key_Return);
    Settle();
    ASSERT_EQ(beaker->Balance(), balance);
    Keys(Qt::Key_Tab, 2);  // bottle, balance
    ASSERT_EQ(Focused<TBalance>(), balance);
    Key(Qt::Key_Space);  // the switch

    Fetch(Meter);
    auto* meter = Focused<TPycnometer>();
    ASSERT_NE(meter, nullptr);
    Key(Qt::Key_F10, Qt::ShiftModifier);  // the first entry: into beaker 1
    Key(Qt::Key_Return);
    Settle();

    EXPECT_EQ(StateOf(beaker, water, balance, meter), byMouse);
}

TEST_F(KeyboardTest, ActionMenuOffersWhatARightDropWouldDo) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 150});
    auto* cylinder = Create<TCylinder100ml>("CMCylinder", {120, 100});
    auto* water = Create<TWaterBottle>("CMWater", {20, 5});
    auto* balance = Create<TBalance>("CMBalance", {250, 200});
    auto* meter = Create<TPycnometer>("CMPycnometer", {400, 5});
    auto* rod = Create<TRod>("CMRod", {420, 5});
    auto* beaker2 = Create<TGlass250ml>("CMGlass250ml", {300, 20});

    EXPECT_EQ(MenuOf(water), QStringList({"Άδειασμα στο ποτήρι 1", "Άδειασμα στον κύλινδρο 1",
                                          "Άδειασμα στο ποτήρι 2", "Στα απορρίμματα"}));
    // Empty vessels take neither the meter nor the rod: only the bin is left.
    EXPECT_EQ(MenuOf(meter), QStringList({"Στα απορρίμματα"}));
    // A vessel's menu ends, under a line, with the entry that writes it in the notebook.
    EXPECT_EQ(MenuOf(beaker), QStringList({"Τοποθέτηση στον ζυγό 1", "Στα απορρίμματα", "",
                                           "Καταγραφή στο τετράδιο"}));

    PourFor(water, beaker, 40);
    EXPECT_EQ(MenuOf(meter), QStringList({"Βύθιση στο ποτήρι 1", "Στα απορρίμματα"}));
    EXPECT_EQ(MenuOf(rod), QStringList({"Ανάδευση στο ποτήρι 1", "Στα απορρίμματα"}));
    EXPECT_EQ(MenuOf(beaker), QStringList({"Άδειασμα στον κύλινδρο 1", "Τοποθέτηση στον ζυγό 1",
                                           "Άδειασμα στο ποτήρι 2", "Στα απορρίμματα", "",
                                           "Καταγραφή στο τετράδιο"}));

    // While it pours, the bottle can go nowhere: one disabled entry says so.
    RightDragOnto(water, beaker2);
    EXPECT_EQ(MenuOf(water), QStringList({"[Κανένα αντικείμενο δεν το δέχεται τώρα]"}));
    // Closing the menu of a free item is a right click that went nowhere.
    EXPECT_FALSE(cylinder->FocusRectShown());
    EXPECT_EQ(balance->Load(), nullptr);
}

TEST_F(KeyboardTest, TabGoesOverTheButtonsThenTheItemsInTheOrderTheyWereMade) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 150});
    auto* water = Create<TWaterBottle>("CMWater", {20, 5});
    auto* balance = Create<TBalance>("CMBalance", {250, 200});
    // Stacking changes nothing: the order is the order of making.
    LeftClick(beaker);
    const QList<QWidget*> expected{form->CleanSB,
                                   form->SubstancesSB,
                                   form->ExercisesSB,
                                   form->OpenSB,
                                   form->SaveSB,
                                   form->SaveAsSB,
                                   form->UndoSB,
                                   form->RedoSB,
                                   form->NotebookSB,
                                   form->HelpSB,
                                   form->Bin(),
                                   beaker,
                                   water,
                                   balance};
    form->CleanSB->setFocus();
    QList<QWidget*> forward{QApplication::focusWidget()};
    for (int i = 1; i < expected.size(); ++i) {
        Key(Qt::Key_Tab);
        forward << QApplication::focusWidget();
    }
    EXPECT_EQ(forward, expected);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->CleanSB) << "round again";
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), balance);
}

TEST_F(KeyboardTest, ArrowsMoveByOneOrTenWithinTheBenchAndKeepTheItemInView) {
    Fetch(Salt);
    auto* salt = Focused<TNaClBox>();
    ASSERT_NE(salt, nullptr);
    EXPECT_EQ(salt->pos(), QPoint(1, 1));
    Key(Qt::Key_Right);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(salt->pos(), QPoint(2, 11));
    Keys(Qt::Key_Left, 3, Qt::ShiftModifier);
    Keys(Qt::Key_Up, 5);
    EXPECT_EQ(salt->pos(), QPoint(0, 6)) << "stops at the bench's edge";

    // Far down: the bench scrolls so the whole box stays in view.
    Keys(Qt::Key_Down, 60, Qt::ShiftModifier);
    const QRect view = Surface()->rect();
    EXPECT_GT(form->ScrollBox->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(view.contains(salt->geometry())) << salt->geometry().y();
    EXPECT_EQ(salt->y() - form->ScrollBox->Origin().y(), 606);

    // A pouring box does not move, as it does not follow the mouse.
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 20});
    RightDragOnto(salt, beaker);
    const QPoint tilted = salt->pos();
    salt->setFocus();
    Key(Qt::Key_Left);
    EXPECT_EQ(salt->pos(), tilted);
}

TEST_F(KeyboardTest, EnterClicksDeleteThrowsAwayCtrlDShowsTheDensity) {
    auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 150});
    auto* water = Create<TWaterBottle>("CMWater", {20, 5});
    QPointer<TPycnometer> meter = Create<TPycnometer>("CMPycnometer", {400, 5});
    PourFor(water, beaker, 40);
    RightDragOnto(meter, beaker);
    ASSERT_EQ(beaker->Pycnometer(), meter);

    // The meter stands in the beaker: Delete does nothing to either.
    meter->setFocus();
    Key(Qt::Key_Delete);
    Settle();
    ASSERT_FALSE(meter.isNull());
    EXPECT_EQ(meter->Vessel(), beaker);

    beaker->setFocus();
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Messages(), QStringList({"1 g/ml"}));
    Key(Qt::Key_Enter, Qt::KeypadModifier);  // detaches the meter
    EXPECT_EQ(beaker->Pycnometer(), nullptr);

    meter->setFocus();
    Key(Qt::Key_Delete);
    Settle();
    EXPECT_TRUE(meter.isNull());
    EXPECT_EQ(form->ScrollBox->Items().size(), 3);
    EXPECT_NE(QApplication::focusWidget(), nullptr) << "the focus stays on the bench";
}

TEST_F(KeyboardTest, CtrlMOpensTheMaterialsMenuWhereTheButtonDoes) {
    Key(Qt::Key_M, Qt::ControlModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_EQ(popup, form->Substancespopup());
    EXPECT_EQ(popup->pos(), form->mapToGlobal(TKemraForm::PopupPoint));
    EXPECT_EQ(form->Substancespopup()->activeAction()->objectName(), "CMGlass250ml");
    Key(Qt::Key_Escape);
}

}  // namespace
