// SPDX-License-Identifier: GPL-3.0-or-later
// Steps from a beaker or a cylinder. The source's liquid carries its share of ethanol and of
// dissolved solid; undissolved solid stays behind and, in a beaker, follows as a solid pour.
#include "PourSteps.h"

void PourSteps::CarryShares(VesselModel& v, VesselModel& src, Real liquid) {
    const Real srcL = src.LiquidVolume;
    if (src.SolidAdded > 0) {
        const Real undissolved = src.SolidVolume > 0 ? src.SolidVolume : 0;
        const Real d = (src.SolidAdded - undissolved) / srcL * liquid;
        if (src.SolidAdded - undissolved - d > 0) {
            v.SolidAdded += d;
            src.SolidAdded -= d;
        } else {
            v.SolidAdded += src.SolidAdded - undissolved;
            src.SolidAdded = undissolved;
        }
    }
    if (src.EthanolVolume > 0) {
        const Real e = src.EthanolVolume / srcL * liquid;
        if (src.EthanolVolume - e > 0) {
            v.EthanolVolume += e;
            src.EthanolVolume -= e;
        } else {
            v.EthanolVolume += src.EthanolVolume;
            src.EthanolVolume = 0;
        }
    }
}

void PourSteps::TurnToSolid(VesselModel& src) {
    const char* hint;
    switch (src.Matterial.Code) {
        case Code::WaterSalt:
        case Code::EthanolSalt:
            src.Matterial.Code = Code::Salt;
            hint = HintText::Salt;
            break;
        case Code::WaterSugar:
        case Code::EthanolSugar:
            src.Matterial.Code = Code::Sugar;
            hint = HintText::Sugar;
            break;
        default:
            return;
    }
    src.Matterial.Phase = Phase::Solid;
    src.Hint = hint;
    src.host_->HintChanged();
}

void PourSteps::LiquidFromVessel(VesselModel& v, VesselModel& src) {
    const bool receiverFirst = v.Info().fillFromVessel == RoomOrder::ReceiverFirst;
    const Real s = Step::Liquid, cap = v.Capacity();
    const Real V = v.Volume, L = v.LiquidVolume;
    const Real srcV = src.Volume, srcL = src.LiquidVolume, srcS = src.SolidVolume;
    const Real srcM = src.Mass, srcD = src.Density;
    const StepCase step = CaseOfStep(V, cap, s, srcL, true);

    if (step == StepCase::Full) {
        CarryShares(v, src, s);
        v.Mass += srcD * s;
        src.SetMass(srcM - srcD * s);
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
        v.Mass += room * srcD;
        src.SetMass(srcM - room * srcD);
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
    if (src.EthanolVolume > 0) {
        v.EthanolVolume += src.EthanolVolume;
        src.EthanolVolume = 0;
    }
    v.Mass += srcL * srcD;
    src.SetMass(srcM - srcL * srcD);
    v.SetVolume(V + srcL);
    v.SetLiquidVolume(L + srcL);
    src.SetLiquidVolume(0);

    if (srcS <= 0) {
        src.SetVolume(0);
        if (src.SolidAdded > 0) v.SolidAdded += src.SolidAdded;
        src.SolidAdded = 0;
        src.Matterial.Code = Code::Empty;
        src.Matterial.Phase = Phase::None;
        // Nothing is left to measure; water poured in next keeps whatever this reads.
        src.SetConcentration(0);
        EndOfPour(v);
    } else {
        // Undissolved solid stays: its dissolved part has gone with the liquid.
        v.SolidAdded += src.SolidAdded - srcS;
        src.SetVolume(srcS);
        src.SolidAdded = srcS;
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
    const Real rho = SolidDensityOfCode(src.Matterial.Code);
    // The source holds solid only: its solid, total solid and mass follow its Volume.
    const auto leaveInSource = [&](Real volume) {
        src.SetVolume(volume);
        src.SetSolidVolume(volume);
        src.SolidAdded = src.SolidVolume;
        src.SetMass(EmptyVesselMass + src.Volume * rho);
    };
    const auto emptySource = [&] {
        leaveInSource(0);
        src.Matterial.Code = Code::Empty;
        src.Matterial.Phase = Phase::None;
        src.SetConcentration(0);
    };
    Move(v, Step::VesselSolid, src.Volume, true, leaveInSource, SolidInto(v, rho), emptySource);
    v.ApplyConcentrationRule();
}
