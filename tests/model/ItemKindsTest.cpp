// SPDX-License-Identifier: GPL-3.0-or-later
// The item kinds: the bench's own and a bottle or box for each substance of the catalogue, every
// one known by a name of its own in bench files.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ItemKinds.h"
#include "Matter.h"

namespace {

// Goes over the whole catalogue there and back: from a substance to its kind, then from the kind
// to its role, substance, noun and capacity. SubstanceOf is compared by address, so it must hand
// back the catalogue's own entry, not an equal copy.
TEST(ItemKindsTest, EverySubstanceComesInAContainerOfItsOwn) {
    for (const Substance& substance : kSubstances) {
        SCOPED_TRACE(substance.id);
        const ItemKind kind = ContainerKindOf(substance);
        EXPECT_EQ(RoleOf(kind), ItemRole::Container);
        EXPECT_EQ(SubstanceOf(kind), &substance);
        EXPECT_EQ(std::string(NounOf(kind)), substance.nounEl);
        EXPECT_EQ(CapacityOf(kind), substance.container == ContainerShape::Box
                                        ? BoxInitialAmount
                                        : BottleInitialAmount);
    }
}

// The names in files stand here as literals on purpose: the round trip in the next test would
// still pass after a renaming, while bench files written with the old name could no longer be
// matched.
TEST(ItemKindsTest, TheSeedKeepsItsKindsAndTheirNamesInFiles) {
    const struct {
        ItemKind kind;
        const char* substance;
        const char* file;
        const char* noun;
    } seed[] = {
        {ItemKind::WaterBottle, "water", "waterBottle", "νερό"},
        {ItemKind::EthanolBottle, "ethanol", "ethanolBottle", "αιθανόλη"},
        {ItemKind::SaltBox, "salt", "saltBox", "αλάτι"},
        {ItemKind::SugarBox, "sugar", "sugarBox", "ζάχαρη"},
    };
    for (const auto& s : seed) {
        SCOPED_TRACE(s.file);
        EXPECT_EQ(ContainerKindOf(*FindSubstance(s.substance)), s.kind);
        EXPECT_EQ(std::string(FileNameOf(s.kind)), s.file);
        EXPECT_EQ(std::string(NounOf(s.kind)), s.noun);
    }
}

// Casts each number below ItemKindCount to a kind, so the kinds must run from 0 without gaps.
TEST(ItemKindsTest, EachKindHasOneNameInFilesThatLeadsBackToIt) {
    std::set<std::string> names;
    for (int i = 0; i < ItemKindCount; ++i) {
        const auto kind = static_cast<ItemKind>(i);
        SCOPED_TRACE(FileNameOf(kind));
        // insert gives false for a name already in the set, so two kinds sharing one name fail
        // here.
        EXPECT_TRUE(names.insert(FileNameOf(kind)).second);
        EXPECT_EQ(KindOfFileName(FileNameOf(kind)), kind);
        // Both sides are yes or no: a container has a substance, and a kind that is no container
        // has none.
        EXPECT_EQ(SubstanceOf(kind) != nullptr, IsContainer(kind));
        EXPECT_EQ(PoursFrom(kind), IsVessel(kind) || IsContainer(kind));
    }
    EXPECT_EQ(KindOfFileName("saltbox"), std::nullopt);  // names are matched exactly
    EXPECT_EQ(RoleOf(ItemKind::WasteBin), ItemRole::Bin);
}

}  // namespace
