// SPDX-License-Identifier: GPL-3.0-or-later
// How a concentration unit is written: on the meter's display, in bench files and in a pupil's
// answer alike, so the three can never drift apart.
#pragma once

#include "BenchTypes.h"

// "%w/v", "%v/v"; empty for none.
constexpr const char* UnitSymbolOf(ConcentrationUnit unit) {
    switch (unit) {
        case ConcentrationUnit::WeightPerVolume:
            return "%w/v";
        case ConcentrationUnit::VolumePerVolume:
            return "%v/v";
        case ConcentrationUnit::None:
            break;
    }
    return "";
}
