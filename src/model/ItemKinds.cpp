// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemKinds.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "Matter.h"

namespace {

// Answers questions about an item kind from one table built at compile time, in which a row's
// position is the numeric value of its ItemKind. MakeKinds lays down the bench's own rows, one row
// for each catalogue substance, then the bin, matching the enum's order. The role questions read a
// kind's row through RoleOf, while KindOfFileName and ContainerKindOf go the other way, from a
// name or a substance back to a position.
struct KindEntry {
    ItemRole role;
    const Substance* substance;  // what a container holds
    const char* noun;
    const char* fileName;  // in bench files; never changes, or older files stop opening
};

using R = ItemRole;

// The bench's own kinds; the containers between the rod and the bin come from the catalogue.
constexpr KindEntry kBeaker{R::Vessel, nullptr, "ποτήρι", "beaker"};
// Keep these rows in the enum's order. The assert below compares only the count, so two swapped
// rows would still compile and give each kind the other's role and names.
constexpr KindEntry kOwnKinds[] = {
    kBeaker,
    {R::Vessel, nullptr, "κύλινδρος", "cylinder"},
    {R::Balance, nullptr, "ζυγός", "balance"},
    {R::Meter, nullptr, "πυκνόμετρο", "pycnometer"},
    {R::Rod, nullptr, "ράβδος", "rod"},
    {R::HotPlate, nullptr, "θερμαντική πλάκα", "hotPlate"},
    {R::Thermometer, nullptr, "θερμόμετρο", "thermometer"},
};
constexpr KindEntry kBin{R::Bin, nullptr, "κάδος", "bin"};
static_assert(std::size(kOwnKinds) == FirstContainerKind, "one row per kind before the containers");

constexpr std::array<KindEntry, ItemKindCount> MakeKinds() {
    std::array<KindEntry, ItemKindCount> kinds{};
    std::size_t i = 0;
    for (const KindEntry& own : kOwnKinds) kinds[i++] = own;
    // Iterates by reference so that &held is the address of the catalogue's record, which outlives
    // the table; a copy's address would not.
    for (const Substance& held : kSubstances)
        kinds[i++] = {R::Container, &held, held.nounEl, held.containerFile};
    kinds[i] = kBin;
    return kinds;
}

constexpr std::array<KindEntry, ItemKindCount> kKinds = MakeKinds();

const KindEntry& EntryOf(ItemKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

}  // namespace

ItemRole RoleOf(ItemKind kind) {
    return EntryOf(kind).role;
}

bool IsVessel(ItemKind kind) {
    return RoleOf(kind) == ItemRole::Vessel;
}

bool IsContainer(ItemKind kind) {
    return RoleOf(kind) == ItemRole::Container;
}

bool IsProbe(ItemKind kind) {
    return std::ranges::find(ProbeRoles, RoleOf(kind)) != std::end(ProbeRoles);
}

bool PoursFrom(ItemKind kind) {
    return IsVessel(kind) || IsContainer(kind);
}

const Substance* SubstanceOf(ItemKind kind) {
    return EntryOf(kind).substance;
}

ItemKind ContainerKindOf(const Substance& substance) {
    // The argument must be an element of kSubstances itself, not a copy, because its index comes
    // from its address: the third record is at offset 2, giving kind 7 + 2 = 9.
    return static_cast<ItemKind>(FirstContainerKind + (&substance - kSubstances.data()));
}

const char* NounOf(ItemKind kind) {
    return EntryOf(kind).noun;
}

const char* FileNameOf(ItemKind kind) {
    return EntryOf(kind).fileName;
}

std::optional<ItemKind> KindOfFileName(std::string_view name) {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (name == kKinds[i].fileName) return static_cast<ItemKind>(i);
    return std::nullopt;
}

Real CapacityOf(ItemKind kind) {
    // Only container rows have a substance, so the vessels and instruments fall through to the
    // tests below.
    if (const Substance* held = SubstanceOf(kind))
        return held->container == ContainerShape::Box ? BoxInitialAmount : BottleInitialAmount;
    if (kind == ItemKind::Beaker) return BeakerCapacity;
    if (kind == ItemKind::Cylinder) return CylinderCapacity;
    return 0;
}
