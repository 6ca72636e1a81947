// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary of the bench model: which things lie on the bench, how they are known, and the
// answers the bench gives to a drop and to a click.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Combination.h"

// An item's number on its bench: given once, never given again, 0 for none.
using ItemId = std::uint32_t;
inline constexpr ItemId NoItem = 0;

enum class ItemKind : std::uint8_t {
    Beaker,
    Cylinder,
    Balance,
    Meter,  // the concentration meter (pycnometer)
    Rod,
    WaterBottle,
    EthanolBottle,
    SaltBox,
    SugarBox,
    WasteBin,
};
inline constexpr int ItemKindCount = 10;

// What an item does on the bench. The rules ask an item's role, never which of the bottles or
// boxes it is, so a new bottle or box is a new kind with an existing role.
enum class ItemRole : std::uint8_t {
    Vessel,     // receives pours and pours out: the beaker, the cylinder
    Container,  // a bottle or a box that pours what it holds
    Balance,    // a vessel stands on its pan
    Meter,      // dipped into a vessel, reads its concentration
    Rod,        // stands in a vessel and stirs
    Bin,        // takes what is thrown away
};

// What a drop of one item on another does.
enum class DropAction : std::uint8_t {
    Refuse,
    Pour,        // the target vessel receives from the source (bottle, box or vessel)
    StandOnPan,  // the source vessel stands on the target balance
    DipMeter,    // the source meter goes into the target vessel
    Stir,        // the source rod goes into the target vessel and stirs
    ThrowAway,   // the target bin takes the source
};

// What a left click on an item did.
enum class ClickResult : std::uint8_t {
    Ignored,   // the item is busy (pouring out, or standing in a vessel)
    Move,      // nothing to let go of: the item may be moved
    Detached,  // one engagement ended (a pour, the balance, the meter or the rod)
};

enum class Tilt : std::uint8_t { Upright = 0, Tilted = 1 };
enum class Switch : std::uint8_t { Off = 0, On = 1 };

// The unit a concentration is read in: water-based contents by weight per volume, contents with
// ethanol by volume per volume.
enum class ConcentrationUnit : std::uint8_t { None, WeightPerVolume, VolumePerVolume };

// Where an item lies and where it goes back to, in bench coordinates.
struct Place {
    int left = 0, top = 0;
    int homeLeft = 0, homeTop = 0;
    bool operator==(const Place&) const = default;
};

ItemRole RoleOf(ItemKind kind);
bool IsVessel(ItemKind kind);
bool IsContainer(ItemKind kind);
bool IsProbe(ItemKind kind);  // the meter or the rod
// The kind of pour source the item is; none for items that cannot be poured from.
std::optional<SourceKind> SourceKindOf(ItemKind kind);
// The unit the meter reads a vessel holding `code` in; None for contents it has no unit for.
ConcentrationUnit UnitOfCode(ContentCode code);
// The Greek noun an item is called by, numbered after it ("ποτήρι 1").
const char* NounOf(ItemKind kind);
// The kind's name in bench files ("beaker"), and the kind of such a name.
const char* FileNameOf(ItemKind kind);
std::optional<ItemKind> KindOfFileName(std::string_view name);
// The most a vessel holds or the amount a container comes with, ml; 0 for the other items.
Real CapacityOf(ItemKind kind);
