// SPDX-License-Identifier: GPL-3.0-or-later
// A pour dropped while no timer can be had: it stands still with its sound until the user ends
// it, and ending it leaves the bench quiet and ready for the next pour.
#include "VesselScenario.h"

namespace {

struct TimerlessCase {
    const char* name;
    const char* receiver;  // menu commands
    const char* source;
    bool fillSource;  // a vessel source first takes 20 ml of water
    bool onBalance;   // the receiver stands on a balance, and the balance ends the pour
    const char* sound;
};

const TimerlessCase kCases[] = {
    {"bottle into beaker", "CMGlass250ml", "CMWater", false, false, "pourliq.wav"},
    {"bottle into cylinder", "CMCylinder", "CMAlcohol", false, false, "pourliq.wav"},
    {"box into beaker", "CMGlass250ml", "CMSugar", false, false, "poursol.wav"},
    {"beaker into beaker", "CMGlass250ml", "CMGlass250ml", true, false, "pourliq.wav"},
    {"cylinder into cylinder", "CMCylinder", "CMCylinder", true, false, "pourliq.wav"},
    {"box into beaker on a balance", "CMGlass250ml", "CMSalt", false, true, "poursol.wav"},
};

bool TiltOf(TBenchItem* item) {
    if (auto* v = qobject_cast<TVessel*>(item)) return v->Tilted;
    return qobject_cast<TReagentContainer*>(item)->Tilted;
}

TBenchItem* PartnerOf(TBenchItem* item) {
    if (auto* v = qobject_cast<TVessel*>(item)) return v->PourPartner();
    return qobject_cast<TReagentContainer*>(item)->PourPartner();
}

class TimerlessPour : public VesselScenario {
protected:
    TBenchItem* Make(const char* command, QPoint at) {
        const QList<TBenchItem*> before = Surface()->findChildren<TBenchItem*>();
        Choose(command);
        for (TBenchItem* item : Surface()->findChildren<TBenchItem*>()) {
            if (before.contains(item)) continue;
            MoveTo(item, at);
            return item;
        }
        return nullptr;
    }
};

TEST_F(TimerlessPour, StandsStillUntilEndedThenLeavesTheBenchQuiet) {
    for (const TimerlessCase& c : kCases) {
        SCOPED_TRACE(c.name);
        form->CleanSBClick();
        ResetFakes();
        auto* receiver = qobject_cast<TVessel*>(Make(c.receiver, {240, 60}));
        TBenchItem* source = Make(c.source, {20, 20});
        ASSERT_TRUE(receiver && source);
        if (c.fillSource) PourFor(Make("CMWater", {140, 20}), qobject_cast<TVessel*>(source), 40);
        TBalance* balance = nullptr;
        if (c.onBalance) {
            balance = qobject_cast<TBalance*>(Make("CMBalance", {330, 220}));
            RightDragOnto(receiver, balance);
            ASSERT_EQ(receiver->Balance(), balance);
        }
        const Real before = receiver->Contents.Volume();
        // A source filled first came down under the bottle poured into it.
        const QPoint home = source->pos();
        SetTimersAvailable(false);
        Messages().clear();

        RightDragOnto(source, receiver);
        EXPECT_EQ(Messages(), QStringList{"No more Timers"});
        EXPECT_EQ(receiver->Timer, nullptr);
        EXPECT_EQ(receiver->PourPartner(), source);
        EXPECT_EQ(PartnerOf(source), receiver);
        EXPECT_TRUE(TiltOf(source));
        EXPECT_EQ(Sounds().playing, c.sound);

        // Ended by a click on the receiver, or on the balance under it.
        if (balance)
            LeftClick(balance, {10, 10});
        else
            LeftClick(receiver, {30, 60});
        EXPECT_FALSE(TiltOf(source));
        EXPECT_EQ(source->pos(), home);
        EXPECT_EQ(PartnerOf(source), nullptr);
        EXPECT_EQ(receiver->PourPartner(), nullptr);
        EXPECT_EQ(receiver->Contents.Volume(), before);
        EXPECT_EQ(Sounds().playing, QString());
        EXPECT_EQ(Messages().size(), 1);

        // With timers back the next drop pours as usual.
        SetTimersAvailable(true);
        RightDragOnto(source, receiver);
        ASSERT_NE(receiver->Timer, nullptr);
        Ticks(receiver, 4);
        EXPECT_GT(receiver->Contents.Volume(), before);
        LeftClick(receiver, {30, 60});
        EXPECT_EQ(Sounds().playing, QString());
    }
}

}  // namespace
