// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

void VesselModel::Dissolve() {
    Real saturation, solidDensity;
    if (c_.matterial.Code == ContentCode::WaterSalt) {
        saturation = Saturation::Salt;
        solidDensity = Densities::Salt;
    } else if (c_.matterial.Code == ContentCode::WaterSugar) {
        saturation = Saturation::Sugar;
        solidDensity = Densities::Sugar;
    } else {
        return;  // nothing dissolves in ethanol, and other codes hold no solid in water
    }
    if (c_.solidVolume <= 0) return;

    const Real m = c_.liquidVolume * saturation / 100;  // grams the liquid can hold
    const Real k = c_.solidAdded * solidDensity;        // grams of all the solid put in
    const bool pourEnded = !host_->PourPartner().IsSet();
    if (m >= k) {
        if (c_.solidVolume - PerTick::Dissolve >= 0) {
            SetSolidVolume(c_.solidVolume - PerTick::Dissolve);
            SetVolume(c_.volume - PerTick::Dissolve);
        } else {
            SetVolume(c_.volume - c_.solidVolume);
            SetSolidVolume(0);
            if (pourEnded) host_->StopPourTimer();
        }
    } else {
        const Real r = c_.solidAdded - m / solidDensity;  // must stay undissolved
        if (c_.solidVolume - PerTick::Dissolve >= r) {
            SetSolidVolume(c_.solidVolume - PerTick::Dissolve);
            SetVolume(c_.volume - PerTick::Dissolve);
        } else {
            if (c_.solidVolume > r) SetVolume(c_.volume - (c_.solidVolume - r));
            SetSolidVolume(r);
            if (pourEnded) host_->StopPourTimer();
        }
    }
    host_->DrawMixture();
}
