// SPDX-License-Identifier: GPL-3.0-or-later
// Engaging and letting go: what a drop engages, what a click lets go of, one thing at a time,
// and where each item goes when it is let go.
#include "BenchEntry.h"

#include <iterator>

namespace {

// Where a probe of this role stands in a vessel's list: its place in ProbeRoles.
std::ptrdiff_t RankOf(ItemRole role) {
    return std::ranges::find(ProbeRoles, role) - std::begin(ProbeRoles);
}

}  // namespace

void BenchModel::Engage(BenchItemState& vessel, const BenchItemState& probe) {
    const std::ptrdiff_t rank = RankOf(RoleOf(probe.kind));
    const auto later = std::ranges::find_if(vessel.probes, [&](ItemId other) {
        return RankOf(RoleOf(Find(other)->state.kind)) > rank;
    });
    vessel.probes.insert(later, probe.id);
}

void BenchModel::Disengage(BenchItemState& vessel, ItemId probe) {
    std::erase(vessel.probes, probe);
}

void BenchModel::DipMeter(Entry& meter, Entry& vessel) {
    Engage(vessel.state, meter.state);
    Tell(&BenchObserver::DippedIn, meter.state.id, vessel.state.id);
    meter.state.vessel = vessel.state.id;
    SetMeterReading(meter.state.id, vessel.vessel->Concentration());
}

void BenchModel::Stir(Entry& rod, Entry& vessel) {
    Engage(vessel.state, rod.state);
    rod.state.vessel = vessel.state.id;
    Tell(&BenchObserver::DippedIn, rod.state.id, vessel.state.id);
    rod.state.stirring = true;
    Tell(&BenchObserver::StirringChanged, rod.state.id);
}

void BenchModel::StandOnPan(Entry& vessel, Entry& balance) {
    balance.state.load = vessel.state.id;
    Tell(&BenchObserver::StoodOnPan, vessel.state.id, balance.state.id);
    vessel.state.balance = balance.state.id;
    SetBalanceReading(balance.state.id, vessel.vessel->Mass());
}

void BenchModel::SetMeterReading(ItemId meter, Real value) {
    BenchItemState& s = State(meter);
    s.reading = value;
    // Contents the meter has no unit for leave the last one shown.
    if (const VesselModel* v = Vessel(s.vessel)) {
        const ConcentrationUnit unit = UnitOfCode(v->Matterial().Code);
        if (unit != ConcentrationUnit::None) s.unit = unit;
    }
    Tell(&BenchObserver::DisplayChanged, meter);
}

void BenchModel::SetBalanceReading(ItemId balance, Real value) {
    State(balance).reading = value;
    Tell(&BenchObserver::DisplayChanged, balance);
}

void BenchModel::ToggleSwitch(ItemId balance) {
    Entry* entry = Find(balance);
    if (!entry || entry->state.kind != ItemKind::Balance) return;
    entry->state.power = entry->state.power == Switch::On ? Switch::Off : Switch::On;
    Tell(&BenchObserver::DisplayChanged, balance);
}

void BenchModel::ReturnHome(ItemId id) {
    Entry& entry = *Find(id);
    BenchItemState& s = entry.state;
    switch (RoleOf(s.kind)) {
        case ItemRole::Vessel:
            s.tilt = Tilt::Upright;
            Tell(&BenchObserver::TiltChanged, id);
            entry.vessel->ClearPourMode();
            Tell(&BenchObserver::MovedHome, id);
            if (effects_) effects_->StopSound();
            s.pourPartner = NoItem;
            break;
        case ItemRole::Meter:
            Tell(&BenchObserver::MovedHome, id);
            s.vessel = NoItem;
            s.unit = ConcentrationUnit::None;
            SetMeterReading(id, 0);
            break;
        case ItemRole::Rod:
            Tell(&BenchObserver::MovedHome, id);
            s.vessel = NoItem;
            s.stirring = false;
            Tell(&BenchObserver::StirringChanged, id);
            break;
        case ItemRole::Balance:
            Tell(&BenchObserver::MovedHome, id);
            s.load = NoItem;
            SetBalanceReading(id, 0);
            break;
        case ItemRole::Bin:
            break;
        case ItemRole::Container:
            s.tilt = Tilt::Upright;
            Tell(&BenchObserver::TiltChanged, id);
            Tell(&BenchObserver::MovedHome, id);
            s.pourPartner = NoItem;
            break;
    }
}

void BenchModel::LiftOff(Entry& balance) {
    const ItemId loadId = balance.state.load;
    // Lifting the vessel off abandons a pour into it.
    if (State(loadId).pourPartner) {
        EndPour(loadId);
        Record(loadId);  // as the balance last showed it
    }
    State(loadId).balance = NoItem;
    ReturnHome(loadId);
    SetBalanceReading(balance.state.id, 0);
    balance.state.load = NoItem;
    Tell(&BenchObserver::MovedHome, balance.state.id);
}

bool BenchModel::ClickLetsGo(ItemId id) const {
    const Entry* entry = Find(id);
    if (!entry) return false;
    const BenchItemState& s = entry->state;
    switch (RoleOf(s.kind)) {
        case ItemRole::Vessel:
            return s.tilt == Tilt::Upright && !s.pourPartner && (s.balance || !s.probes.empty());
        case ItemRole::Balance:
            // Lifting a vessel that receives a pour ends the pour: that click acts at once.
            return s.load && !Find(s.load)->state.pourPartner;
        case ItemRole::Meter:
        case ItemRole::Rod:
        case ItemRole::Bin:
        case ItemRole::Container:
            return false;
    }
    return false;
}

ClickResult BenchModel::Click(ItemId id) {
    Entry* entry = Find(id);
    if (!entry) return ClickResult::Ignored;
    BenchItemState& s = entry->state;
    switch (RoleOf(s.kind)) {
        case ItemRole::Vessel:
            if (s.tilt == Tilt::Tilted) return ClickResult::Ignored;  // pouring out
            if (s.pourPartner) {
                EndPour(id);  // where it is
                Record(id);   // what the pour made, for the notebook
            } else if (s.probes.empty() && !s.balance) {
                return ClickResult::Move;
            } else if (s.balance) {
                // Off the balance, back to where it was dragged from, carrying meter and rod.
                Tell(&BenchObserver::MovedHome, id);
                const ItemId balance = s.balance;
                ReturnHome(balance);
                s.balance = NoItem;
            } else {
                // The first probe in the list: the meter before the rod.
                const ItemId probe = s.probes.front();
                ReturnHome(probe);
                Disengage(s, probe);
            }
            return ClickResult::Detached;
        case ItemRole::Balance:
            if (!s.load) return ClickResult::Move;
            LiftOff(*entry);
            return ClickResult::Detached;
        case ItemRole::Meter:
        case ItemRole::Rod:
            return s.vessel ? ClickResult::Ignored : ClickResult::Move;
        case ItemRole::Bin:
            return ClickResult::Move;
        case ItemRole::Container:
            return s.tilt == Tilt::Tilted ? ClickResult::Ignored : ClickResult::Move;
    }
    return ClickResult::Ignored;
}
