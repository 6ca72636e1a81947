// SPDX-License-Identifier: GPL-3.0-or-later
#include "Matter.h"

#include <array>

namespace {

struct CodeEntry {
    ContentCode Code;
    MatterPhase Phase;
    PourMode ReceivingMode;
    Real SolidDensity;
    const char* Hint;
};

// What follows from each content code.
constexpr std::array<CodeEntry, 10> kCodes{{
    {ContentCode::Empty, MatterPhase::None, PourMode::None, 0.0L, ""},
    {ContentCode::Water, MatterPhase::Liquid, PourMode::InLiquid, 0.0L, HintTexts::Water},
    {ContentCode::Ethanol, MatterPhase::Liquid, PourMode::InLiquid, 0.0L, HintTexts::Ethanol},
    {ContentCode::Salt, MatterPhase::Solid, PourMode::InSolid, Densities::Salt, HintTexts::Salt},
    {ContentCode::Sugar, MatterPhase::Solid, PourMode::InSolid, Densities::Sugar, HintTexts::Sugar},
    {ContentCode::WaterSalt, MatterPhase::LiquidSolid, PourMode::InMixture, Densities::Salt,
     HintTexts::WaterSalt},
    {ContentCode::EthanolSalt, MatterPhase::LiquidSolid, PourMode::InMixture, Densities::Salt,
     HintTexts::EthanolSalt},
    {ContentCode::WaterEthanol, MatterPhase::Liquid, PourMode::InLiquid, 0.0L,
     HintTexts::WaterEthanol},
    {ContentCode::WaterSugar, MatterPhase::LiquidSolid, PourMode::InMixture, Densities::Sugar,
     HintTexts::WaterSugar},
    {ContentCode::EthanolSugar, MatterPhase::LiquidSolid, PourMode::InMixture, Densities::Sugar,
     HintTexts::EthanolSugar},
}};

// The entry of `code`; every code has one.
const CodeEntry& EntryOf(ContentCode code) {
    for (const CodeEntry& entry : kCodes)
        if (entry.Code == code) return entry;
    return kCodes.front();
}

}  // namespace

MatterPhase PhaseOfCode(ContentCode code) {
    return EntryOf(code).Phase;
}

const char* HintOfCode(ContentCode code) {
    return EntryOf(code).Hint;
}

PourMode ReceivingModeOfCode(ContentCode code) {
    return EntryOf(code).ReceivingMode;
}

Real SolidDensityOfCode(ContentCode code) {
    return EntryOf(code).SolidDensity;
}
