// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cylinder100ml.h"

namespace {
const TVessel::Traits CylinderTraits{
    ItemKind::Cylinder,
    "CYLINDER100ML_UP7",
    "CYLINDER100ML_DOWN7",
    "Cylinder100ml image not loaded",
    60,  // the meter's probe stays above the narrow foot
    3,
};
}  // namespace

TCylinder100ml::TCylinder100ml(QWidget* bench) : TVessel(bench, CylinderTraits) {}
