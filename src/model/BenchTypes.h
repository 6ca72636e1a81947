// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary of the bench model: how items are known, where they lie, and the answers the
// bench gives to a drop and to a click. The kinds of item are in ItemKinds.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Combination.h"

// An item's number on its bench: given once, never given again, 0 for none.
using ItemId = std::uint32_t;
inline constexpr ItemId NoItem = 0;

// What a drop of one item on another does.
enum class DropAction : std::uint8_t {
    Refuse,
    Pour,        // the target vessel receives from the source (bottle, box or vessel)
    StandOnPan,  // the source vessel stands on the target balance
    DipMeter,    // the source meter goes into the target vessel
    Stir,        // the source rod goes into the target vessel and stirs
    ThrowAway,   // the target bin takes the source
    StandOnPlate,    // the source beaker stands on the target hot plate
    DipThermometer,  // the source thermometer goes into the target vessel
};

// What a left click on an item did.
enum class ClickResult : std::uint8_t {
    Ignored,   // the item is busy (pouring out, or standing in a vessel)
    Move,      // nothing to let go of: the item may be moved
    Detached,  // one engagement ended (a pour, the balance, the meter or the rod)
};

enum class Tilt : std::uint8_t { Upright = 0, Tilted = 1 };
enum class Switch : std::uint8_t { Off = 0, On = 1 };

// The hot plate's power dial goes from 0 (no heat) to this step (full power).
inline constexpr int PlateDialSteps = 5;

// The unit a concentration is read in: water-based contents by weight per volume, contents with
// ethanol by volume per volume.
enum class ConcentrationUnit : std::uint8_t { None, WeightPerVolume, VolumePerVolume };

// Where an item lies and where it goes back to, in bench coordinates.
struct Place {
    int left = 0, top = 0;
    int homeLeft = 0, homeTop = 0;
    bool operator==(const Place&) const = default;
};

// The unit the meter reads a vessel holding `code` in; None for contents it has no unit for.
ConcentrationUnit UnitOfCode(ContentCode code);
