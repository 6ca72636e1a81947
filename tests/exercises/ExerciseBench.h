// SPDX-License-Identifier: GPL-3.0-or-later
// A bench on which exercises are solved as a pupil solves them: items from the menu, pours by
// right-button drops stopped with a click, the balance switched on by its switch, numbers typed
// into the exercises window, which reads the bench after every step as its timer would.
#pragma once

#include <QLineEdit>
#include <map>

#include "ExerciseChecklist.h"
#include "ExercisesWindow.h"
#include "VesselScenario.h"

// The things a script uses; each is placed on the bench the first time it is named.
enum class Thing { Water, Ethanol, Salt, Sugar, CopperSulfate, Beaker, Beaker2, Cylinder, Balance, Meter, Rod };

struct Action {
    enum class Kind { Pour, PourAll, Drop, SwitchOn, Type } kind;
    Thing source = Thing::Water;
    Thing target = Thing::Beaker;
    int ticks = 0;         // Pour: the ticks before the click that stops it
    int goal = 0;          // Type: the goal the number is for
    const char* text = "";  // Type: what the pupil types
};

inline Action Pour(Thing source, Thing target, int ticks) {
    return {Action::Kind::Pour, source, target, ticks};
}
inline Action PourAll(Thing source, Thing target) {
    return {Action::Kind::PourAll, source, target};
}
// The balance, the meter or the rod taking a vessel (or, for the balance, the vessel onto it).
inline Action Drop(Thing source, Thing target) {
    return {Action::Kind::Drop, source, target};
}
inline Action SwitchOn() {
    return {Action::Kind::SwitchOn, Thing::Balance, Thing::Balance};
}
inline Action Type(int goal, const char* text) {
    return {Action::Kind::Type, Thing::Water, Thing::Water, 0, goal, text};
}

class ExerciseBench : public VesselScenario {
protected:
    void SetUp() override {
        VesselScenario::SetUp();
        window = form->Exercises();
        window->SetClock([this] { return clockMs; });
    }

    // Opens the exercise and reads the bench once; false when it is not in the list.
    bool Open(const QString& id) {
        things_.clear();  // an exercise starts on a bench of its own
        const bool found = window->Choose(id);
        window->Refresh();
        return found;
    }

    void Run(const std::vector<Action>& steps) {
        for (const Action& step : steps) {
            Do(step);
            window->Refresh();
        }
    }

    std::vector<bool> Met() const {
        std::vector<bool> met;
        for (const GoalState& state : window->Check()->Goals()) met.push_back(state.met);
        return met;
    }

    TBenchItem* Get(Thing thing);

    ExercisesWindow* window = nullptr;
    qint64 clockMs = 0;

private:
    void Do(const Action& step);
    TVessel* VesselOf(Thing thing) { return qobject_cast<TVessel*>(Get(thing)); }
    void Tick(TVessel* vessel) {
        vessel->PourTick();
        clockMs += 100;
    }
    std::map<Thing, TBenchItem*> things_;
};
