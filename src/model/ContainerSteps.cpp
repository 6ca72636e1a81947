// SPDX-License-Identifier: GPL-3.0-or-later
// Steps from a bottle or a box: a full step, the container's rest when it runs out, or the room
// left when the vessel fills (see StepCase).
#include "PourSteps.h"

namespace {

bool IsEthanolMixture(std::uint8_t code) {
    return code == Code::Ethanol || code == Code::EthanolSalt || code == Code::WaterEthanol ||
           code == Code::EthanolSugar;
}

void ApplyBottleRule(VesselModel& v, bool ethanol) {
    if (!ethanol)
        v.ApplyConcentrationRule();
    else if (IsEthanolMixture(v.Matterial.Code))
        v.SetConcentration(v.EthanolRule());
}

}  // namespace

void PourSteps::PourFromWaterBottle(VesselModel& v, ContainerModel& bottle) {
    if (v.Kind() == VesselKind::Beaker)
        BeakerFromBottle(v, bottle, false);
    else
        CylinderFromBottle(v, bottle, false);
}

void PourSteps::PourFromEthanolBottle(VesselModel& v, ContainerModel& bottle) {
    if (v.Kind() == VesselKind::Beaker)
        BeakerFromBottle(v, bottle, true);
    else
        CylinderFromBottle(v, bottle, true);
}

void PourSteps::BeakerFromBottle(VesselModel& v, ContainerModel& bottle, bool ethanol) {
    const Real rho = ethanol ? Density::Ethanol : Density::Water;
    const Real s = Step::Liquid, cap = v.Capacity();
    const Real V = v.Volume, S = bottle.Amount, L = v.LiquidVolume;
    const auto addEthanol = [&](Real ml) {
        if (ethanol) v.EthanolVolume += ml;
    };
    switch (CaseOfStep(V, cap, s, S, false)) {
        case StepCase::Full:
            bottle.SetAmount(S - s);
            v.SetVolume(V + s);
            v.Mass += s * rho;
            v.SetLiquidVolume(L + s);
            addEthanol(s);
            break;
        case StepCase::Rest:
            v.SetVolume(V + S);
            v.Mass += S * rho;
            v.SetLiquidVolume(L + S);
            addEthanol(S);
            bottle.SetAmount(0);
            EndOfPour(v);
            break;
        case StepCase::Room: {
            const Real room = cap - V;
            bottle.SetAmount(S - room);
            v.Mass += room * rho;
            v.SetLiquidVolume(L + room);
            addEthanol(room);
            v.SetVolume(cap);
            EndOfPour(v);
            break;
        }
    }
    ApplyBottleRule(v, ethanol);
}

void PourSteps::FromBox(VesselModel& v, ContainerModel& box, bool sugar) {
    const Real rho = sugar ? Density::Sugar : Density::Salt;
    const Real s = Step::BoxSolid, cap = v.Capacity();
    const Real V = v.Volume, S = box.Amount, solid = v.SolidVolume;
    switch (CaseOfStep(V, cap, s, S, false)) {
        case StepCase::Full:
            box.SetAmount(S - s);
            v.SetVolume(V + s);
            v.Mass += s * rho;
            v.SetSolidVolume(solid + s);
            v.SolidAdded += s;
            break;
        case StepCase::Rest:
            v.SetVolume(V + S);
            v.Mass += S * rho;
            v.SetSolidVolume(solid + S);
            v.SolidAdded += S;
            box.SetAmount(0);
            EndOfPour(v);
            break;
        case StepCase::Room: {
            const Real room = cap - V;
            box.SetAmount(S - room);
            v.Mass += room * rho;
            v.SetSolidVolume(solid + room);
            v.SolidAdded += room;
            v.SetVolume(cap);
            EndOfPour(v);
            break;
        }
    }
    // A solid in ethanol reads 0 until the next ethanol step.
    const std::uint8_t code = v.Matterial.Code;
    if (!sugar && (code == Code::Salt || code == Code::WaterSalt))
        v.SetConcentration(v.SaltRule());
    else if (sugar && (code == Code::Sugar || code == Code::WaterSugar))
        v.SetConcentration(v.SugarRule());
    else
        v.SetConcentration(0);
}

void PourSteps::CylinderFromBottle(VesselModel& v, ContainerModel& bottle, bool ethanol) {
    const Real rho = ethanol ? Density::Ethanol : Density::Water;
    const Real s = Step::Liquid, cap = v.Capacity();
    const Real V = v.Volume, S = bottle.Amount, L = v.LiquidVolume;
    const auto addEthanol = [&](Real ml) {
        if (ethanol) v.EthanolVolume += ml;
    };
    // The liquid is set before its mass comes in, so the density lags one step. Nothing shows a
    // cylinder's density, and a step out of it sets the density from its mass again.
    switch (CaseOfStep(V, cap, s, S, false)) {
        case StepCase::Full:
            bottle.SetAmount(S - s);
            v.SetVolume(V + s);
            v.SetLiquidVolume(L + s);
            v.Mass += s * rho;
            addEthanol(s);
            break;
        case StepCase::Rest:
            v.SetVolume(V + S);
            v.SetLiquidVolume(L + S);
            v.Mass += S * rho;
            addEthanol(S);
            bottle.SetAmount(0);
            EndOfPour(v);
            break;
        case StepCase::Room: {
            const Real room = cap - V;
            bottle.SetAmount(S - room);
            v.SetLiquidVolume(L + room);
            v.Mass += room * rho;
            addEthanol(room);
            v.SetVolume(cap);
            EndOfPour(v);
            break;
        }
    }
    ApplyBottleRule(v, ethanol);
}
