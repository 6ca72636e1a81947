// SPDX-License-Identifier: GPL-3.0-or-later
// A substance as the bench knows it: one record of the catalogue (resources/substances.json).
// The records are read and checked when the program is built and compiled in here as constants,
// so the bench starts without reading a file and the model's arithmetic uses the figures exactly
// as the catalogue writes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

using Real = long double;

// How a substance comes at room temperature.
enum class SubstancePhase : std::uint8_t { Liquid, Solid };

// What it is sold in on the bench.
enum class ContainerShape : std::uint8_t { Bottle, Box };

// Grams that dissolve in 100 ml of a liquid at a temperature in °C.
struct SolubilityPoint {
    Real celsius = 0;
    Real grams = 0;
};

// A solubility curve: points in rising temperature; none when nothing dissolves.
struct SolubilityCurve {
    static constexpr std::size_t MaxPoints = 16;
    std::array<SolubilityPoint, MaxPoints> points{};
    std::size_t count = 0;

    constexpr bool Dissolves() const { return count > 0; }
    // Straight lines between the points, held flat past the ends; 0 where nothing dissolves.
    constexpr Real At(Real celsius) const {
        if (count == 0) return 0;
        if (celsius <= points[0].celsius) return points[0].grams;
        for (std::size_t i = 1; i < count; ++i) {
            const SolubilityPoint& a = points[i - 1];
            const SolubilityPoint& b = points[i];
            if (celsius == b.celsius) return b.grams;
            if (celsius < b.celsius)
                return a.grams + (b.grams - a.grams) * (celsius - a.celsius) / (b.celsius - a.celsius);
        }
        return points[count - 1].grams;
    }
};

// How a substance looks: its solid, and the tint its solution takes. A solution's colour deepens
// with concentration as light through it is absorbed: the share of the tint shown is
// 1 − 10^(−absorbance × grams per 100 ml). White solids and clear solutions have absorbance 0.
struct SubstanceLook {
    std::uint32_t solid = 0xFFFFFF;     // 0x00BBGGRR, as the bench draws
    std::uint32_t solution = 0xFFFFFF;  // the deepest tint of its solution
    Real absorbance = 0;                // per gram in 100 ml
};

struct Substance {
    const char* id;       // the name bench and exercise files use: "water"
    const char* nameEl;   // the Greek name, the program's source text
    const char* nameEn;   // the English name
    const char* formula;  // as chemists write it, digits as plain digits: "NaCl"
    SubstancePhase phase;
    Real density;    // g/ml, the pure substance
    Real molarMass;  // g/mol
    SolubilityCurve inWater;
    SolubilityCurve inEthanol;
    SubstanceLook look;
    ContainerShape container;
    const char* hint;   // the word a vessel's hint names it by: "Αλάτι"
    const char* sound;  // what a pour of it sounds like
    // The bottle or box it comes in, as an item on the bench.
    const char* containerKind;  // its kind's name in code and pictures: "SaltBox"
    const char* containerFile;  // its name in bench files: "saltBox"
    const char* nounEl;         // what the item is called, numbered after it: "αλάτι 1"
    const char* nounEn;
};

#include "SubstanceTable.h"  // made at build time from the catalogue: kSubstances

// The record with this id. Asked with a constant, a missing id stops the build.
consteval const Substance& SubstanceNamed(std::string_view id) {
    for (const Substance& substance : kSubstances)
        if (std::string_view(substance.id) == id) return substance;
    throw "no substance with this id in the catalogue";
}

// The record with this id at run time (a file's word), or null.
inline const Substance* FindSubstance(std::string_view id) {
    for (const Substance& substance : kSubstances)
        if (std::string_view(substance.id) == id) return &substance;
    return nullptr;
}
