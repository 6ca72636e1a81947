// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchTypes.h"

#include <array>

#include "Matter.h"

namespace {

struct KindEntry {
    ItemKind kind;
    ItemRole role;
    std::optional<SourceKind> source;  // what it is when poured from
    const char* noun;
    const char* fileName;  // in bench files; never changes, or older files stop opening
    Real capacity;         // ml a vessel holds or a container comes with
};

using R = ItemRole;
using S = SourceKind;

// One row a kind, in the order of the enum (checked below).
constexpr std::array<KindEntry, ItemKindCount> kKinds{{
    {ItemKind::Beaker, R::Vessel, S::Beaker, "ποτήρι", "beaker", BeakerCapacity},
    {ItemKind::Cylinder, R::Vessel, S::Cylinder, "κύλινδρος", "cylinder", CylinderCapacity},
    {ItemKind::Balance, R::Balance, std::nullopt, "ζυγός", "balance", 0},
    {ItemKind::Meter, R::Meter, std::nullopt, "πυκνόμετρο", "pycnometer", 0},
    {ItemKind::Rod, R::Rod, std::nullopt, "ράβδος", "rod", 0},
    {ItemKind::WaterBottle, R::Container, S::WaterBottle, "νερό", "waterBottle", BottleInitialAmount},
    {ItemKind::EthanolBottle, R::Container, S::EthanolBottle, "αιθανόλη", "ethanolBottle", BottleInitialAmount},
    {ItemKind::SaltBox, R::Container, S::SaltBox, "αλάτι", "saltBox", BoxInitialAmount},
    {ItemKind::SugarBox, R::Container, S::SugarBox, "ζάχαρη", "sugarBox", BoxInitialAmount},
    {ItemKind::WasteBin, R::Bin, std::nullopt, "κάδος", "bin", 0},
}};

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
    return true;
}
static_assert(InEnumOrder(), "one row per item kind, in the enum's order");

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
    return RoleOf(kind) == ItemRole::Meter || RoleOf(kind) == ItemRole::Rod;
}

std::optional<SourceKind> SourceKindOf(ItemKind kind) {
    return EntryOf(kind).source;
}

const char* NounOf(ItemKind kind) {
    return EntryOf(kind).noun;
}

const char* FileNameOf(ItemKind kind) {
    return EntryOf(kind).fileName;
}

std::optional<ItemKind> KindOfFileName(std::string_view name) {
    for (const KindEntry& entry : kKinds)
        if (name == entry.fileName) return entry.kind;
    return std::nullopt;
}

Real CapacityOf(ItemKind kind) {
    return EntryOf(kind).capacity;
}

ConcentrationUnit UnitOfCode(ContentCode code) {
    switch (code) {
        case ContentCode::Water:
        case ContentCode::WaterSalt:
        case ContentCode::WaterSugar:
            return ConcentrationUnit::WeightPerVolume;
        case ContentCode::Ethanol:
        case ContentCode::EthanolSalt:
        case ContentCode::WaterEthanol:
        case ContentCode::EthanolSugar:
            return ConcentrationUnit::VolumePerVolume;
        case ContentCode::Empty:
        case ContentCode::Salt:
        case ContentCode::Sugar:
            return ConcentrationUnit::None;
    }
    return ConcentrationUnit::None;  // a number that names no code
}
