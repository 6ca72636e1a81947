// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of a vessel's contents, from the catalogue's looks.
#include <cmath>

#include "Vessel.h"

namespace {

// One channel (0 … 255) of a colour.
Real Channel(std::uint32_t colour, int shift) {
    return static_cast<Real>((colour >> shift) & 0xFF);
}

}  // namespace

std::uint32_t VesselModel::LiquidColour() const {
    if (c_.liquidVolume <= 0 || !SolidInWater(c_.matterial.Code)) return White;
    // Light through the liquid keeps, per channel, what each solid's tint lets through: the tint
    // shows by 1 − 10^(−absorbance × grams per 100 ml), Beer and Lambert's law.
    Real through[3] = {1, 1, 1};
    for (const SoluteAmount& solid : c_.solutes) {
        const SubstanceLook& look = solid.substance->look;
        if (look.absorbance <= 0) continue;
        const Real grams = (solid.added - solid.undissolved) * solid.substance->density * 100 /
                           c_.liquidVolume;
        const Real share = 1 - std::pow(10.0L, -look.absorbance * grams);
        for (int k = 0; k < 3; ++k)
            through[k] *= 1 - share * (1 - Channel(look.solution, 8 * k) / 255);
    }
    std::uint32_t colour = 0;
    for (int k = 0; k < 3; ++k)
        colour |= static_cast<std::uint32_t>(std::lround(255 * through[k])) << (8 * k);
    return colour;
}

std::uint32_t VesselModel::SolidColour() const {
    return c_.solutes.Empty() ? White : c_.solutes[0].substance->look.solid;
}
