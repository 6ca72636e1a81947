// SPDX-License-Identifier: GPL-3.0-or-later
// Steps from a bottle or a box: a full step, the container's rest when it runs out, or the room
// left when the vessel fills (see StepCase).
#include "PourSteps.h"

namespace {

void ApplyBottleRule(VesselModel& v, bool ethanol) {
    if (!ethanol)
        v.ApplyConcentrationRule();
    else if (HoldsEthanol(v.Matterial().Code))
        v.SetConcentration(v.EthanolRule());
}

}  // namespace

void PourSteps::FromBottle(VesselModel& v, ContainerModel& bottle, bool ethanol) {
    const Real rho = ethanol ? Densities::Ethanol : Densities::Water;
    const Real L = v.c_.liquidVolume;
    // With the mass after the liquid, the density lags one step (nothing shows a cylinder's
    // density, and a step out of it sets the density from its mass again).
    const bool massFirst = v.Info().bottleMass == MassOrder::BeforeLiquid;
    const auto add = [&](Real ml) {
        if (massFirst) v.c_.mass += ml * rho;
        v.SetLiquidVolume(L + ml);
        if (!massFirst) v.c_.mass += ml * rho;
        if (ethanol) v.c_.ethanolVolume += ml;
    };
    Move(
        v, PerTick::Liquid, bottle.Amount(), false, [&](Real left) { bottle.SetAmount(left); }, add,
        [&] { bottle.SetAmount(0); });
    ApplyBottleRule(v, ethanol);
}

void PourSteps::FromBox(VesselModel& v, ContainerModel& box, const Substance& solid) {
    Move(
        v, PerTick::BoxSolid, box.Amount(), false, [&](Real left) { box.SetAmount(left); },
        SolidInto(v, solid), [&] { box.SetAmount(0); });
    // A solid in ethanol reads 0 until the next ethanol step.
    if (v.CodeSolid() == &solid && !HoldsEthanol(v.c_.matterial.Code))
        v.SetConcentration(v.SolidRule());
    else
        v.SetConcentration(0);
}
