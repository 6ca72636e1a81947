// SPDX-License-Identifier: GPL-3.0-or-later
// Engaging and letting go: what a drop engages, what a click lets go of, one thing at a time,
// and where each item goes when it is let go.
#include "BenchEntry.h"

#include <algorithm>
#include <iterator>

namespace {

// Where a probe of this role stands in a vessel's list: its place in ProbeRoles.
std::ptrdiff_t RankOf(ItemRole role) {
    // A role missing from ProbeRoles ranks one past the last entry, so it sorts behind the listed
    // ones.
    return std::ranges::find(ProbeRoles, role) - std::begin(ProbeRoles);
}

}  // namespace

// Keeps the vessel's list sorted by rank, since Click takes out the front probe first. The new one
// goes before the first probe of higher rank: with ranks 0 and 2 held, rank 1 lands between them,
// and an equal rank goes behind its equals. This sets the vessel's side only; the caller must set
// the probe's own `vessel`.
void BenchModel::Engage(BenchItemState& vessel, const BenchItemState& probe) {
    const std::ptrdiff_t rank = RankOf(RoleOf(probe.kind));
    const auto later = std::ranges::find_if(vessel.probes, [&](ItemId other) {
        // Find is dereferenced unchecked, so the list may hold only ids of items that are on the
        // bench.
        return RankOf(RoleOf(Find(other)->state.kind)) > rank;
    });
    vessel.probes.insert(later, probe.id);
}

// Drops the vessel's side of the link only; the probe's `vessel` is cleared by ReturnHome. An id
// that is not in the list changes nothing.
void BenchModel::Disengage(BenchItemState& vessel, ItemId probe) {
    std::erase(vessel.probes, probe);
}

