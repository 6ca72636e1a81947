// SPDX-License-Identifier: GPL-3.0-or-later
// The rules between items: what a drop does, what may be picked up, what the bin takes.
#include "BenchEntry.h"

// Decides what dropping one item on another does, and carries it out. Drop first asks MayDrag
// whether the source is free to move, then Decide picks an action from the target's role, and a
// switch hands it to the method that changes the bench. The deciding methods are const, so asking
// about a drop alters nothing. They share the engagement fields of each item's state (pourPartner,
// balance, plate, vessel, load), and a set field generally blocks a second engagement.
bool BenchModel::MayPourFrom(const Entry& source, const Entry& target) const {
    const BenchItemState& s = source.state;
    const VesselModel& receiver = *target.vessel;
    if (source.container) {
        // A container is matched by its kind alone; a vessel source, below, also passes its
        // content code and solid.
        return !s.pourPartner && source.container->Amount() > 0 &&
               receiver.AcceptsPourFrom(s.kind);
    }
    // A vessel with a meter or a thermometer in it cannot be poured from.
    return !s.pourPartner && source.vessel->Volume() > 0 &&
           !ProbeIn(s.id, ItemRole::Meter) && !ProbeIn(s.id, ItemRole::Thermometer) &&
           receiver.AcceptsPourFrom(s.kind, source.vessel->Matterial().Code,
                                    source.vessel->CodeSolid());
}

// The checks on the target come first and hold for each kind of source; then the source's role
// picks the action. A probe must not already stand in a vessel, and the target must not hold
// another of the same role, though a rod and a meter may share one.
DropAction BenchModel::DecideForVessel(const Entry& source, const Entry& target) const {
    const VesselModel& v = *target.vessel;
    // A vessel already in a pour, on either side of it, takes nothing until that pour ends.
    if (target.state.pourPartner) return DropAction::Refuse;
    // A full vessel takes nothing, not even the meter or the rod.
    if (v.Volume() >= v.Capacity()) return DropAction::Refuse;
    const BenchItemState& s = source.state;
    switch (RoleOf(s.kind)) {
        case ItemRole::Meter:
            // The meter needs liquid, while the rod and thermometer need only some contents: with
            // a volume of 10 and a liquid volume of 0, the meter is refused and the other two go
            // in.
            return !s.vessel && !ProbeIn(target.state.id, ItemRole::Meter) &&
                           v.LiquidVolume() > 0 ? DropAction::DipMeter
                                                                          : DropAction::Refuse;
        case ItemRole::Rod:
            return !s.vessel && !ProbeIn(target.state.id, ItemRole::Rod) && v.Volume() > 0 ? DropAction::Stir
                                                                  : DropAction::Refuse;
        case ItemRole::Thermometer:
            return !s.vessel && !ProbeIn(target.state.id, ItemRole::Thermometer) && v.Volume() > 0
                       ? DropAction::DipThermometer
                       : DropAction::Refuse;
        case ItemRole::Vessel:
        case ItemRole::Container:
        case ItemRole::Balance:
        case ItemRole::HotPlate:
        case ItemRole::Bin:
            break;
    }
    // Balances, hot plates and bins end here. MayPourFrom relies on this, since it reads
    // source.vessel whenever there is no container.
    if (!source.vessel && !source.container) return DropAction::Refuse;
    return MayPourFrom(source, target) ? DropAction::Pour : DropAction::Refuse;
}

