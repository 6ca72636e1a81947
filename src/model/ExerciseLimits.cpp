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
// saturates at 36 %w/v, sugar water at 100 %w/v, and no share of ethanol passes 100 %v/v.
Real ConcentrationCeiling(const Goal& goal) {
    if (goal.contents.empty()) return 100;
    Real ceiling = 0;
    for (ContentCode code : goal.contents)
        ceiling = std::max(ceiling, code == ContentCode::WaterSalt ? Saturation::Salt : 100.0L);
    return ceiling;
}

// Contents the graduated cylinder never holds: it takes no solid from a box, and from a beaker
// holding a solid in ethanol only the ethanol comes over.
bool CylinderHolds(ContentCode code) {
    return code != ContentCode::Salt && code != ContentCode::Sugar &&
           code != ContentCode::EthanolSalt && code != ContentCode::EthanolSugar;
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
    const bool unitFits = goal.contents.empty() ||
                          std::any_of(goal.contents.begin(), goal.contents.end(),
                                      [&](ContentCode code) { return UnitOfCode(code) == c.unit; });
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
