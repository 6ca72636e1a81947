// SPDX-License-Identifier: GPL-3.0-or-later
// Tests give vessels their contents in one of two ways: consistent contents through
// VesselModel::Fill, or a part of a state set on its own through Alter, which changes the plain
// values past the setters and what they tell (a state no step leads to, or one under test).
#pragma once

#include "ModelPrinting.h"
#include "Vessel.h"

template <class Change>
void Alter(VesselModel& v, Change change) {
    VesselContents c = v.Contents();
    change(c);
    v.Load(c);
}

inline void SetMode(VesselModel& v, PourMode mode) {
    Alter(v, [mode](VesselContents& c) { c.pourMode = mode; });
}

inline void SetCode(VesselModel& v, ContentCode code) {
    Alter(v, [code](VesselContents& c) { c.matterial.Code = code; });
}
