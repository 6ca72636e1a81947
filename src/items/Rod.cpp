// SPDX-License-Identifier: GPL-3.0-or-later
#include "Instruments.h"
#include "Services.h"
#include "VesselItem.h"

namespace {
void Advance(TRod& rod, StirPath path) {
    if (path.empty()) return;
    // Step counts from 1 and must not exceed the path's length. With 4 steps, Step 4 uses path[3]
    // and then returns to 1.
    const StirStep& s = path[static_cast<std::size_t>(rod.Step - 1)];
    rod.SetPosition(rod.Left() + s.dx, rod.Top() + s.dy);
    rod.Step = rod.Step >= static_cast<int>(path.size()) ? 1 : rod.Step + 1;
}
}  // namespace

TRod::TRod(QWidget* bench) : TProbe(bench, ItemKind::Rod) {
    LoadImage("ROD7", "Rod image not loaded");
}

void TRod::SetStirring(bool value) {
    if (value == Stirring) return;
    Stirring = value;
    if (value == 1) {
        // A timer kept by ShowStirring is still ticking; a second one would move the rod twice per
        // interval.
        if (Timer) return;
        Timer = CreateTimer(this, 50, [this] { StirTick(); });
        if (!Timer) ShowMessage("No more Timers");
    } else if (value == 0) {
        delete Timer;
        Timer = nullptr;
    }
}

void TRod::StirTick() {
    const TVessel* vessel = Vessel();
    if (!vessel) return;
    Advance(*this, vessel->Description().stirPath);
}

void TRod::ShowStirring() {
    if (State().stirring) {
        SetStirring(true);
        return;
    }
    // Set directly, since SetStirring(false) would delete the timer. Step 1 makes the next stir
    // begin at the path's start.
    Stirring = false;
    Step = 1;
    // The timer stays: its ticks do nothing without a vessel, and the next stir reuses it.
}
