// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

namespace {

// Grams of all of one solid put in per 100 ml of liquid, capped at its saturation. With no liquid
// the limit is 0, so the cap applies and nothing is divided by zero.
Real ShareOf(Real solidAdded, Real solidDensity, Real liquidVolume, Real saturation) {
    const Real k = solidAdded * solidDensity;
    const Real m = liquidVolume * saturation / 100;
    return m > k ? k * 100 / liquidVolume : saturation;
}

}  // namespace

Real VesselModel::SolidRule() const {
    if (c_.solutes.Empty()) {
        // A pour stopped before its first grain: the code's solid, none of it put in yet.
        const Substance* solid = CodeSolid();
        return solid ? ShareOf(0, solid->density, c_.liquidVolume, SaturationInWater(*solid)) : 0;
    }
    // From the first solid's share, not from zero, so that one solid reads to the last bit as
    // it always has.
    Real sum = 0;
    bool first = true;
    for (const SoluteAmount& solid : c_.solutes) {
        const Real share = ShareOf(solid.added, solid.substance->density, c_.liquidVolume,
                                   SaturationInWater(*solid.substance));
        sum = first ? share : sum + share;
        first = false;
    }
    return sum;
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
        case ContentCode::Sugar:
        case ContentCode::WaterSugar:
        case ContentCode::Solid:
        case ContentCode::WaterSolid:
            SetConcentration(SolidRule());
            break;
        case ContentCode::Ethanol:
        case ContentCode::EthanolSalt:
        case ContentCode::WaterEthanol:
        case ContentCode::EthanolSugar:
        case ContentCode::EthanolSolid:
            SetConcentration(EthanolRule());
            break;
        case ContentCode::Empty:
        case ContentCode::Water:
            break;  // water and nothing keep their last value
    }
}