void BenchModel::DipMeter(Entry& meter, Entry& vessel) {
    Engage(vessel.state, meter.state);
    Tell(&BenchObserver::DippedIn, meter.state.id, vessel.state.id);
    // Must come before SetMeterReading, which finds the unit through the meter's `vessel`.
    // Observers of DippedIn run before this line, so they see the probe in the vessel's list but
    // not yet the link back.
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

// Links both ways, the stand's `load` and the vessel's `balance`; whatever parts them has to clear
// both. The reading is the whole Mass(), which CheckConsistency wants no lower than
// EmptyVesselMass, so the vessel itself is weighed too.
void BenchModel::StandOnPan(Entry& vessel, Entry& balance) {
    balance.state.load = vessel.state.id;
    Tell(&BenchObserver::StoodOnPan, vessel.state.id, balance.state.id);
    vessel.state.balance = balance.state.id;
    SetBalanceReading(balance.state.id, vessel.vessel->Mass());
}

void BenchModel::StandOnPlate(Entry& vessel, Entry& plate) {
    plate.state.load = vessel.state.id;
    Tell(&BenchObserver::StoodOnPlate, vessel.state.id, plate.state.id);
    vessel.state.plate = plate.state.id;
    Tell(&BenchObserver::DisplayChanged, plate.state.id);
    // Comes last, once plate and vessel name each other.
    UpdateClock();
}

void BenchModel::DipThermometer(Entry& thermometer, Entry& vessel) {
    Engage(vessel.state, thermometer.state);
    Tell(&BenchObserver::DippedIn, thermometer.state.id, vessel.state.id);
    // Set before the reading is taken; otherwise the thermometer would still be read as standing
    // where it was before.
    thermometer.state.vessel = vessel.state.id;
    SetThermometerReading(thermometer.state.id);
}

void BenchModel::SetThermometerReading(ItemId thermometer) {
    BenchItemState& s = State(thermometer);
    const VesselModel* v = Vessel(s.vessel);
    // Out of a vessel it reads the room's air.
    const Real reading = v ? v->Temperature() : RoomTemperature;
    // An unchanged temperature sends no notice, so calling this repeatedly costs observers
    // nothing.
    if (reading == s.celsius) return;
    s.celsius = reading;
    Tell(&BenchObserver::DisplayChanged, thermometer);
}

// The caller supplies the value, while the unit comes from the contents of the vessel the meter
// stands in. Out of a vessel the unit is left alone, which lets ReturnHome blank it beforehand.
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

// Acts on balances and hot plates only; an unknown id or another role is ignored without a notice.
void BenchModel::ToggleSwitch(ItemId item) {
    Entry* entry = Find(item);
    if (!entry) return;
    const ItemRole role = RoleOf(entry->state.kind);
    if (role != ItemRole::Balance && role != ItemRole::HotPlate) return;
    entry->state.power = entry->state.power == Switch::On ? Switch::Off : Switch::On;
    Tell(&BenchObserver::DisplayChanged, item);
    UpdateClock();
}

void BenchModel::SetDial(ItemId plate, int step) {
    Entry* entry = Find(plate);
    if (!entry || RoleOf(entry->state.kind) != ItemRole::HotPlate) return;
    // Clamping comes before the comparison, so turning past an end already reached counts as no
    // change: at PlateDialSteps, a step one higher is cut back to it and returns below.
    step = std::clamp(step, 0, PlateDialSteps);
    if (step == entry->state.dial) return;
    entry->state.dial = step;
    Tell(&BenchObserver::DisplayChanged, plate);
    UpdateClock();
}

// Resets the item's own state and tells observers to put it back. The other end of a link is not
// touched: callers must clear the stand's `load`, the vessel's `balance` or `plate`, or its probe
// list themselves. The id must be on the bench, as Find is dereferenced unchecked.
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
            // Cleared before SetMeterReading, which would otherwise take the unit from the vessel
            // again and undo the None set next.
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
        case ItemRole::HotPlate:
            Tell(&BenchObserver::MovedHome, id);
            s.load = NoItem;
            Tell(&BenchObserver::DisplayChanged, id);
            break;
        case ItemRole::Thermometer:
            Tell(&BenchObserver::MovedHome, id);
            // With no vessel, the reading that follows falls back to RoomTemperature.
            s.vessel = NoItem;
            SetThermometerReading(id);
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

// Takes the load off a balance or plate when the stand itself is clicked. The stand must carry
// something, because `load` is looked up without a check.
void BenchModel::LiftOff(Entry& stand) {
    const ItemId loadId = stand.state.load;
    // Lifting the vessel off abandons a pour into it.
    if (State(loadId).pourPartner) {
        EndPour(loadId);
        Record(loadId);  // as the balance last showed it
    }
    const bool balance = RoleOf(stand.state.kind) == ItemRole::Balance;
    (balance ? State(loadId).balance : State(loadId).plate) = NoItem;
    // Returns the vessel upright with its pour state cleared; its probes stay in its list and go
    // with it.
    ReturnHome(loadId);
    stand.state.load = NoItem;
    if (balance)
        SetBalanceReading(stand.state.id, 0);
    else
        Tell(&BenchObserver::DisplayChanged, stand.state.id);
    Tell(&BenchObserver::MovedHome, stand.state.id);
}

// Foretells, without changing anything, whether Click would detach something while no pour is
// involved. It must follow the same conditions as Click: a vessel with a pour partner gives false
// here, although Click would end that pour and return Detached.
bool BenchModel::ClickLetsGo(ItemId id) const {
    const Entry* entry = Find(id);
    if (!entry) return false;
    const BenchItemState& s = entry->state;
    switch (RoleOf(s.kind)) {
        case ItemRole::Vessel:
            return s.tilt == Tilt::Upright && !s.pourPartner &&
                   (s.balance || s.plate || !s.probes.empty());
        case ItemRole::Balance:
        case ItemRole::HotPlate:
            // Lifting a vessel that receives a pour ends the pour: that click acts at once.
            return s.load && !Find(s.load)->state.pourPartner;
        case ItemRole::Meter:
        case ItemRole::Rod:
        case ItemRole::Thermometer:
        case ItemRole::Bin:
        case ItemRole::Container:
            return false;
    }
    return false;
}

// Lets go of one thing per click, in the order pour, stand, probes. A vessel receiving a pour on a
// balance with a meter in it needs three clicks to come free: the first ends the pour, the second
// leaves the balance, the third takes out the meter. Only the fourth returns Move, on which
// TVessel::MouseDown starts moving it.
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
            } else if (s.probes.empty() && !s.balance && !s.plate) {
                return ClickResult::Move;
            } else if (s.balance || s.plate) {
                // Off the balance or the plate, back to where it was dragged from, carrying its
                // probes.
                Tell(&BenchObserver::MovedHome, id);
                // A reference to the vessel's own link, so that clearing it below works for either
                // stand. The id is copied out first because ReturnHome needs it, and that call
                // clears the stand's `load`.
                ItemId& stand = s.balance ? s.balance : s.plate;
                const ItemId standId = stand;
                ReturnHome(standId);
                stand = NoItem;
            } else {
                // The first probe in the list, in the order of ProbeRoles.
                const ItemId probe = s.probes.front();
                // The probe resets itself first, then leaves the list; both steps are needed, or
                // one side would go on naming the other.
                ReturnHome(probe);
                Disengage(s, probe);
            }
            return ClickResult::Detached;
        case ItemRole::Balance:
        case ItemRole::HotPlate:
            if (!s.load) return ClickResult::Move;
            LiftOff(*entry);
            return ClickResult::Detached;
        case ItemRole::Meter:
        case ItemRole::Rod:
        case ItemRole::Thermometer:
            // A probe standing in a vessel ignores clicks of its own; it comes out through a click
            // on the vessel.
            return s.vessel ? ClickResult::Ignored : ClickResult::Move;
        case ItemRole::Bin:
            return ClickResult::Move;
        case ItemRole::Container:
            return s.tilt == Tilt::Tilted ? ClickResult::Ignored : ClickResult::Move;
    }
    return ClickResult::Ignored;
}
