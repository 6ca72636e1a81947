// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers on the instruments' displays: fixed notation with a fixed count of decimals and the
// decimal separator of the bench's language (the default locale).
#pragma once

#include <QString>
#include <string>

#include "Matter.h"

// `value` with exactly `decimals` decimals and a point, no group separators. The value is first
// taken to 15 significant digits, then rounded half away from zero, so a mass that the sums have
// left a hair below 100.395 still reads 100.40, as its decimal value says.
std::string FormatFixed(Real value, int decimals);

// The same with the decimal separator of the default locale, which the bench's language sets.
QString DisplayNumber(Real value, int decimals);
