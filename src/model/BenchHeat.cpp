// SPDX-License-Identifier: GPL-3.0-or-later
// The bench clock and what runs on it: the hot plates' own temperature, the contents they heat
// and the contents cooling toward the room.
#include <algorithm>
#include <cmath>

#include "BenchEntry.h"
#include "Heat.h"

namespace {

bool AwayFromRoom(Real celsius) {
    return celsius != RoomTemperature;
}

// The temperature the plate's heater holds it at, °C.
Real DialCelsius(const BenchItemState& plate) {
    if (plate.power == Switch::Off) return RoomTemperature;
    return RoomTemperature + (Plate::MaxCelsius - RoomTemperature) * plate.dial / PlateDialSteps;
}

// The plate after `seconds`: it nears its dial's temperature exponentially.
Real PlateAfter(const BenchItemState& plate, Real seconds) {
    const Real target = DialCelsius(plate);
    const Real next = target + (plate.celsius - target) * std::exp(-seconds / Plate::TimeConstant);
    return std::fabs(next - target) < SettledWithin ? target : next;
}

}  // namespace

bool BenchModel::PlateHot(ItemId plate) const {
    const Entry* entry = Find(plate);
    return entry && RoleOf(entry->state.kind) == ItemRole::HotPlate &&
           entry->state.celsius > Plate::HotCelsius;
}

std::optional<Real> BenchModel::ThermometerReading(ItemId thermometer) const {
    const Entry* entry = Find(thermometer);
    if (!entry || RoleOf(entry->state.kind) != ItemRole::Thermometer || !entry->state.vessel)
        return std::nullopt;
    return entry->state.celsius;
}

void BenchModel::SetTimeScale(int scale) {
    timeScale_ = scale == 10 ? 10 : 1;
}

bool BenchModel::ClockNeeded() const {
    for (const auto& [id, entry] : items_) {
        const BenchItemState& s = entry->state;
        if (entry->vessel && AwayFromRoom(entry->vessel->Temperature())) return true;
        if (RoleOf(s.kind) != ItemRole::HotPlate) continue;
        if (DialCelsius(s) != s.celsius) return true;
        // A plate warmer than the vessel on it heats it.
        if (const VesselModel* load = Vessel(s.load); load && s.celsius > load->Temperature())
            return true;
    }
    return false;
}

void BenchModel::UpdateClock() {
    const bool needed = ClockNeeded();
    if (needed == clockRunning_) return;
    clockRunning_ = needed;
    if (!effects_) return;
    if (needed)
        effects_->StartClock();
    else
        effects_->StopClock();
}

void BenchModel::Advance(Real benchSeconds) {
    while (benchSeconds > 0) {
        const Real step = std::min(benchSeconds, LongestHeatStep);
        benchSeconds -= step;
        for (auto& [id, entry] : items_) {
            BenchItemState& s = entry->state;
            if (RoleOf(s.kind) != ItemRole::HotPlate) continue;
            const bool wasHot = PlateHot(id);
            s.celsius = PlateAfter(s, step);
            if (PlateHot(id) != wasHot) Tell(&BenchObserver::DisplayChanged, id);
        }
    }
    UpdateClock();
}
