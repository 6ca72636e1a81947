// SPDX-License-Identifier: GPL-3.0-or-later
// The material record, the content codes with their phases and hints, the pour modes and the
// substance constants. Pure data: the vocabulary the vessels, containers and instruments share.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "Substance.h"

// Rounds to the nearest integer, halves to the even one (the default rounding mode).
inline long RoundHalfEven(Real x) {
    return std::lrint(x);
}

// The state of what a vessel holds; the numbers are the ones bench files store.
enum class MatterPhase : std::uint8_t { None = 0, Liquid = 2, Solid = 3, LiquidSolid = 4 };

// What a vessel holds; the numbers are the ones bench files store.
enum class ContentCode : std::uint8_t {
    Empty = 0,
    Water = 1,
    Ethanol = 2,
    Salt = 4,
    Sugar = 5,
    WaterSalt = 8,
    EthanolSalt = 9,
    WaterEthanol = 12,
    WaterSugar = 13,
    EthanolSugar = 14,
    // A solid of the catalogue that has no code of its own, alone, in water or in ethanol: the
    // vessel's solids say which. It follows salt's rules, and its hint names what is held.
    Solid = 16,
    WaterSolid = 17,
    EthanolSolid = 18,
};
// Every content code; no other number names contents.
inline constexpr std::array<ContentCode, 13> AllContentCodes{
    ContentCode::Empty,        ContentCode::Water,        ContentCode::Ethanol,
    ContentCode::Salt,         ContentCode::Sugar,        ContentCode::WaterSalt,
    ContentCode::EthanolSalt,  ContentCode::WaterEthanol, ContentCode::WaterSugar,
    ContentCode::EthanolSugar, ContentCode::Solid,        ContentCode::WaterSolid,
    ContentCode::EthanolSolid};

// What a vessel holds, by code, and the colour it is drawn in.
struct TMatterial {
    ContentCode Code = ContentCode::Empty;
    MatterPhase Phase = MatterPhase::None;
    std::uint32_t Color = 0;  // 0x00BBGGRR

    bool operator==(const TMatterial&) const = default;
};

// What a vessel is doing in a pour, which also chooses how its contents are drawn.
enum class PourMode : std::uint8_t {
    None = 0,
    // receiving
    InSolid = 1,
    InLiquid = 2,
    InMixture = 7,
    // pouring out
    OutSolid = 4,
    OutLiquid = 5,
    OutMixture = 8,
};

inline constexpr std::uint32_t White = 0xFFFFFF;

// Phase of a vessel holding `code` (the content-code table).
MatterPhase PhaseOfCode(ContentCode code);
// Hint text of a vessel holding `code`; empty for an empty one.
const char* HintOfCode(ContentCode code);
// Mode of a vessel that has just been given `code` by a pour: liquid only, solid only, or
// liquid with solid; none for an empty one.
PourMode ReceivingModeOfCode(ContentCode code);
// The solid a vessel holding `code` can contain (salt or sugar); null for none, and for the codes
// that leave it to the vessel's solids.
const Substance* SoluteOfCode(ContentCode code);
// The code of a vessel holding this solid alone: its own (salt, sugar) or Solid; none for a
// liquid.
std::optional<ContentCode> SolidCodeOf(const Substance& solid);
// Whether the code leaves it to the vessel's solids to say which solid it holds.
bool NamedBySolids(ContentCode code);
// Whether contents of this code have ethanol in their liquid.
bool HoldsEthanol(ContentCode code);
// Whether contents of this code are a solid in water, the one liquid solids dissolve in.
bool SolidInWater(ContentCode code);

// The hint texts of a vessel, by contents.
namespace HintTexts {
inline constexpr const char* Water = SubstanceNamed("water").hint;
inline constexpr const char* Ethanol = SubstanceNamed("ethanol").hint;
inline constexpr const char* Salt = SubstanceNamed("salt").hint;
inline constexpr const char* Sugar = SubstanceNamed("sugar").hint;
inline constexpr const char* WaterSalt = "Νερό, Αλάτι";
inline constexpr const char* EthanolSalt = "Αιθανόλη, Αλάτι";
inline constexpr const char* WaterEthanol = "Νερό, Αιθανόλη";
inline constexpr const char* WaterSugar = "Νερό, Ζάχαρη";
inline constexpr const char* EthanolSugar = "Αιθανόλη, Ζάχαρη";
}  // namespace HintTexts
// The code-9 wording used when ethanol from the bottle meets salt.
inline constexpr const char* EthanolSaltBottleHint = "Αιθανόλη, Χλωριούχο νάτριο";

// Substance constants, g/ml, from the catalogue.
namespace Densities {
inline constexpr Real Water = SubstanceNamed("water").density;
inline constexpr Real Ethanol = SubstanceNamed("ethanol").density;
inline constexpr Real Salt = SubstanceNamed("salt").density;
inline constexpr Real Sugar = SubstanceNamed("sugar").density;
}  // namespace Densities
namespace PerTick {
inline constexpr Real Liquid = 0.5L;       // ml per tick from a bottle or a vessel
inline constexpr Real BoxSolid = 0.01L;    // ml per tick from a box
inline constexpr Real VesselSolid = 0.2L;  // ml per tick of undissolved solid from a beaker
inline constexpr Real Dissolve = 0.5L;     // ml of solid dissolved per tick at most
}  // namespace PerTick
// The room the bench stands in, °C.
inline constexpr Real RoomTemperature = 20.0L;

// Grams per 100 ml of liquid that dissolve in water at the room's temperature, from the catalogue.
namespace Saturation {
inline constexpr Real Salt = SubstanceNamed("salt").inWater.At(RoomTemperature);
inline constexpr Real Sugar = SubstanceNamed("sugar").inWater.At(RoomTemperature);
}  // namespace Saturation
// Grams of a solid that dissolve in 100 ml of water in a vessel on the bench.
constexpr Real SaturationInWater(const Substance& solid) {
    return solid.inWater.At(RoomTemperature);
}
inline constexpr Real EmptyVesselMass = 100.0L;
inline constexpr Real BeakerCapacity = 250.0L;
inline constexpr Real CylinderCapacity = 100.0L;
inline constexpr Real BottleInitialAmount = 250.0L;
inline constexpr Real BoxInitialAmount = 60.0L;
