// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of thing that lie on a bench and the role each plays. The vessels, instruments and the
// bin are the bench's own; the bottles and boxes come from the substance catalogue, one for each
// substance, so a new substance brings its container without a line of code here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Substance.h"

// The item kinds in one list: the bench's own, then a container for each catalogue record in the
// catalogue's order, then the bin. Code never switches over a kind (a new substance adds one);
// it asks the kind's role, or its substance.
enum class ItemKind : std::uint8_t {
    Beaker,
    Cylinder,
    Balance,
    Meter,  // the concentration meter (pycnometer)
    Rod,
    HotPlate,
    Thermometer,
#define KEMRA_CONTAINER_KIND(kind, record) kind,
    KEMRA_CONTAINER_KINDS(KEMRA_CONTAINER_KIND)
#undef KEMRA_CONTAINER_KIND
    WasteBin,
};
inline constexpr int ItemKindCount = static_cast<int>(ItemKind::WasteBin) + 1;
// The place of the first catalogue record's container among the kinds; the others follow it.
inline constexpr int FirstContainerKind = static_cast<int>(ItemKind::Thermometer) + 1;
static_assert(ItemKindCount == FirstContainerKind + kSubstances.size() + 1,
              "a container for each catalogue record, between the thermometer and the bin");

// What an item does on the bench. The rules ask an item's role, never which of the bottles or
// boxes it is.
enum class ItemRole : std::uint8_t {
    Vessel,     // receives pours and pours out: the beaker, the cylinder
    Container,  // a bottle or a box that pours what it holds
    Balance,    // a vessel stands on its pan
    Meter,      // dipped into a vessel, reads its concentration
    Rod,        // stands in a vessel and stirs
    HotPlate,   // a beaker stands on it and is heated
    Thermometer,  // dipped into a vessel, reads its temperature
    Bin,        // takes what is thrown away
};

// The probes: what stands in a vessel (the meter, the rod, the thermometer), by role, in the order a left click on
// the vessel lets them go. A vessel lists the probes in it in this order, one of each role at
// most (BenchItemState::probes); a new probe is one more role here.
inline constexpr ItemRole ProbeRoles[] = {ItemRole::Meter, ItemRole::Rod, ItemRole::Thermometer};

ItemRole RoleOf(ItemKind kind);
bool IsVessel(ItemKind kind);
bool IsContainer(ItemKind kind);
bool IsProbe(ItemKind kind);  // one of ProbeRoles
// Whether something can be poured from it: a vessel or a container.
bool PoursFrom(ItemKind kind);
// What a bottle or a box of this kind holds; null for every other kind.
const Substance* SubstanceOf(ItemKind kind);
// The bottle or box a substance comes in.
ItemKind ContainerKindOf(const Substance& substance);

// The Greek noun an item is called by, numbered after it ("ποτήρι 1").
const char* NounOf(ItemKind kind);
// The kind's name in bench files ("beaker"), and the kind of such a name.
const char* FileNameOf(ItemKind kind);
std::optional<ItemKind> KindOfFileName(std::string_view name);
// The most a vessel holds or the amount a container comes with, ml; 0 for the other items.
Real CapacityOf(ItemKind kind);
