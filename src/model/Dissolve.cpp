// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

void VesselModel::Dissolve() {
    // Solids dissolve in water only; nothing dissolves in ethanol.
    if (!SolidInWater(c_.matterial.Code) || SolidVolume() <= 0) return;
    // Each solid by its own saturation; the pour timer keeps running until all have come to rest.
    bool rest = true;
    for (SoluteAmount& solid : c_.solutes)
        if (solid.undissolved > 0) rest = DissolveStep(solid) && rest;
    if (rest && !host_->PourPartner().IsSet()) host_->StopPourTimer();
    host_->DrawMixture();
}

bool VesselModel::DissolveStep(SoluteAmount& solid) {
    const Real rho = solid.substance->density;
    const Real m = c_.liquidVolume * SaturationInWater(*solid.substance) / 100;  // grams it holds
    const Real k = solid.added * rho;  // grams of all of it put in
    const Real undissolved = solid.undissolved;
    const auto setUndissolved = [&](Real x) {
        solid.undissolved = x;
        SolidChanged();
    };
    // What must stay undissolved: none while the liquid can hold it all.
    const Real r = m >= k ? 0 : solid.added - m / rho;
    if (undissolved - PerTick::Dissolve >= r) {
        setUndissolved(undissolved - PerTick::Dissolve);
        SetVolume(c_.volume - PerTick::Dissolve);
        return false;
    }
    if (m >= k) {
        SetVolume(c_.volume - undissolved);
        setUndissolved(0);
    } else {
        if (undissolved > r) SetVolume(c_.volume - (undissolved - r));
        setUndissolved(r);
    }
    return true;
}
