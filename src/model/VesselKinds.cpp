// SPDX-License-Identifier: GPL-3.0-or-later
#include "VesselKinds.h"

#include "Vessel.h"

namespace {

// The beaker sounds like whatever is being poured in; a mixture like its source.
const char* BeakerSound(PourMode mode, const PourPartnerRef& partner) {
    // For these two modes the mode alone decides, so the partner is not looked at.
    if (mode == PourMode::InSolid) return SolidSound;
    if (mode == PourMode::InLiquid) return LiquidSound;
    // The outgoing modes and None are silent, so between two vessels the beaker's sound comes from
    // the receiving side.
    if (mode != PourMode::InMixture) return nullptr;
    switch (partner.kind) {
        case PourPartnerRef::Kind::Vessel:
            // A mixture from another vessel gives up its liquid first, so it starts with the
            // liquid sound.
            return LiquidSound;
        case PourPartnerRef::Kind::Container:
            if (!partner.container) return nullptr;
            return partner.container->IsSolid() ? SolidSound : LiquidSound;
        case PourPartnerRef::Kind::None:
        case PourPartnerRef::Kind::Other:
            return nullptr;
    }
    return nullptr;
}

// The cylinder sounds only while it takes plain liquid.
const char* CylinderSound(PourMode mode, const PourPartnerRef&) {
    // A mixture is silent here, unlike in the beaker, and the partner plays no part.
    return mode == PourMode::InLiquid ? LiquidSound : nullptr;
}

// Rows must stand in the order of VesselKind's values, because InfoOf uses the kind as an index.
// The table lives as long as the program, so a vessel can keep a reference to its row.
constexpr VesselKindInfo Kinds[] = {
    {
        .kind = VesselKind::Beaker,
        .item = ItemKind::Beaker,
        .capacity = BeakerCapacity,
        .holdsSolid = true,
        .hint = HintRule::AnyQuantity,
        .density = DensityRule::LiquidLessSolid,
        .combination = BeakerCombination,
        .sound = BeakerSound,
        .bottleMass = MassOrder::BeforeLiquid,
        .fillFromVessel = RoomOrder::ReceiverFirst,
        .heatable = true,
    },
    {
        .kind = VesselKind::Cylinder,
        .item = ItemKind::Cylinder,
        .capacity = CylinderCapacity,
        .holdsSolid = false,
        .hint = HintRule::VolumeOnly,
        .density = DensityRule::ByCode,
        .combination = CylinderCombination,
        .sound = CylinderSound,
        .bottleMass = MassOrder::AfterLiquid,
        .fillFromVessel = RoomOrder::SourceFirst,
        .heatable = false,
    },
};
// Read by VesselKind.
static_assert(Kinds[0].kind == VesselKind::Beaker && Kinds[1].kind == VesselKind::Cylinder);

}  // namespace

const VesselKindInfo& InfoOf(VesselKind kind) {
    return Kinds[static_cast<std::size_t>(kind)];
}

const VesselKindInfo* VesselInfoOf(ItemKind kind) {
    // Searched by item, since ItemKind also covers things that are not vessels; those get null,
    // which the caller has to check for.
    for (const VesselKindInfo& info : Kinds)
        if (info.item == kind) return &info;
    return nullptr;
}
