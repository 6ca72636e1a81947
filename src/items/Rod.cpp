// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "Instruments.h"
#include "Services.h"
#include "VesselItem.h"

namespace {
struct StirStep {
    int dx, dy;
};

// Runs of equal steps, expanded into one step per tick below.
struct StirRun {
    int count;
    StirStep step;
};

template <std::size_t N, std::size_t R>
constexpr std::array<StirStep, N> Expand(const StirRun (&runs)[R]) {
    std::array<StirStep, N> path{};
    std::size_t i = 0;
    for (const StirRun& run : runs) {
        for (int k = 0; k < run.count; ++k) path[i++] = run.step;
    }
    return path;
}

// 25 px to the left, rising 3 and sinking 2, and back, sinking 2 and rising 1.
constexpr StirRun BeakerRuns[] = {
    {3, {-1, -1}}, {20, {-1, 0}}, {2, {-1, +1}}, {2, {+1, +1}}, {22, {+1, 0}}, {1, {+1, -1}},
};
// 5 px to the left and back.
constexpr StirRun CylinderRuns[] = {
    {1, {-1, -1}}, {3, {-1, 0}}, {1, {-1, +1}}, {1, {+1, +1}}, {3, {+1, 0}}, {1, {+1, -1}},
};

constexpr auto BeakerStirPath = Expand<50>(BeakerRuns);
constexpr auto CylinderStirPath = Expand<10>(CylinderRuns);

template <std::size_t N>
constexpr StirStep Sum(const std::array<StirStep, N>& path) {
    StirStep sum{0, 0};
    for (const StirStep& s : path) {
        sum.dx += s.dx;
        sum.dy += s.dy;
    }
    return sum;
}
// Each swing ends where it began.
static_assert(Sum(BeakerStirPath).dx == 0 && Sum(BeakerStirPath).dy == 0);
static_assert(Sum(CylinderStirPath).dx == 0 && Sum(CylinderStirPath).dy == 0);

template <std::size_t N>
void Advance(TRod& rod, const std::array<StirStep, N>& path) {
    const StirStep& s = path[static_cast<std::size_t>(rod.Step - 1)];
    rod.SetPosition(rod.Left() + s.dx, rod.Top() + s.dy);
    rod.Step = rod.Step >= static_cast<int>(N) ? 1 : rod.Step + 1;
}
}  // namespace

TRod::TRod(QWidget* bench) : TProbe(bench, ItemKind::Rod) {
    LoadImage("ROD7", "Rod image not loaded");
}

void TRod::SetStirring(std::uint8_t value) {
    if (value == Stirring) return;
    Stirring = value;
    if (value == 1) {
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
    switch (vessel->Contents.Kind()) {
        case VesselKind::Beaker:
            Advance(*this, BeakerStirPath);
            break;
        case VesselKind::Cylinder:
            Advance(*this, CylinderStirPath);
            break;
    }
}

void TRod::ShowStirring() {
    if (State().stirring) {
        SetStirring(1);
        return;
    }
    Stirring = 0;
    Step = 1;
    // The timer stays: its ticks do nothing without a vessel, and the next stir reuses it.
}
