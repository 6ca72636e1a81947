// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

void VesselModel::Dissolve() {
    Real saturation, solidDensity;
    if (matterial_.Code == Code::WaterSalt) {
        saturation = Saturation::Salt;
        solidDensity = Densities::Salt;
    } else if (matterial_.Code == Code::WaterSugar) {
        saturation = Saturation::Sugar;
        solidDensity = Densities::Sugar;
    } else {
        return;  // nothing dissolves in ethanol, and other codes hold no solid in water
    }
    if (solidVolume_ <= 0) return;

    const Real m = liquidVolume_ * saturation / 100;  // grams the liquid can hold
    const Real k = solidAdded_ * solidDensity;        // grams of all the solid put in
    const bool pourEnded = !host_->PourPartner().IsSet();
    if (m >= k) {
        if (solidVolume_ - Step::Dissolve >= 0) {
            SetSolidVolume(solidVolume_ - Step::Dissolve);
            SetVolume(volume_ - Step::Dissolve);
        } else {
            SetVolume(volume_ - solidVolume_);
            SetSolidVolume(0);
            if (pourEnded) host_->StopPourTimer();
        }
    } else {
        const Real r = solidAdded_ - m / solidDensity;  // must stay undissolved
        if (solidVolume_ - Step::Dissolve >= r) {
            SetSolidVolume(solidVolume_ - Step::Dissolve);
            SetVolume(volume_ - Step::Dissolve);
        } else {
            if (solidVolume_ > r) SetVolume(volume_ - (solidVolume_ - r));
            SetSolidVolume(r);
            if (pourEnded) host_->StopPourTimer();
        }
    }
    host_->DrawMixture();
}