// Looks only at whether the pair fits together. Whether the source can be picked up at all is left
// to MayDrag, which Drop calls first.
DropAction BenchModel::Decide(ItemId sourceId, ItemId targetId) const {
    const Entry* source = Find(sourceId);
    const Entry* target = Find(targetId);
    // Comparing the entries also refuses an item dropped on itself, so a vessel never pours into
    // itself.
    if (!source || !target || source == target) return DropAction::Refuse;
    switch (RoleOf(target->state.kind)) {
        case ItemRole::Vessel:
            return DecideForVessel(*source, *target);
        case ItemRole::Balance:
            // The pan holds one vessel at a time, and a vessel still on a hot plate must leave it
            // first.
            return !target->state.load && source->vessel && !source->state.pourPartner &&
                           !source->state.plate
                       ? DropAction::StandOnPan
                       : DropAction::Refuse;
        // Mirrors the balance case: one load, and not a vessel that is still on a balance.
        case ItemRole::HotPlate:
            // Only what may go on a flame: the beaker, never the graduated cylinder.
            return !target->state.load && source->vessel && source->vessel->Info().heatable &&
                           !source->state.pourPartner && !source->state.balance
                       ? DropAction::StandOnPlate
                       : DropAction::Refuse;
        case ItemRole::Bin:
            return MayThrowAway(sourceId) ? DropAction::ThrowAway : DropAction::Refuse;
        case ItemRole::Container:
        case ItemRole::Meter:
        case ItemRole::Rod:
        case ItemRole::Thermometer:
            return DropAction::Refuse;  // bottles, boxes and the probes take nothing
    }
    return DropAction::Refuse;
}

// An item can be dragged only when nothing holds it. An unknown id gives false.
bool BenchModel::MayDrag(ItemId id) const {
    const Entry* entry = Find(id);
    if (!entry) return false;
    const BenchItemState& s = entry->state;
    switch (RoleOf(s.kind)) {
        case ItemRole::Vessel:
            // A vessel must be upright and free of any pour, balance or plate, so moving it can't
            // leave another item pointing at a place it has left.
            return s.tilt == Tilt::Upright && !s.pourPartner && !s.balance && !s.plate;
        case ItemRole::Balance:
        case ItemRole::HotPlate:
            // While something stands on it, a balance or hot plate stays put.
            return !s.load;
        case ItemRole::Meter:
        case ItemRole::Rod:
        case ItemRole::Thermometer:
            return !s.vessel;
        case ItemRole::Bin:
            return false;
        case ItemRole::Container:
            return s.tilt == Tilt::Upright;
    }
    return false;
}

// Looser than MayDrag in places: a vessel on a balance passes here, and it is MayDrag, run earlier
// in Drop, that stops it. A caller that skips Drop doesn't get that check.
bool BenchModel::MayThrowAway(ItemId id) const {
    const Entry* entry = Find(id);
    if (!entry) return false;
    const BenchItemState& s = entry->state;
    switch (RoleOf(s.kind)) {
        case ItemRole::Bin:
            return false;
        case ItemRole::Meter:
        case ItemRole::Thermometer:
            return !s.vessel;
        case ItemRole::Rod:
        case ItemRole::Balance:
        case ItemRole::HotPlate:
            return true;  // neither can be picked up while engaged, so the bin never sees it
        case ItemRole::Vessel:
        case ItemRole::Container:
            return !s.pourPartner;
    }
    return false;
}

DropAction BenchModel::Drop(ItemId sourceId, ItemId targetId) {
    if (!MayDrag(sourceId)) return DropAction::Refuse;
    const DropAction action = Decide(sourceId, targetId);
    // Looked up again because Decide returns only the action. Any action but Refuse means Decide
    // found both entries, so the dereferences below hold.
    Entry* source = Find(sourceId);
    Entry* target = Find(targetId);
    switch (action) {
        case DropAction::Pour:
            StartPour(*source, *target);
            break;
        case DropAction::StandOnPan:
            StandOnPan(*source, *target);
            break;
        case DropAction::StandOnPlate:
            StandOnPlate(*source, *target);
            break;
        case DropAction::DipThermometer:
            DipThermometer(*source, *target);
            break;
        case DropAction::DipMeter:
            DipMeter(*source, *target);
            break;
        case DropAction::Stir:
            Stir(*source, *target);
            break;
        case DropAction::ThrowAway:
            // Remove goes by id, and source isn't used after it.
            Remove(sourceId);
            break;
        case DropAction::Refuse:
            break;
    }
    return action;
}
