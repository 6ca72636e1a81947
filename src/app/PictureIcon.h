// SPDX-License-Identifier: GPL-3.0-or-later
// Icons made from the program's pixel pictures. The picture is decoded when the icon is first
// drawn or measured, not when it is made: the menu's pictures cost the start nothing.
#pragma once

#include <QIcon>

// The glyphs are pixel pictures: on a dense screen they grow by whole pixels, never smoothed, so
// the icon carries them ready at each whole scale. A null icon when the picture is missing.
QIcon IconOf(const char* picture);
// The same icon, made from the picture only once it is needed, and at a scale only once a screen
// of that scale asks for it.
QIcon LazyIconOf(const char* picture);
// The program's own icon at every size it comes in, with its transparent corners.
QIcon ProgramIcon();
