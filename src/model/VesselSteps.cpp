// SPDX-License-Identifier: GPL-3.0-or-later
// Steps from a beaker or a cylinder. The source's liquid carries its share of ethanol and of
// dissolved solid; undissolved solid stays behind and, in a beaker, follows as a solid pour.
#include <algorithm>

#include "PourSteps.h"

void PourSteps::CarryShares(VesselModel& v, VesselModel& src, Real liquid) {
    const Real srcL = src.c_.liquidVolume;
    for (SoluteAmount& solid : src.c_.solutes) {
        if (solid.added <= 0) continue;
        const Real undissolved = solid.undissolved > 0 ? solid.undissolved : 0;
        const Real d = (solid.added - undissolved) / srcL * liquid;
        if (solid.added - undissolved - d > 0) {
            v.AddSolid(*solid.substance, d);
            solid.added -= d;
        } else {
            v.AddSolid(*solid.substance, solid.added - undissolved);
            solid.added = undissolved;
        }
    }
    if (src.c_.ethanolVolume > 0) {
        const Real e = src.c_.ethanolVolume / srcL * liquid;
        if (src.c_.ethanolVolume - e > 0) {
            v.c_.ethanolVolume += e;
            src.c_.ethanolVolume -= e;
        } else {
            v.c_.ethanolVolume += src.c_.ethanolVolume;
            src.c_.ethanolVolume = 0;
        }
    }
}

void PourSteps::TurnToSolid(VesselModel& src) {
    // What lies undissolved names the contents now: the first solid left, by its solid code;
    // with two left, the hint lists both. No liquid is left to name.
    src.c_.solutes.Prune();
    const SoluteAmount* first = src.c_.solutes.Empty() ? nullptr : &src.c_.solutes[0];
    const std::optional<ContentCode> code = first ? SolidCodeOf(*first->substance) : std::nullopt;
    if (!code) return;
    src.c_.matterial.Code = *code;
    src.c_.matterial.Phase = MatterPhase::Solid;
    src.c_.hint = src.c_.solutes.Count() > 1 ? HintOfComposition(0, 0, src.c_.solutes)
                                             : src.HintNow();
    src.host_->HintChanged();
}

namespace {

// What a source vessel weighs once `moved` grams have left it. A cylinder pours ethanol at the
// fixed 0.79 g/ml, though what came into it may weigh a few units in the last place less; the
// glass is never lighter than empty, so neither is the vessel.
Real MassLeft(Real mass, Real moved) {
    return std::max(mass - moved, EmptyVesselMass);
}

}  // namespace

void PourSteps::LiquidFromVessel(VesselModel& v, VesselModel& src) {
    const bool receiverFirst = v.Info().fillFromVessel == RoomOrder::ReceiverFirst;
    const Real s = PerTick::Liquid, cap = v.Capacity();
    const Real V = v.c_.volume, L = v.c_.liquidVolume;
    const Real srcV = src.c_.volume, srcL = src.c_.liquidVolume, srcS = src.SolidVolume();
    const Real srcM = src.c_.mass, srcD = src.c_.density;
    const StepCase step = CaseOfStep(V, cap, s, srcL, true);

    if (step == StepCase::Full) {
        CarryShares(v, src, s);
        v.c_.mass += srcD * s;
        src.SetMass(MassLeft(srcM, srcD * s));
        src.SetLiquidVolume(srcL - s);
        src.SetVolume(srcV - s);
        v.SetVolume(V + s);
        v.SetLiquidVolume(L + s);
        v.ApplyConcentrationRule();
        return;
    }
    if (step == StepCase::Room) {
        // Only the room's worth moves, and with it only its share of ethanol and dissolved solid.
        const Real room = cap - V;
        CarryShares(v, src, room);
        v.c_.mass += room * srcD;
        src.SetMass(MassLeft(srcM, room * srcD));
        if (receiverFirst) {
            v.SetLiquidVolume(L + room);
            src.SetVolume(srcV - room);
            src.SetLiquidVolume(srcL - room);
        } else {
            src.SetVolume(srcV - room);
            src.SetLiquidVolume(srcL - room);
            v.SetLiquidVolume(L + room);
        }
        v.SetVolume(cap);
        EndOfPour(v);
        v.ApplyConcentrationRule();
        return;
    }

    // All of the source's liquid moves.
    if (src.c_.ethanolVolume > 0) {
        v.c_.ethanolVolume += src.c_.ethanolVolume;
        src.c_.ethanolVolume = 0;
    }
    v.c_.mass += srcL * srcD;
    src.SetMass(MassLeft(srcM, srcL * srcD));
    v.SetVolume(V + srcL);
    v.SetLiquidVolume(L + srcL);
    src.SetLiquidVolume(0);

    if (srcS <= 0) {
        src.SetVolume(0);
        for (const SoluteAmount& solid : src.c_.solutes)
            if (solid.added > 0) v.AddSolid(*solid.substance, solid.added);
        src.c_.solutes.Clear();
        src.c_.matterial.Code = ContentCode::Empty;
        src.c_.matterial.Phase = MatterPhase::None;
        // Nothing is left to measure; water poured in next keeps whatever this reads.
        src.SetConcentration(0);
        EndOfPour(v);
    } else {
        // Undissolved solid stays: its dissolved part has gone with the liquid.
        for (const SoluteAmount& solid : src.c_.solutes)
            v.AddSolid(*solid.substance, solid.added - solid.undissolved);
        src.SetVolume(srcS);
        for (SoluteAmount& solid : src.c_.solutes) solid.added = solid.undissolved;
        src.c_.solutes.Prune();
        TurnToSolid(src);
        if (!v.Info().holdsSolid) {
            // The solid cannot follow: the pour ends here.
            EndOfPour(v);
        } else {
            v.SetPourMode(PourMode::InMixture);
            src.SetPourMode(PourMode::OutSolid);
            v.host_->PlaySound(SolidSound);
        }
    }
    v.ApplyConcentrationRule();
}

void PourSteps::SolidFromVessel(VesselModel& v, VesselModel& src) {
    // Once its liquid has gone the source holds solids only. They come out one after the other:
    // this pour takes the first until it is gone, and the source's volume and mass follow what
    // is left. With one solid, as every pour of the seed has, the others count exactly nothing.
    SoluteAmount* first = nullptr;
    for (SoluteAmount& held : src.c_.solutes)
        if (held.undissolved > 0 && !first) first = &held;
    if (!first) return;
    const Substance& solid = *first->substance;
    const Real rho = solid.density;
    const Real others = src.c_.volume - first->undissolved;
    const Real othersMass = src.UndissolvedMass() - first->undissolved * rho;
    const auto leaveInSource = [&](Real volume) {
        src.SetVolume(others + volume);
        src.SetUndissolved(solid, volume);
        src.c_.solutes.Take(solid)->added = volume;
        src.SetMass(EmptyVesselMass + othersMass + volume * rho);
    };
    const auto emptySource = [&] {
        leaveInSource(0);
        src.c_.solutes.Prune();
        if (src.c_.solutes.Empty()) {
            src.c_.matterial.Code = ContentCode::Empty;
            src.c_.matterial.Phase = MatterPhase::None;
        } else {
            TurnToSolid(src);  // the solid left behind names the contents now
        }
        src.SetConcentration(0);
    };
    Move(v, PerTick::VesselSolid, first->undissolved, true, leaveInSource, SolidInto(v, solid),
         emptySource);
    v.ApplyConcentrationRule();
}
