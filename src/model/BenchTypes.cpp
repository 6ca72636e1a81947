// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchTypes.h"

#include "Matter.h"

// Picks the unit by what the liquid contains: any ethanol, even mixed with water, means volume per
// volume, and water without ethanol means weight per volume. An empty vessel or a dry solid has no
// unit.
ConcentrationUnit UnitOfCode(ContentCode code) {
    switch (code) {
        case ContentCode::Water:
        case ContentCode::WaterSalt:
        case ContentCode::WaterSugar:
        case ContentCode::WaterSolid:
            return ConcentrationUnit::WeightPerVolume;
        case ContentCode::Ethanol:
        case ContentCode::EthanolSalt:
        case ContentCode::WaterEthanol:
        case ContentCode::EthanolSugar:
        case ContentCode::EthanolSolid:
            return ConcentrationUnit::VolumePerVolume;
        case ContentCode::Empty:
        case ContentCode::Salt:
        case ContentCode::Sugar:
        case ContentCode::Solid:
            return ConcentrationUnit::None;
    }
    return ConcentrationUnit::None;  // a number that names no code
}
