// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own modules (sound, graphs) are shared libraries loaded when first wanted, from
// the folders ModuleFolders() names, and never unloaded: what they make lives as long as the
// program.
#pragma once

#include <QFunctionPointer>
#include <QString>

// The module's exported function `entry`, from the first of the folders holding `fileName`;
// null when none has it, with `why` saying what went wrong ("not found" when no folder did).
QFunctionPointer ModuleEntry(const QString& fileName, const char* entry, QString* why);
