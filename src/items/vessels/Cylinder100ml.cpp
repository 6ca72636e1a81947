// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cylinder100ml.h"

namespace {
// 5 px to the left and back.
constexpr StirRun CylinderRuns[] = {
    {1, {-1, -1}}, {3, {-1, 0}}, {1, {-1, +1}}, {1, {+1, +1}}, {3, {+1, 0}}, {1, {+1, -1}},
};
constexpr auto CylinderStirPath = ExpandStirRuns<10>(CylinderRuns);
static_assert(EndsWhereItBegan(CylinderStirPath));

const TVessel::Traits CylinderTraits{
    .kind = ItemKind::Cylinder,
    .upright = "CYLINDER100ML_UP7",
    .tilted = "CYLINDER100ML_DOWN7",
    .missingMessage = "Cylinder100ml image not loaded",
    .meterLift = 60,  // the meter's probe stays above the narrow foot
    .rodShift = 3,
    .panShift = 0,
    .stirPath = CylinderStirPath,
};
}  // namespace

TCylinder100ml::TCylinder100ml(QWidget* bench) : TVessel(bench, CylinderTraits) {}
