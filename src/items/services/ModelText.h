// SPDX-License-Identifier: GPL-3.0-or-later
// The model knows nothing of Qt, so the texts it hands out (what a vessel holds) are its Greek
// source texts; they are translated here, and only here, on their way to the screen.
#pragma once

#include <QString>
#include <string_view>

// The text in the bench's language; an empty text stays empty.
QString ModelText(std::string_view greek);

// The translation context of the model's texts.
inline constexpr const char* ModelTextContext = "Matter";
