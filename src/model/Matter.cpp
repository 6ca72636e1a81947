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

// What follows from each content code. The codes named by their solids have no hint of their own.
constexpr std::array<CodeEntry, 13> kCodes{{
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
    {ContentCode::Solid, MatterPhase::Solid, PourMode::InSolid, nullptr, ""},
    {ContentCode::WaterSolid, MatterPhase::LiquidSolid, PourMode::InMixture, nullptr, ""},
    {ContentCode::EthanolSolid, MatterPhase::LiquidSolid, PourMode::InMixture, nullptr, ""},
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
    if (solid.phase != SubstancePhase::Solid) return std::nullopt;
    for (const CodeEntry& entry : kCodes)
        if (entry.Phase == MatterPhase::Solid && entry.Solute == &solid) return entry.Code;
    return ContentCode::Solid;
}

bool NamedBySolids(ContentCode code) {
    switch (code) {
        case ContentCode::Solid:
        case ContentCode::WaterSolid:
        case ContentCode::EthanolSolid:
            return true;
        case ContentCode::Empty:
        case ContentCode::Water:
        case ContentCode::Ethanol:
        case ContentCode::Salt:
        case ContentCode::Sugar:
        case ContentCode::WaterSalt:
        case ContentCode::EthanolSalt:
        case ContentCode::WaterEthanol:
        case ContentCode::WaterSugar:
        case ContentCode::EthanolSugar:
            return false;
    }
    return false;  // a number that names no code
}

bool HoldsEthanol(ContentCode code) {
    switch (code) {
        case ContentCode::Ethanol:
        case ContentCode::EthanolSalt:
        case ContentCode::WaterEthanol:
        case ContentCode::EthanolSugar:
        case ContentCode::EthanolSolid:
            return true;
        case ContentCode::Empty:
        case ContentCode::Water:
        case ContentCode::Salt:
        case ContentCode::Sugar:
        case ContentCode::WaterSalt:
        case ContentCode::WaterSugar:
        case ContentCode::Solid:
        case ContentCode::WaterSolid:
            return false;
    }
    return false;  // a number that names no code
}

bool SolidInWater(ContentCode code) {
    switch (code) {
        case ContentCode::WaterSalt:
        case ContentCode::WaterSugar:
        case ContentCode::WaterSolid:
            return true;
        case ContentCode::Empty:
        case ContentCode::Water:
        case ContentCode::Ethanol:
        case ContentCode::Salt:
        case ContentCode::Sugar:
        case ContentCode::EthanolSalt:
        case ContentCode::WaterEthanol:
        case ContentCode::EthanolSugar:
        case ContentCode::Solid:
        case ContentCode::EthanolSolid:
            return false;
    }
    return false;  // a number that names no code
}

const Substance* SoluteOfCode(ContentCode code) {
    return EntryOf(code).Solute;
}
