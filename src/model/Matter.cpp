// SPDX-License-Identifier: GPL-3.0-or-later
#include "Matter.h"

#include <array>

namespace {

struct CodeEntry {
    std::uint8_t Code;
    MatterPhase Phase;
    PourMode ReceivingMode;
    Real SolidDensity;
    const char* Hint;
};

// The closed set of content codes; 3, 6, 7, 10, 11 and above 14 never occur.
constexpr std::array<CodeEntry, 10> kCodes{{
    {Code::Empty, MatterPhase::None, PourMode::None, 0.0L, ""},
    {Code::Water, MatterPhase::Liquid, PourMode::InLiquid, 0.0L, HintText::Water},
    {Code::Ethanol, MatterPhase::Liquid, PourMode::InLiquid, 0.0L, HintText::Ethanol},
    {Code::Salt, MatterPhase::Solid, PourMode::InSolid, Densities::Salt, HintText::Salt},
    {Code::Sugar, MatterPhase::Solid, PourMode::InSolid, Densities::Sugar, HintText::Sugar},
    {Code::WaterSalt, MatterPhase::LiquidSolid, PourMode::InMixture, Densities::Salt, HintText::WaterSalt},
    {Code::EthanolSalt, MatterPhase::LiquidSolid, PourMode::InMixture, Densities::Salt,
     HintText::EthanolSalt},
    {Code::WaterEthanol, MatterPhase::Liquid, PourMode::InLiquid, 0.0L, HintText::WaterEthanol},
    {Code::WaterSugar, MatterPhase::LiquidSolid, PourMode::InMixture, Densities::Sugar,
     HintText::WaterSugar},
    {Code::EthanolSugar, MatterPhase::LiquidSolid, PourMode::InMixture, Densities::Sugar,
     HintText::EthanolSugar},
}};

const CodeEntry* Find(std::uint8_t code) {
    for (const CodeEntry& entry : kCodes)
        if (entry.Code == code) return &entry;
    return nullptr;
}

}  // namespace

bool IsValidCode(std::uint8_t code) {
    return Find(code) != nullptr;
}

MatterPhase PhaseOfCode(std::uint8_t code) {
    const CodeEntry* entry = Find(code);
    return entry ? entry->Phase : MatterPhase::None;
}

const char* HintOfCode(std::uint8_t code) {
    const CodeEntry* entry = Find(code);
    return entry ? entry->Hint : "";
}

PourMode ReceivingModeOfCode(std::uint8_t code) {
    const CodeEntry* entry = Find(code);
    return entry ? entry->ReceivingMode : PourMode::None;
}

Real SolidDensityOfCode(std::uint8_t code) {
    const CodeEntry* entry = Find(code);
    return entry ? entry->SolidDensity : 0.0L;
}
