// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseBench.h"

#include <QTest>

namespace {

// Turns a script's steps into the gestures a pupil would make on the bench. Do() takes one step
// and asks Get() for the items it names; Get() places an item from the menu at its fixed spot on
// first use and remembers it in things_ for later steps. Pours are moved on tick by tick, which
// also advances the clock the exercises window reads. The ASSERT checks leave only Do(), so after
// a failed step the caller goes on to the next.
struct Placement {
    Thing thing;
    const char* command;
    QPoint at;
};
// Where each thing stands: apart from the others, so every drop lands on its target.
constexpr Placement Placements[] = {
    {Thing::Water, "CMWater", {5, 5}},          {Thing::Ethanol, "CMAlcohol", {92, 5}},
    {Thing::Salt, "CMSalt", {180, 5}},          {Thing::Sugar, "CMSugar", {180, 70}},
    {Thing::CopperSulfate, "CMCopperSulfateBox", {180, 135}},
    {Thing::Meter, "CMPycnometer", {265, 5}},   {Thing::Rod, "CMRod", {305, 5}},
    {Thing::Beaker, "CMGlass250ml", {5, 200}},  {Thing::Beaker2, "CMGlass250ml", {100, 200}},
    {Thing::Cylinder, "CMCylinder", {460, 110}}, {Thing::Balance, "CMBalance", {320, 240}},
};

}  // namespace

TBenchItem* ExerciseBench::Get(Thing thing) {
    if (auto found = things_.find(thing); found != things_.end()) return found->second;
    for (const Placement& p : Placements) {
        if (p.thing != thing) continue;
        // The menu command hands back no pointer, so the new item is found as the one child that
        // was not there before.
        const QList<TBenchItem*> before = Surface()->findChildren<TBenchItem*>();
        Choose(p.command);
        for (TBenchItem* item : Surface()->findChildren<TBenchItem*>())
            if (!before.contains(item)) things_[thing] = item;
        // at() throws if the command placed nothing, which stops the script here and not at a
        // later null item.
        MoveTo(things_.at(thing), p.at);
        return things_.at(thing);
    }
    // Reached only by a Thing without a row in Placements; a new enum value needs a row there too.
    return nullptr;
}

void ExerciseBench::Do(const Action& step) {
    switch (step.kind) {
        case Action::Kind::Pour: {
            TVessel* target = VesselOf(step.target);
            RightDragOnto(Get(step.source), target);
            ASSERT_TRUE(target->PourPartner()) << "the pour did not start";
            // The partner is checked after each tick, so the source must outlast the count and the
            // target must have room for it.
            for (int i = 0; i < step.ticks; ++i) {
                Tick(target);
                ASSERT_TRUE(target->PourPartner()) << "the pour ended by itself at tick " << i + 1;
                // The window reads the bench now and then while the pour runs, as its timer does.
                if (i % 50 == 0) window->Refresh();
            }
            // Low on the vessel, below the source tilted over its rim.
            LeftClick(target, QPoint(target->width() / 2, target->height() - 12));
            ASSERT_FALSE(target->PourPartner());
            break;
        }
        case Action::Kind::PourAll: {
            TVessel* target = VesselOf(step.target);
            RightDragOnto(Get(step.source), target);
            // The loop below has no count of its own: it runs until the pour ends by itself, and
            // the step's ticks are ignored.
            ASSERT_TRUE(target->PourPartner()) << "the pour did not start";
            while (target->PourPartner()) Tick(target);
            break;
        }
        case Action::Kind::Drop:
            RightDragOnto(Get(step.source), Get(step.target));
            break;
        case Action::Kind::SwitchOn: {
            auto* balance = static_cast<TBalance*>(Get(Thing::Balance));
            // The click toggles, so a balance already on is left alone; a script may ask for it
            // twice.
            if (!balance->SwitchedOn()) LeftClick(balance, TBalance::SwitchArea.center());
            ASSERT_TRUE(balance->SwitchedOn());
            break;
        }
        case Action::Kind::Type: {
            // Goals count from 0 here, and the goal must be one that asks for a number.
            QLineEdit* answer = window->Checklist->Rows().at(step.goal).answer;
            ASSERT_NE(answer, nullptr);
            answer->clear();
            QTest::keyClicks(answer, QString::fromUtf8(step.text));
            QTest::keyClick(answer, Qt::Key_Return);  // checked on request
            break;
        }
    }
}
