// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

void VesselModel::Dissolve() {
    Real saturation, solidDensity;
    if (Matterial.Code == Code::WaterSalt) {
        saturation = Saturation::Salt;
        solidDensity = Density::Salt;
    } else if (Matterial.Code == Code::WaterSugar) {
        saturation = Saturation::Sugar;
        solidDensity = Density::Sugar;
    } else {
        return;  // nothing dissolves in ethanol, and other codes hold no solid in water
    }
    if (SolidVolume <= 0) return;

    const Real m = LiquidVolume * saturation / 100;  // grams the liquid can hold
    const Real k = SolidAdded * solidDensity;        // grams of all the solid put in
    const bool pourEnded = !host_->PourPartner().IsSet();
    if (m >= k) {
        if (SolidVolume - Step::Dissolve >= 0) {
            SetSolidVolume(SolidVolume - Step::Dissolve);
            SetVolume(Volume - Step::Dissolve);
        } else {
            SetVolume(Volume - SolidVolume);
            SetSolidVolume(0);
            if (pourEnded) host_->StopPourTimer();
        }
    } else {
        const Real r = SolidAdded - m / solidDensity;  // must stay undissolved
        if (SolidVolume - Step::Dissolve >= r) {
            SetSolidVolume(SolidVolume - Step::Dissolve);
            SetVolume(Volume - Step::Dissolve);
        } else {
            if (SolidVolume > r) SetVolume(Volume - (SolidVolume - r));
            SetSolidVolume(r);
            if (pourEnded) host_->StopPourTimer();
        }
    }
    host_->DrawMixture();
}
