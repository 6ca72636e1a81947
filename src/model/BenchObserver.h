// SPDX-License-Identifier: GPL-3.0-or-later
// How the bench model talks back. Observers (the item widgets, later a screen reader) learn what
// changed and redraw; the one effects sink runs the pour timers and the sound channel, which
// exist once whatever is watching.
#pragma once

#include "BenchTypes.h"

class BenchObserver {
public:
    virtual ~BenchObserver() = default;
    virtual void ItemAdded(ItemId) {}
    // The item left the bench (thrown away or removed); its view goes.
    virtual void ItemRemoved(ItemId) {}
    // Every item left at once.
    virtual void BenchCleared() {}
    // A vessel's or a container's contents changed: compose them again.
    virtual void ContentsChanged(ItemId) {}
    // A vessel's dissolving step: redraw the mixture.
    virtual void MixtureChanged(ItemId) {}
    virtual void HintChanged(ItemId) {}
    virtual void TiltChanged(ItemId) {}
    // A balance's, a meter's or a thermometer's reading, unit or switch changed; a hot plate's
    // switch, dial or lamp.
    virtual void DisplayChanged(ItemId) {}
    virtual void StirringChanged(ItemId) {}
    // Placement: the view knows the pictures' sizes, so it computes where exactly.
    virtual void PlacedOnRim(ItemId /*source*/, ItemId /*receiver*/) {}
    virtual void StoodOnPan(ItemId /*vessel*/, ItemId /*balance*/) {}
    virtual void StoodOnPlate(ItemId /*vessel*/, ItemId /*plate*/) {}
    virtual void DippedIn(ItemId /*probe*/, ItemId /*vessel*/) {}
    // A vessel's contents warmed or cooled (the tooltip, bubbles, crystals).
    virtual void TemperatureChanged(ItemId /*vessel*/) {}
    // Back to where its last move ended; a vessel carries its meter and rod along.
    virtual void MovedHome(ItemId) {}
    // Rows were added to the notebook, a note changed, or the notebook was emptied or replaced.
    virtual void NotebookChanged() {}
};

class BenchEffects {
public:
    virtual ~BenchEffects() = default;
    // Starts the receiving vessel's pour timer; false when no timer can be had (the pour then
    // stands still until the user ends it).
    virtual bool StartPourTimer(ItemId receiver) = 0;
    virtual void StopPourTimer(ItemId receiver) = 0;
    // Plays the wave file looped on the one channel, replacing what plays.
    virtual void PlaySound(const char* file) = 0;
    virtual void StopSound() = 0;
    // The one bench-clock timer, whose ticks call BenchModel::Advance: started when
    // ClockNeeded() turns true and stopped when it turns false.
    virtual void StartClock() {}
    virtual void StopClock() {}
};
