// SPDX-License-Identifier: GPL-3.0-or-later
#include "Matter.h"

#include <array>

namespace {

// Keeps what follows from each content code in one constant table, and answers the questions about
// a code by finding its row through EntryOf. A check at compile time proves that each code has
// exactly one row, which lets the lookups go without an error result. SolidCodeOf searches the
// other way, from a substance to the code for that solid alone.
struct CodeEntry {
    ContentCode Code;
    MatterPhase Phase;
    PourMode ReceivingMode;
    const Substance* Solute;
    const char* Hint;
    bool Ethanol;  // the liquid has ethanol in it
};

// SolidCodeOf matches solutes by address, so a caller must pass the catalogue's own record: an
// equal copy of salt would get the general Solid code.
constexpr const Substance* SaltSolid = &SubstanceNamed("salt");
constexpr const Substance* SugarSolid = &SubstanceNamed("sugar");

// What follows from each content code. The codes named by their solids have no hint of their own.
constexpr std::array<CodeEntry, 13> kCodes{{
    {ContentCode::Empty, MatterPhase::None, PourMode::None, nullptr, "", false},
    {ContentCode::Water, MatterPhase::Liquid, PourMode::InLiquid, nullptr, HintTexts::Water,
     false},
    {ContentCode::Ethanol, MatterPhase::Liquid, PourMode::InLiquid, nullptr, HintTexts::Ethanol,
     true},
    {ContentCode::Salt, MatterPhase::Solid, PourMode::InSolid, SaltSolid, HintTexts::Salt,
     false},
    {ContentCode::Sugar, MatterPhase::Solid, PourMode::InSolid, SugarSolid, HintTexts::Sugar,
     false},
    {ContentCode::WaterSalt, MatterPhase::LiquidSolid, PourMode::InMixture, SaltSolid,
     HintTexts::WaterSalt, false},
    {ContentCode::EthanolSalt, MatterPhase::LiquidSolid, PourMode::InMixture, SaltSolid,
     HintTexts::EthanolSalt, true},
    {ContentCode::WaterEthanol, MatterPhase::Liquid, PourMode::InLiquid, nullptr,
     HintTexts::WaterEthanol, true},
    {ContentCode::WaterSugar, MatterPhase::LiquidSolid, PourMode::InMixture, SugarSolid,
     HintTexts::WaterSugar, false},
    {ContentCode::EthanolSugar, MatterPhase::LiquidSolid, PourMode::InMixture, SugarSolid,
     HintTexts::EthanolSugar, true},
    {ContentCode::Solid, MatterPhase::Solid, PourMode::InSolid, nullptr, "", false},
    {ContentCode::WaterSolid, MatterPhase::LiquidSolid, PourMode::InMixture, nullptr, "", false},
    {ContentCode::EthanolSolid, MatterPhase::LiquidSolid, PourMode::InMixture, nullptr, "", true},
}};

// Every code has its row, so no question below can miss a code.
constexpr bool EachCodeHasARow() {
    for (ContentCode code : AllContentCodes) {
        int rows = 0;
        // The comparison adds 1 for a match and 0 otherwise, so a missing row leaves 0 and a
        // duplicated one gives 2; both fail.
        for (const CodeEntry& entry : kCodes) rows += entry.Code == code;
        if (rows != 1) return false;
    }
    // With one row found for each listed code, equal sizes also rule out a surplus row whose code
    // is not in AllContentCodes.
    return kCodes.size() == AllContentCodes.size();
}
static_assert(EachCodeHasARow(), "one row per content code");

// The entry of `code`; every code has one.
const CodeEntry& EntryOf(ContentCode code) {
    for (const CodeEntry& entry : kCodes)
        if (entry.Code == code) return entry;
    // Reached only by a value outside the listed codes, which is then treated as the first row,
    // Empty.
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
    // The phase test skips the mixtures that share a solute: sugar matches the Sugar row, not
    // WaterSugar. The general Solid row has a null solute, so it never matches here and is the
    // answer after the loop.
    for (const CodeEntry& entry : kCodes)
        if (entry.Phase == MatterPhase::Solid && entry.Solute == &solid) return entry.Code;
    return ContentCode::Solid;
}

bool NamedBySolids(ContentCode code) {
    // A solid the code does not name: the vessel's solids say which.
    const CodeEntry& entry = EntryOf(code);
    // Empty and the liquids have no solute either, so the phase must exclude them first. What
    // remains is Solid, WaterSolid and EthanolSolid.
    return entry.Phase != MatterPhase::None && entry.Phase != MatterPhase::Liquid && !entry.Solute;
}

bool HoldsEthanol(ContentCode code) {
    return EntryOf(code).Ethanol;
}

bool SolidInWater(ContentCode code) {
    const CodeEntry& entry = EntryOf(code);
    // WaterSalt passes; EthanolSalt fails on its ethanol, and dry Salt on its phase.
    return entry.Phase == MatterPhase::LiquidSolid && !entry.Ethanol;
}

const Substance* SoluteOfCode(ContentCode code) {
    return EntryOf(code).Solute;
}
