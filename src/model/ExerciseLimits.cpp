// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseLimits.h"

#include <algorithm>

namespace {

Real CapacityOf(VesselChoice vessel) {
    return vessel == VesselChoice::Cylinder ? CylinderCapacity : BeakerCapacity;
}

bool IsVolume(Quantity q) {
    return q == Quantity::Volume || q == Quantity::LiquidVolume || q == Quantity::SolidVolume ||
           q == Quantity::EthanolVolume;
}

// The highest concentration the meter can show for these contents in this unit: salt water
// saturates at 36 %w/v, a further solid's solution at its own figure, sugar water at 100 %w/v
// (the meter's most), and no share of ethanol passes 100 %v/v.
Real ConcentrationCeiling(const Goal& goal) {
    if (goal.contents.empty()) return 100;
    Real ceiling = 0;
    for (const GoalContents& c : goal.contents) {
        Real most = 100;
        if (c.code == ContentCode::WaterSalt) most = Saturation::Salt;
        if (c.code == ContentCode::WaterSolid && c.solid)
            most = std::min(most, SaturationInWater(*c.solid));
        ceiling = std::max(ceiling, most);
    }
    return ceiling;
}

// Contents the graduated cylinder never holds: it takes no solid from a box, and from a beaker
// holding a solid in ethanol only the ethanol comes over.
bool CylinderHolds(const GoalContents& c) {
    switch (c.code) {
        case ContentCode::Salt:
        case ContentCode::Sugar:
        case ContentCode::Solid:
        case ContentCode::EthanolSalt:
        case ContentCode::EthanolSugar:
        case ContentCode::EthanolSolid:
            return false;
        case ContentCode::Empty:
        case ContentCode::Water:
        case ContentCode::Ethanol:
        case ContentCode::WaterSalt:
        case ContentCode::WaterEthanol:
        case ContentCode::WaterSugar:
        case ContentCode::WaterSolid:
            return true;
    }
    return true;
}

void CheckCondition(const Goal& goal, const Condition& c, std::vector<GoalProblem>& problems) {
    const Bound& b = c.bound;
    if (b.min && b.max && *b.min > *b.max)
        problems.push_back({GoalProblemKind::EmptyRange, c.quantity});
    if (b.max && *b.max < 0) problems.push_back({GoalProblemKind::BelowZero, c.quantity});
    if (IsVolume(c.quantity) && b.min && *b.min > CapacityOf(goal.vessel))
        problems.push_back({GoalProblemKind::AboveCapacity, c.quantity, CapacityOf(goal.vessel)});
    if (c.quantity != Quantity::Concentration) return;
    if (b.min && *b.min > ConcentrationCeiling(goal))
        problems.push_back(
            {GoalProblemKind::ConcentrationLimit, c.quantity, ConcentrationCeiling(goal)});
    const bool unitFits =
        goal.contents.empty() ||
        std::any_of(goal.contents.begin(), goal.contents.end(),
                    [&](const GoalContents& g) { return UnitOfCode(g.code) == c.unit; });
    if (!unitFits) problems.push_back({GoalProblemKind::UnitOfContents, c.quantity});
}

}  // namespace

std::vector<GoalProblem> ProblemsOf(const Goal& goal, std::size_t index) {
    std::vector<GoalProblem> problems;
    for (const Condition& c : goal.conditions) CheckCondition(goal, c, problems);
    if (goal.vessel == VesselChoice::Cylinder && !goal.contents.empty() &&
        std::none_of(goal.contents.begin(), goal.contents.end(), CylinderHolds))
        problems.push_back({GoalProblemKind::ContentsNotInVessel, std::nullopt});
    if (goal.sameVesselAs &&
        (*goal.sameVesselAs < 0 || static_cast<std::size_t>(*goal.sameVesselAs) >= index))
        problems.push_back({GoalProblemKind::SameVesselOrder, std::nullopt});
    return problems;
}
