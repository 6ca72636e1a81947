// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version, from the build (the project's version in CMakeLists.txt).
#pragma once

#include <QString>

inline QString ProgramVersion() {
    return QStringLiteral(KEMRA_VERSION);
}
