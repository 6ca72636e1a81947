// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchConsistency.h"

#include <cmath>

namespace {

// The volume is kept beside its parts rather than summed from them, so the two may drift apart
// by the rounding of the steps' sums, far below anything shown; inequalities hold exactly.
constexpr Real PartsRounding = 1e-9L;

bool PoursOut(PourMode mode) {
    switch (mode) {
        case PourMode::OutSolid:
        case PourMode::OutLiquid:
        case PourMode::OutMixture:
            return true;
        case PourMode::None:
        case PourMode::InSolid:
        case PourMode::InLiquid:
        case PourMode::InMixture:
            return false;
    }
    return false;
}

bool Receives(PourMode mode) {
    return mode == PourMode::InSolid || mode == PourMode::InLiquid || mode == PourMode::InMixture;
}

Inconsistency QuantitiesOf(const VesselModel& v) {
    if (std::fabs(v.Volume() - (v.LiquidVolume() + v.SolidVolume())) > PartsRounding)
        return Inconsistency::PartsDisagree;
    if (v.Volume() > v.Capacity()) return Inconsistency::AboveCapacity;
    for (const SoluteAmount& solid : v.SoluteAmounts())
        if (solid.undissolved > solid.added) return Inconsistency::SolidAboveAdded;
    if (v.EthanolVolume() > v.LiquidVolume()) return Inconsistency::EthanolAboveLiquid;
    if (v.Mass() < EmptyVesselMass) return Inconsistency::MassBelowEmpty;
    if (!v.Info().holdsSolid && v.SolidVolume() != 0) return Inconsistency::SolidInCylinder;
    // The code's solid is among the solids held (a second one may join it); a code without a
    // solid holds none; a code named by its solids holds only solids without a code of their own.
    if (NamedBySolids(v.Matterial().Code)) {
        for (const SoluteAmount& solid : v.SoluteAmounts())
            if (SolidCodeOf(*solid.substance) != ContentCode::Solid)
                return Inconsistency::SolidBesideCode;
        return Inconsistency::None;
    }
    const Substance* named = SoluteOfCode(v.Matterial().Code);
    if (!v.SoluteAmounts().Empty() && (!named || !v.SoluteAmounts().Of(*named)))
        return Inconsistency::SolidBesideCode;
    return Inconsistency::None;
}

// A receiving vessel against what pours into it.
Inconsistency ReceiverAgainst(const BenchModel& bench, const VesselModel& v,
                              const BenchItemState& source) {
    if (!Receives(v.Mode())) return Inconsistency::ReceiverMode;
    if (const VesselModel* from = bench.Vessel(source.id)) {
        if (!PoursOut(from->Mode())) return Inconsistency::SourceMode;
        // What the receiver cannot hold never pours into it.
        if (!v.Info().holdsSolid && from->Mode() == PourMode::OutSolid)
            return Inconsistency::RefusedSource;
        return Inconsistency::None;
    }
    const Substance* held = SubstanceOf(source.kind);
    if (!held) return Inconsistency::RefusedSource;  // nothing else can be poured from
    const bool box = held->container == ContainerShape::Box;
    if (box && !v.Info().holdsSolid) return Inconsistency::RefusedSource;
    // A box brings solid, a bottle liquid; either may make a mixture.
    const PourMode alone = box ? PourMode::InSolid : PourMode::InLiquid;
    if (v.Mode() != alone && v.Mode() != PourMode::InMixture) return Inconsistency::ReceiverMode;
    return Inconsistency::None;
}

Inconsistency VesselRules(const BenchModel& bench, const BenchItemState& item,
                          const VesselModel& v) {
    if (const Inconsistency broken = QuantitiesOf(v); broken != Inconsistency::None) return broken;
    const BenchItemState* partner = bench.Item(item.pourPartner);
    const bool pouringOut = partner && item.tilt == Tilt::Tilted;
    // The other end of a pour has its own say on the source when the receiver is checked.
    if (PoursOut(v.Mode()) != pouringOut) return Inconsistency::SourceMode;
    // A cylinder pours liquid only.
    if (pouringOut && !v.Info().holdsSolid && v.Mode() != PourMode::OutLiquid)
        return Inconsistency::SourceMode;
    if (partner && !pouringOut) return ReceiverAgainst(bench, v, *partner);
    return Inconsistency::None;
}

}  // namespace

BenchInconsistency CheckConsistency(const BenchModel& bench) {
    for (const ItemId id : bench.Items()) {
        const VesselModel* v = bench.Vessel(id);
        if (!v) continue;
        if (const Inconsistency broken = VesselRules(bench, *bench.Item(id), *v);
            broken != Inconsistency::None)
            return {id, broken};
    }
    return {};
}
