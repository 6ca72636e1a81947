// Steps from a beaker or a cylinder. The source's liquid carries its share of ethanol and of
// dissolved solid; undissolved solid stays behind and, in a beaker, follows as a solid pour.
#include "PourSteps.h"

void PourSteps::CarryShares(VesselModel& v, VesselModel& src) {
    const Real srcL = src.LiquidVolume;
    if (src.SolidAdded > 0) {
        const Real undissolved = src.SolidVolume > 0 ? src.SolidVolume : 0;
        const Real d = (src.SolidAdded - undissolved) / srcL * Step::Liquid;
        if (src.SolidAdded - undissolved - d > 0) {
            v.SolidAdded += d;
            src.SolidAdded -= d;
        } else {
            v.SolidAdded += src.SolidAdded - undissolved;
            src.SolidAdded = undissolved;
        }
    }
    if (src.EthanolVolume > 0) {
        const Real e = src.EthanolVolume / srcL * Step::Liquid;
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
    const bool beaker = v.Kind() == VesselKind::Beaker;
    const Real s = Step::Liquid, cap = v.Capacity();
    const Real V = v.Volume, L = v.LiquidVolume;
    const Real srcV = src.Volume, srcL = src.LiquidVolume, srcS = src.SolidVolume;
    const Real srcM = src.Mass, srcD = src.Density;
    // A source with exactly one step of liquid left counts as running out.
    const bool fits = V + s <= cap, lasts = srcL - s > 0;

    if (lasts) {
        // Case C too carries the shares of a full step, though only the room's worth moves.
        CarryShares(v, src);
        if (fits) {
            v.Mass += srcD * s;
            src.SetMass(srcM - srcD * s);
            src.SetLiquidVolume(srcL - s);
            src.SetVolume(srcV - s);
            v.SetVolume(V + s);
            v.SetLiquidVolume(L + s);
        } else {
            const Real room = cap - V;
            v.Mass += room * srcD;
            src.SetMass(srcM - room * srcD);
            if (beaker) {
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
        }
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
    if (fits) v.SetVolume(V + srcL);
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
        if (!fits) v.SetVolume(cap);
        EndOfPour(v);
    } else {
        // Undissolved solid stays: its dissolved part has gone with the liquid. When the vessel
        // was filled, Volume stays as it was and counts the last liquid in LiquidVolume only.
        v.SolidAdded += src.SolidAdded - srcS;
        src.SetVolume(srcS);
        src.SolidAdded = srcS;
        if (!beaker) {
            // A cylinder takes no solid: the pour ends here.
            TurnToSolid(src);
            EndOfPour(v);
        } else if (fits) {
            TurnToSolid(src);
            v.SetPourMode(PourMode::InMixture);
            src.SetPourMode(PourMode::OutSolid);
            v.host_->PlaySound(SolidSound);
        } else {
            v.SetPourMode(PourMode::InMixture);
            src.SetPourMode(PourMode::OutSolid);
            v.host_->PlaySound(SolidSound);
            TurnToSolid(src);
        }
    }
    v.ApplyConcentrationRule();
}

void PourSteps::PourSolidFromBeaker(VesselModel& v, VesselModel& src) {
    const Real rho = SolidDensityOfCode(src.Matterial.Code);
    const Real s = Step::VesselSolid, cap = v.Capacity();
    const Real V = v.Volume, S = v.SolidVolume, srcV = src.Volume;
    const bool fits = V + s <= cap, lasts = srcV - s > 0;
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
    // The solid is set before its mass comes in, so the density lags one step.
    if (fits && lasts) {
        leaveInSource(srcV - s);
        v.SetVolume(V + s);
        v.SetSolidVolume(S + s);
        v.Mass += s * rho;
        v.SolidAdded += s;
    } else if (fits) {
        v.SetVolume(V + srcV);
        v.SetSolidVolume(S + srcV);
        v.Mass += srcV * rho;
        v.SolidAdded += srcV;
        emptySource();
        EndOfPour(v);
    } else if (lasts) {
        const Real room = cap - V;
        leaveInSource(srcV - room);
        v.SetSolidVolume(S + room);
        v.Mass += room * rho;
        v.SolidAdded += room;
        v.SetVolume(cap);
        EndOfPour(v);
    } else {
        v.SetSolidVolume(S + srcV);
        v.Mass += srcV * rho;
        v.SolidAdded += srcV;
        emptySource();
        v.SetVolume(cap);
        EndOfPour(v);
    }
    v.ApplyConcentrationRule();
}
