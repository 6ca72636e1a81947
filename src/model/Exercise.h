// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise a teacher sets: its texts in one or more languages, and the goals the bench must
// meet, each a set of conditions on one vessel. Plain data; the storage layer reads it from a
// file and the checker judges the bench against it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BenchReadings.h"

// Language code ("el", "en") to text.
using Texts = std::map<std::string, std::string>;

// The numbers a goal can ask about, each read off one vessel.
enum class Quantity : std::uint8_t {
    Volume,          // ml, liquid and undissolved solid
    LiquidVolume,    // ml
    SolidVolume,     // ml of undissolved solid
    EthanolVolume,   // ml
    ContentsMass,    // g, without the vessel
    Density,         // g/ml
    Concentration,   // % in the unit the meter shows
    BalanceReading,  // g on the display of the balance the vessel stands on
};
inline constexpr std::array<Quantity, 8> AllQuantities{
    Quantity::Volume,        Quantity::LiquidVolume,  Quantity::SolidVolume,
    Quantity::EthanolVolume, Quantity::ContentsMass,  Quantity::Density,
    Quantity::Concentration, Quantity::BalanceReading};

// The value of `quantity` in a vessel of the bench; nullopt for the balance reading of a vessel
// that is not on a switched-on balance.
std::optional<Real> QuantityOf(const BenchReadings& bench, const VesselReading& vessel,
                               Quantity quantity);
// The value as the bench lets the pupil read it: a concentration only on a meter dipped in the
// vessel, a balance reading only on a switched-on balance; nullopt while nothing shows it.
std::optional<Real> ShownQuantityOf(const BenchReadings& bench, const VesselReading& vessel,
                                    Quantity quantity);

// The unit a quantity is given in: "ml", "g", "g/ml", or the meter's "%w/v" or "%v/v".
std::string UnitName(Quantity quantity, ConcentrationUnit unit);
// Whether a unit the pupil typed is this one, written with any case or spacing ("G / ml").
bool SameUnit(const std::string& typed, const std::string& unit);

// An interval: a value with its tolerance, or a lower or upper limit, or both.
struct Bound {
    std::optional<Real> min, max;
    static Bound Around(Real value, Real tolerance) {
        return {value - tolerance, value + tolerance};
    }
    bool Holds(Real x) const { return (!min || x >= *min) && (!max || x <= *max); }
};

struct Condition {
    Quantity quantity = Quantity::Volume;
    // Until the pupil's numbers are drawn, a condition on a number spans the whole range.
    Bound bound;
    ConcentrationUnit unit = ConcentrationUnit::None;  // for a concentration only
    std::string number{};  // the name of the range its value is drawn from; empty for a fixed one
    Real tolerance = 0;  // with a number: the tolerance around its drawn value
};

// A quantity given as a range: each pupil gets one of from, from + step, … up to `to`.
struct NumberRange {
    std::string name;
    Real from = 0, to = 0, step = 1;
};
// Each range's name with the value drawn for the pupil.
using DrawnNumbers = std::vector<std::pair<std::string, Real>>;

// A number the pupil works out and types in, checked against the bench's own value.
struct Answer {
    Quantity quantity = Quantity::Density;
    Real tolerance = 0;
    ConcentrationUnit unit = ConcentrationUnit::None;  // for a concentration only
};

enum class VesselChoice : std::uint8_t { Any, Beaker, Cylinder };

// What a goal's vessel may hold: a content code, and for a code that leaves the solid to the
// vessel (one of the catalogue's further solids), which solid.
struct GoalContents {
    ContentCode code = ContentCode::Empty;
    const Substance* solid = nullptr;
    // A plain code stands for itself: the seed's names need no solid.
    GoalContents(ContentCode c, const Substance* s = nullptr) : code(c), solid(s) {}
    bool operator==(const GoalContents&) const = default;
    // Whether a vessel with this code and this solid holds what is asked.
    bool Matches(ContentCode vesselCode, const Substance* vesselSolid) const {
        return code == vesselCode && (!solid || solid == vesselSolid);
    }
};

struct Goal {
    Texts text;
    VesselChoice vessel = VesselChoice::Any;
    std::optional<int> number;           // which beaker or cylinder, from 1
    std::optional<int> sameVesselAs;     // index of an earlier goal whose vessel this must be
    std::vector<GoalContents> contents;  // accepted contents; empty for any
    std::vector<Condition> conditions;
    std::optional<bool> onBalance;  // on a switched-on balance
    std::optional<bool> meterIn, rodIn;
    std::optional<Answer> answer;
};

struct Exercise {
    std::string id;
    Texts title, statement;
    std::vector<Texts> hints;
    bool ordered = false;  // goals must be met one after another, each staying met
    std::vector<NumberRange> numbers;
    DrawnNumbers drawn;  // the pupil's values of the ranges, once drawn
    std::vector<Goal> goals;
};

// The value of `quantity` for the goal: as QuantityOf, but a goal about one liquid alone reads
// that liquid, so "50 ml of water" reads the water in a beaker of water and ethanol.
std::optional<Real> GoalQuantityOf(const Goal& goal, const BenchReadings& bench,
                                   const VesselReading& vessel, Quantity quantity);
// That value as the bench lets the pupil read it (see ShownQuantityOf); nullopt also for a
// concentration in a unit other than the condition's, which does not apply to this vessel.
std::optional<Real> ShownGoalQuantityOf(const Goal& goal, const Condition& condition,
                                        const BenchReadings& bench, const VesselReading& vessel);

// The text in `language`, else the Greek one, else any.
const std::string& TextIn(const Texts& texts, const std::string& language);
