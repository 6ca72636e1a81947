// SPDX-License-Identifier: GPL-3.0-or-later
#include "Matter.h"

#include <array>

namespace {

struct CodeEntry {
    ContentCode Code;
    MatterPhase Phase;
    PourMode ReceivingMode;
    const Substance* Solute;
    const char* Hint;
};

constexpr const Substance* SaltSolid = &SubstanceNamed("salt");
constexpr const Substance* SugarSolid = &SubstanceNamed("sugar");

// What follows from each content code.
constexpr std::array<CodeEntry, 10> kCodes{{
    {ContentCode::Empty, MatterPhase::None, PourMode::None, nullptr, ""},
    {ContentCode::Water, MatterPhase::Liquid, PourMode::InLiquid, nullptr, HintTexts::Water},
    {ContentCode::Ethanol, MatterPhase::Liquid, PourMode::InLiquid, nullptr, HintTexts::Ethanol},
    {ContentCode::Salt, MatterPhase::Solid, PourMode::InSolid, SaltSolid, HintTexts::Salt},
    {ContentCode::Sugar, MatterPhase::Solid, PourMode::InSolid, SugarSolid, HintTexts::Sugar},
    {ContentCode::WaterSalt, MatterPhase::LiquidSolid, PourMode::InMixture, SaltSolid,
     HintTexts::WaterSalt},
    {ContentCode::EthanolSalt, MatterPhase::LiquidSolid, PourMode::InMixture, SaltSolid,
     HintTexts::EthanolSalt},
    {ContentCode::WaterEthanol, MatterPhase::Liquid, PourMode::InLiquid, nullptr,
     HintTexts::WaterEthanol},
    {ContentCode::WaterSugar, MatterPhase::LiquidSolid, PourMode::InMixture, SugarSolid,
     HintTexts::WaterSugar},
    {ContentCode::EthanolSugar, MatterPhase::LiquidSolid, PourMode::InMixture, SugarSolid,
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

std::optional<ContentCode> SolidCodeOf(const Substance& solid) {
    for (const CodeEntry& entry : kCodes)
        if (entry.Phase == MatterPhase::Solid && entry.Solute == &solid) return entry.Code;
    return std::nullopt;
}

const Substance* SoluteOfCode(ContentCode code) {
    return EntryOf(code).Solute;
}
