// SPDX-License-Identifier: GPL-3.0-or-later
// What a goal reads off a vessel, and the units the pupil answers in.
#include <algorithm>
#include <cctype>

#include "Exercise.h"
#include "UnitSymbols.h"

// Gives goals their units and their values. GoalQuantityOf supplies the number a goal is judged
// on, swapping in one liquid's volume where the goal names that liquid alone; ShownGoalQuantityOf
// returns the same number, but only when the bench displays it in the condition's unit. UnitName
// and SameUnit serve the typed answers.
std::string UnitName(Quantity quantity, ConcentrationUnit unit) {
    switch (quantity) {
        case Quantity::Volume:
        case Quantity::LiquidVolume:
        case Quantity::SolidVolume:
        case Quantity::EthanolVolume:
            return "ml";
        case Quantity::ContentsMass:
        case Quantity::BalanceReading:
            return "g";
        case Quantity::Density:
            return "g/ml";
        case Quantity::Concentration:
            break;
    }
    return unit == ConcentrationUnit::None ? "%" : UnitSymbolOf(unit);
}

// Only the typed text is folded, so `unit` must already be in lower case without spaces: "G / ml"
// becomes "g/ml" and matches.
bool SameUnit(const std::string& typed, const std::string& unit) {
    std::string plain;
    for (const char c : typed)
        if (!std::isspace(static_cast<unsigned char>(c)))
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return plain == unit;
}

namespace {

// The one liquid a goal is about, when its contents name that liquid alone.
std::optional<ContentCode> LiquidAlone(const Goal& goal) {
    if (goal.contents.size() != 1) return std::nullopt;
    const ContentCode code = goal.contents.front().code;
    if (code == ContentCode::Water || code == ContentCode::Ethanol) return code;
    return std::nullopt;
}

}  // namespace

std::optional<Real> GoalQuantityOf(const Goal& goal, const BenchReadings& bench,
                                   const VesselReading& vessel, Quantity quantity) {
    const bool volume = quantity == Quantity::Volume || quantity == Quantity::LiquidVolume;
    // In a vessel with 80 ml of liquid, 30 of them ethanol, a water goal reads 50 and an ethanol
    // goal 30. Undissolved solid is left out here, even for Volume.
    if (const std::optional<ContentCode> liquid = LiquidAlone(goal); volume && liquid)
        return *liquid == ContentCode::Ethanol ? vessel.ethanolVolume
                                               : vessel.liquidVolume - vessel.ethanolVolume;
    return QuantityOf(bench, vessel, quantity);
}

std::optional<Real> ShownGoalQuantityOf(const Goal& goal, const Condition& condition,
                                        const BenchReadings& bench, const VesselReading& vessel) {
    if (condition.quantity == Quantity::Concentration && vessel.unit != condition.unit)
        return std::nullopt;
    // Only whether something is shown matters here; the value comes from GoalQuantityOf, so it
    // agrees with the one the goal is checked on.
    if (!ShownQuantityOf(bench, vessel, condition.quantity)) return std::nullopt;
    return GoalQuantityOf(goal, bench, vessel, condition.quantity);
}
