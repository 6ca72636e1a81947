// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchTypes.h"

#include <array>

#include "Matter.h"

namespace {

struct KindEntry {
    ItemKind kind;
    const char* noun;
};

constexpr std::array<KindEntry, ItemKindCount> kKinds{{
    {ItemKind::Beaker, "ποτήρι"},
    {ItemKind::Cylinder, "κύλινδρος"},
    {ItemKind::Balance, "ζυγός"},
    {ItemKind::Meter, "πυκνόμετρο"},
    {ItemKind::Rod, "ράβδος"},
    {ItemKind::WaterBottle, "νερό"},
    {ItemKind::EthanolBottle, "οινόπνευμα"},
    {ItemKind::SaltBox, "αλάτι"},
    {ItemKind::SugarBox, "ζάχαρη"},
    {ItemKind::WasteBin, "κάδος"},
}};

}  // namespace

bool IsVessel(ItemKind kind) {
    return kind == ItemKind::Beaker || kind == ItemKind::Cylinder;
}

bool IsContainer(ItemKind kind) {
    return kind == ItemKind::WaterBottle || kind == ItemKind::EthanolBottle ||
           kind == ItemKind::SaltBox || kind == ItemKind::SugarBox;
}

bool IsProbe(ItemKind kind) {
    return kind == ItemKind::Meter || kind == ItemKind::Rod;
}

SourceKind SourceKindOf(ItemKind kind) {
    switch (kind) {
        case ItemKind::EthanolBottle:
            return SourceKind::EthanolBottle;
        case ItemKind::SaltBox:
            return SourceKind::SaltBox;
        case ItemKind::SugarBox:
            return SourceKind::SugarBox;
        case ItemKind::Beaker:
            return SourceKind::Beaker;
        case ItemKind::Cylinder:
            return SourceKind::Cylinder;
        default:
            return SourceKind::WaterBottle;
    }
}

const char* NounOf(ItemKind kind) {
    for (const KindEntry& entry : kKinds)
        if (entry.kind == kind) return entry.noun;
    return "";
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
        default:
            return ConcentrationUnit::None;
    }
}
