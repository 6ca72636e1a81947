// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedBench.h"

#include <array>

namespace {

constexpr std::array<SavedKindInfo, 10> kKinds{{
    {SavedKind::Bin, SavedRole::Bin, "bin", 0},
    {SavedKind::Beaker, SavedRole::Vessel, "beaker", BeakerCapacity},
    {SavedKind::Cylinder, SavedRole::Vessel, "cylinder", CylinderCapacity},
    {SavedKind::Balance, SavedRole::Balance, "balance", 0},
    {SavedKind::Pycnometer, SavedRole::Pycnometer, "pycnometer", 0},
    {SavedKind::Rod, SavedRole::Rod, "rod", 0},
    {SavedKind::WaterBottle, SavedRole::Container, "waterBottle", BottleInitialAmount},
    {SavedKind::EthanolBottle, SavedRole::Container, "ethanolBottle", BottleInitialAmount},
    {SavedKind::SaltBox, SavedRole::Container, "saltBox", BoxInitialAmount},
    {SavedKind::SugarBox, SavedRole::Container, "sugarBox", BoxInitialAmount},
}};

}  // namespace

const SavedKindInfo& InfoOf(SavedKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

std::optional<SavedKind> KindNamed(const std::string& name) {
    for (const SavedKindInfo& info : kKinds)
        if (name == info.name) return info.kind;
    return std::nullopt;
}

const SavedItem* SavedBench::Find(int id) const {
    for (const SavedItem& item : items)
        if (item.id == id) return &item;
    return nullptr;
}
