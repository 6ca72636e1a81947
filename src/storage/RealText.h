// SPDX-License-Identifier: GPL-3.0-or-later
// Quantities as text that reads back to the very same long double: the shortest decimal that
// does, whatever the user's locale. JSON numbers pass through double in every reader, which would
// lose the extended precision the pours are computed in.
#pragma once

#include <optional>
#include <string>

#include "Matter.h"

std::string RealToText(Real value);
// The value of the whole text, or nothing when it is not a number (or has anything after it).
std::optional<Real> TextToReal(const std::string& text);
