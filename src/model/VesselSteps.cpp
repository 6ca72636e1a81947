// SPDX-License-Identifier: GPL-3.0-or-later
// Steps from a beaker or a cylinder. The source's liquid carries its share of ethanol and of
// dissolved solid; undissolved solid stays behind and, in a beaker, follows as a solid pour.
#include "PourSteps.h"

void PourSteps::CarryShares(VesselModel& v, VesselModel& src, Real liquid) {
    const Real srcL = src.liquidVolume_;
    if (src.solidAdded_ > 0) {
        const Real undissolved = src.solidVolume_ > 0 ? src.solidVolume_ : 0;
        const Real d = (src.solidAdded_ - undissolved) / srcL * liquid;
        if (src.solidAdded_ - undissolved - d > 0) {
            v.solidAdded_ += d;
            src.solidAdded_ -= d;
        } else {
            v.solidAdded_ += src.solidAdded_ - undissolved;
            src.solidAdded_ = undissolved;
        }
    }
    if (src.ethanolVolume_ > 0) {
        const Real e = src.ethanolVolume_ / srcL * liquid;
        if (src.ethanolVolume_ - e > 0) {
            v.ethanolVolume_ += e;
            src.ethanolVolume_ -= e;
        } else {
            v.ethanolVolume_ += src.ethanolVolume_;
            src.ethanolVolume_ = 0;
        }
    }
}

void PourSteps::TurnToSolid(VesselModel& src) {
    const char* hint;
    switch (src.matterial_.Code) {
        case Code::WaterSalt:
        case Code::EthanolSalt:
            src.matterial_.Code = Code::Salt;
            hint = HintText::Salt;
            break;
        case Code::WaterSugar:
        case Code::EthanolSugar:
            src.matterial_.Code = Code::Sugar;
            hint = HintText::Sugar;
            break;
        default:
            return;
    }
    src.matterial_.Phase = MatterPhase::Solid;
    src.hint_ = hint;
    src.host_->HintChanged();
}

void PourSteps::LiquidFromVessel(VesselModel& v, VesselModel& src) {
    const bool receiverFirst = v.Info().fillFromVessel == RoomOrder::ReceiverFirst;
    const Real s = Step::Liquid, cap = v.Capacity();
    const Real V = v.volume_, L = v.liquidVolume_;
    const Real srcV = src.volume_, srcL = src.liquidVolume_, srcS = src.solidVolume_;
    const Real srcM = src.mass_, srcD = src.density_;
    const StepCase step = CaseOfStep(V, cap, s, srcL, true);

    if (step == StepCase::Full) {
        CarryShares(v, src, s);
        v.mass_ += srcD * s;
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
        v.mass_ += room * srcD;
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
    if (src.ethanolVolume_ > 0) {
        v.ethanolVolume_ += src.ethanolVolume_;
        src.ethanolVolume_ = 0;
    }
    v.mass_ += srcL * srcD;
    src.SetMass(srcM - srcL * srcD);
    v.SetVolume(V + srcL);
    v.SetLiquidVolume(L + srcL);
    src.SetLiquidVolume(0);

    if (srcS <= 0) {
        src.SetVolume(0);
        if (src.solidAdded_ > 0) v.solidAdded_ += src.solidAdded_;
        src.solidAdded_ = 0;
        src.matterial_.Code = Code::Empty;
        src.matterial_.Phase = MatterPhase::None;
        // Nothing is left to measure; water poured in next keeps whatever this reads.
        src.SetConcentration(0);
        EndOfPour(v);
    } else {
        // Undissolved solid stays: its dissolved part has gone with the liquid.
        v.solidAdded_ += src.solidAdded_ - srcS;
        src.SetVolume(srcS);
        src.solidAdded_ = srcS;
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
    const Real rho = SolidDensityOfCode(src.matterial_.Code);
    // The source holds solid only: its solid, total solid and mass follow its Volume.
    const auto leaveInSource = [&](Real volume) {
        src.SetVolume(volume);
        src.SetSolidVolume(volume);
        src.solidAdded_ = src.solidVolume_;
        src.SetMass(EmptyVesselMass + src.volume_ * rho);
    };
    const auto emptySource = [&] {
        leaveInSource(0);
        src.matterial_.Code = Code::Empty;
        src.matterial_.Phase = MatterPhase::None;
        src.SetConcentration(0);
    };
    Move(v, Step::VesselSolid, src.volume_, true, leaveInSource, SolidInto(v, rho), emptySource);
    v.ApplyConcentrationRule();
}
