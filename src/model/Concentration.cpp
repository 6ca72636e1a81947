// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

namespace {

// Grams of all the solid put in per 100 ml of liquid, capped at saturation. With no liquid the
// limit is 0, so the cap applies and nothing is divided by zero.
Real SolidRule(Real solidAdded, Real solidDensity, Real liquidVolume, Real saturation) {
    const Real k = solidAdded * solidDensity;
    const Real m = liquidVolume * saturation / 100;
    return m > k ? k * 100 / liquidVolume : saturation;
}

}  // namespace

Real VesselModel::SaltRule() const {
    return SolidRule(c_.solidAdded, Densities::Salt, c_.liquidVolume, Saturation::Salt);
}

Real VesselModel::SugarRule() const {
    return SolidRule(c_.solidAdded, Densities::Sugar, c_.liquidVolume, Saturation::Sugar);
}

Real VesselModel::EthanolRule() const {
    // Pure ethanol; with no liquid there is no ethanol either, so this also covers 0 / 0.
    if (c_.liquidVolume == c_.ethanolVolume) return 100;
    return c_.ethanolVolume / c_.liquidVolume * 100;
}

void VesselModel::ApplyConcentrationRule() {
    switch (c_.matterial.Code) {
        case ContentCode::Salt:
        case ContentCode::WaterSalt:
            SetConcentration(SaltRule());
            break;
        case ContentCode::Sugar:
        case ContentCode::WaterSugar:
            SetConcentration(SugarRule());
            break;
        case ContentCode::Ethanol:
        case ContentCode::EthanolSalt:
        case ContentCode::WaterEthanol:
        case ContentCode::EthanolSugar:
            SetConcentration(EthanolRule());
            break;
        case ContentCode::Empty:
        case ContentCode::Water:
            break;  // water and nothing keep their last value
    }
}
