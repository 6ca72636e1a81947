// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature model's constants: the hot plate, cooling toward the room, and the bench
// clock's step. docs/model.md gives each figure's source.
#pragma once

#include "Substance.h"

// Contents and a plate this close to the room's temperature are at it: Newton's cooling never
// gets there on its own, and a figure exactly at the room's keeps the arithmetic of a pour at
// room temperature as it always was.
inline constexpr Real SettledWithin = 0.01L;  // °C

namespace Plate {
// The plate's own temperature at each step of the dial rises evenly to this at full power, °C.
inline constexpr Real MaxCelsius = 320.0L;
// The plate follows its dial's temperature with this time constant, heating and cooling, s.
inline constexpr Real TimeConstant = 60.0L;
// The lamp shows the plate is hot above this, °C (and stays lit while the plate cools).
inline constexpr Real HotCelsius = 50.0L;
}  // namespace Plate

// The longest step heating and cooling are computed in, s: a clock tick at ×10 is one step.
inline constexpr Real LongestHeatStep = 1.0L;
