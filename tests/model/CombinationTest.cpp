// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/ModelPrinting.h"
#include "Combination.h"
#include "Matter.h"

namespace {

using enum ContentCode;

// Checks the two lookups that say what a beaker or a cylinder holds once a given source pours into
// it. Both take the current code, the kind of source and, for a source that is itself a vessel,
// the code it holds; they return an entry, or nothing when the pour is refused. For each vessel,
// one test compares which pairs have an entry with a table written out by hand, and others check
// the code, phase, modes and hint inside the entries. No bench is needed, because the lookups work
// on codes and kinds alone.
constexpr ItemKind kContainers[] = {ItemKind::WaterBottle, ItemKind::EthanolBottle,
                                      ItemKind::SaltBox, ItemKind::SugarBox};

// Codes in the order of AllContentCodes.
using Codes = std::vector<ContentCode>;

// The source codes a vessel holding `current` takes from a vessel of this kind.
template <typename Lookup>
Codes AcceptedSourceCodes(Lookup lookup, ContentCode current, ItemKind kind) {
    // The result keeps the order of AllContentCodes and vectors compare element by element, so the
    // expected lists must be in that order too. Every code is tried, including those for further
    // solids; as no row lists them, the plain lookups must refuse them.
    Codes accepted;
    for (ContentCode code : AllContentCodes)
        if (lookup(current, kind, code)) accepted.push_back(code);
    return accepted;
}

// Bench files store these numbers: they may never change.
TEST(ContentCodes, KeepTheNumbersBenchFilesStore) {
    // Comparing the full list catches a changed number, a changed order and an added or removed
    // code alike. The numbers have gaps, so a code's position in the list cannot stand in for its
    // value.
    std::vector<int> numbers;
    for (ContentCode code : AllContentCodes) numbers.push_back(static_cast<int>(code));
    // The seed's ten, then the three a further solid of the catalogue is held under.
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 4, 5, 8, 9, 12, 13, 14, 16, 17, 18}));
    EXPECT_STREQ(HintOfCode(Empty), "");
}

// The drag-over table of which non-empty beaker takes which source, checked against the
// combination tables: every refusal there is a missing entry here and back.
struct BeakerAcceptance {
    ContentCode code;
    // A bottle or box has a fixed content, so yes or no is enough for it.
    bool water, ethanol, salt, sugar;
    // A source vessel can hold many things, so these list the codes accepted from a beaker and
    // from a cylinder.
    Codes beakers, cylinders;
};

TEST(BeakerCombination, EntriesMatchTheAcceptanceTable) {
    // No row lets a third substance in: WaterSalt refuses ethanol and sugar, and WaterEthanol
    // refuses both boxes. Salt and sugar never meet either. The cylinder lists lack dry solids and
    // ethanol with a solid, since a cylinder does not hold those.
    const BeakerAcceptance rows[] = {
        {Water, true, true, true, true,
         Codes{Water, Ethanol, Salt, Sugar, WaterSalt, WaterEthanol, WaterSugar},
         Codes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar}},
        {Ethanol, true, true, true, true,
         Codes{Water, Ethanol, Salt, Sugar, EthanolSalt, WaterEthanol, EthanolSugar},
         Codes{Water, Ethanol, WaterEthanol}},
        {Salt, true, true, true, false, Codes{Water, Ethanol, Salt, WaterSalt, EthanolSalt},
         Codes{Water, Ethanol, WaterSalt}},
        {Sugar, true, true, false, true, Codes{Water, Ethanol, Sugar, WaterSugar, EthanolSugar},
         Codes{Water, Ethanol, WaterSugar}},
        {WaterSalt, true, false, true, false, Codes{Water, Salt, WaterSalt},
         Codes{Water, WaterSalt}},
        {EthanolSalt, false, true, true, false, Codes{Ethanol, Salt, EthanolSalt}, Codes{Ethanol}},
        {WaterEthanol, true, true, false, false, Codes{Water, Ethanol, WaterEthanol},
         Codes{Water, Ethanol, WaterEthanol}},
        {WaterSugar, true, false, false, true, Codes{Water, Sugar, WaterSugar},
         Codes{Water, WaterSugar}},
        {EthanolSugar, false, true, false, true, Codes{Ethanol, Sugar, EthanolSugar},
         Codes{Ethanol}},
        // Empty: every source that holds something.
        {Empty, true, true, true, true,
         Codes{Water, Ethanol, Salt, Sugar, WaterSalt, EthanolSalt, WaterEthanol, WaterSugar,
               EthanolSugar},
         Codes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar}},
    };
    auto lookup = [](ContentCode c, ItemKind k, ContentCode s) {
        return BeakerCombination(c, k, s).has_value();
    };
    for (const BeakerAcceptance& row : rows) {
        // Names the row in every failure of this pass, as the expectations below look the same for
        // all rows.
        SCOPED_TRACE("beaker holding " + testing::PrintToString(row.code));
        EXPECT_EQ(BeakerCombination(row.code, ItemKind::WaterBottle).has_value(), row.water);
        EXPECT_EQ(BeakerCombination(row.code, ItemKind::EthanolBottle).has_value(), row.ethanol);
        EXPECT_EQ(BeakerCombination(row.code, ItemKind::SaltBox).has_value(), row.salt);
        EXPECT_EQ(BeakerCombination(row.code, ItemKind::SugarBox).has_value(), row.sugar);
        EXPECT_EQ(AcceptedSourceCodes(lookup, row.code, ItemKind::Beaker), row.beakers);
        EXPECT_EQ(AcceptedSourceCodes(lookup, row.code, ItemKind::Cylinder), row.cylinders);
    }
}

// A beaker's phase, mode and hint follow from the new code; the ethanol bottle alone names
// ethanol with salt its own way. Colour is not in the entry: ApplyPourStart sets it.
TEST(BeakerCombination, PhaseModeAndHintFollowTheNewCode) {
    auto check = [](ContentCode current, ItemKind kind, ContentCode src) {
        // A refused pair has no entry to inspect. Which pairs are refused is settled by the
        // acceptance test, so they are skipped here.
        const auto entry = BeakerCombination(current, kind, src);
        if (!entry) return;
        SCOPED_TRACE(testing::PrintToString(current) + " <- " + testing::PrintToString(src));
        EXPECT_EQ(entry->Phase, PhaseOfCode(entry->Code));
        // Anything neither purely liquid nor purely solid is received as a mixture. Salt water
        // poured into an empty beaker, for one, has to give InMixture.
        const PourMode mode = entry->Phase == MatterPhase::Liquid  ? PourMode::InLiquid
                              : entry->Phase == MatterPhase::Solid ? PourMode::InSolid
                                                                   : PourMode::InMixture;
        EXPECT_EQ(entry->Mode, mode);
        // Both conditions matter: the same code reached from a salt box, or ethanol from a beaker,
        // keeps the usual hint.
        const bool bottleWording = kind == ItemKind::EthanolBottle && entry->Code == EthanolSalt;
        EXPECT_STREQ(entry->Hint, bottleWording ? EthanolSaltBottleHint : HintOfCode(entry->Code));
    };
    // Bottles and boxes are tried once per current code, with Empty as the source code; beakers
    // and cylinders are tried with every code they might hold.
    for (ContentCode current : AllContentCodes) {
        for (ItemKind kind : kContainers) check(current, kind, Empty);
        for (ContentCode src : AllContentCodes) {
            check(current, ItemKind::Beaker, src);
            check(current, ItemKind::Cylinder, src);
        }
    }
}

TEST(BeakerCombination, EthanolWithSaltIsNamedByHowItWasReached) {
    struct Case {
        ContentCode current;
        ItemKind source;
        ContentCode sourceCode;
        const char* hint;
    };
    // All six routes end in EthanolSalt, and only the source decides the wording. The bottle gives
    // the name with sodium chloride; the salt box, a beaker and a cylinder give the one with plain
    // salt, even when the vessel brings the same ethanol as the bottle.
    const Case cases[] = {
        {Salt, ItemKind::EthanolBottle, Empty, "Αιθανόλη, Χλωριούχο νάτριο"},
        {EthanolSalt, ItemKind::EthanolBottle, Empty, "Αιθανόλη, Χλωριούχο νάτριο"},
        {Ethanol, ItemKind::SaltBox, Empty, "Αιθανόλη, Αλάτι"},
        {EthanolSalt, ItemKind::SaltBox, Empty, "Αιθανόλη, Αλάτι"},
        {Salt, ItemKind::Beaker, Ethanol, "Αιθανόλη, Αλάτι"},
        {Salt, ItemKind::Cylinder, Ethanol, "Αιθανόλη, Αλάτι"},
    };
    for (const Case& c : cases) {
        const auto entry = BeakerCombination(c.current, c.source, c.sourceCode);
        // The lines below dereference the entry, so a missing one has to end the test here.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Code, EthanolSalt);
        EXPECT_STREQ(entry->Hint, c.hint);
    }
}

// A source beaker pours liquid, solid or liquid with solid. Ethanol with salt or sugar pours as
// a mixture only where the solid may join what is there already.
TEST(BeakerCombination, SourceBeakerModes) {
    // The source comes first here so that a row reads as "source into current". The lookup takes
    // the current code first, so the call below swaps them.
    struct Case {
        ContentCode source;
        ContentCode current;
        PourMode mode;
    };
    // Ethanol with salt pours as a mixture into ethanol but as a liquid into salt or into ethanol
    // with salt, where the solid is already present. Water with sugar does not follow this: into a
    // beaker of sugar it still pours as a mixture.
    const Case cases[] = {
        {Water, Empty, PourMode::OutLiquid},
        {Ethanol, Salt, PourMode::OutLiquid},
        {WaterEthanol, Water, PourMode::OutLiquid},
        {Salt, Water, PourMode::OutSolid},
        {Sugar, EthanolSugar, PourMode::OutSolid},
        {WaterSalt, Empty, PourMode::OutMixture},
        {WaterSugar, Sugar, PourMode::OutMixture},
        {EthanolSalt, Empty, PourMode::OutMixture},
        {EthanolSalt, Ethanol, PourMode::OutMixture},
        {EthanolSalt, Salt, PourMode::OutLiquid},
        {EthanolSalt, EthanolSalt, PourMode::OutLiquid},
        {EthanolSugar, Empty, PourMode::OutMixture},
        {EthanolSugar, Ethanol, PourMode::OutMixture},
        {EthanolSugar, Sugar, PourMode::OutLiquid},
        {EthanolSugar, EthanolSugar, PourMode::OutLiquid},
    };
    for (const Case& c : cases) {
        const auto entry = BeakerCombination(c.current, ItemKind::Beaker, c.source);
        const std::string pair =
            testing::PrintToString(c.source) + " into " + testing::PrintToString(c.current);
        ASSERT_TRUE(entry) << pair;
        EXPECT_EQ(entry->SourceMode, c.mode) << pair;
    }
    // A cylinder gives liquid whatever the pair, so every entry found is held to the one mode.
    for (ContentCode current : AllContentCodes) {
        for (ContentCode src : AllContentCodes) {
            if (const auto entry = BeakerCombination(current, ItemKind::Cylinder, src)) {
                EXPECT_EQ(entry->SourceMode, PourMode::OutLiquid);
            }
        }
    }
    // Bottles and boxes have no pour mode of their own to set, hence None.
    for (ItemKind kind : kContainers)
        EXPECT_EQ(BeakerCombination(Empty, kind)->SourceMode, PourMode::None);
}

TEST(BeakerCombination, AnEmptyBeakerTakesTheSourcesOwnMaterial) {
    // Stands for any catalogue solid other than salt and sugar. The codes named by their solids do
    // not say which solid is meant, so CombineSolids has to be told.
    const Substance& nitrate = SubstanceNamed("potassium_nitrate");
    for (ContentCode src : AllContentCodes) {
        // An empty source has nothing to give, so there is no entry to expect.
        if (src == Empty) continue;
        // The codes named by their solids are read through salt's, their solid known.
        const auto entry = NamedBySolids(src)
                               ? CombineSolids(BeakerCombination, Empty, nullptr,
                                               ItemKind::Beaker, src, &nitrate)
                               : BeakerCombination(Empty, ItemKind::Beaker, src);
        ASSERT_TRUE(entry) << testing::PrintToString(src);
        EXPECT_EQ(entry->Code, src);
    }
    EXPECT_EQ(BeakerCombination(Empty, ItemKind::Beaker, WaterSalt)->Mode, PourMode::InMixture);
    // The loop above only pours from beakers; this covers a box, whose material is known from its
    // kind.
    EXPECT_EQ(BeakerCombination(Empty, ItemKind::SugarBox)->Code, Sugar);
}

struct CylinderAcceptance {
    ContentCode code;
    // There are no fields for salt and sugar because a cylinder refuses both boxes whatever it
    // holds; the test checks that for each row.
    bool water, ethanol;
    Codes beakers, cylinders;
};

TEST(CylinderCombination, EntriesMatchTheAcceptanceTable) {
    // Ethanol with salt or sugar is accepted by an empty cylinder and by one holding ethanol,
    // since only the ethanol arrives. Into water with ethanol it is refused, although plain
    // ethanol is welcome there.
    const CylinderAcceptance rows[] = {
        {Empty, true, true,
         Codes{Water, Ethanol, WaterSalt, EthanolSalt, WaterEthanol, WaterSugar, EthanolSugar},
         Codes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar}},
        {Water, true, true, Codes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar},
         Codes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar}},
        {Ethanol, true, true, Codes{Water, Ethanol, EthanolSalt, WaterEthanol, EthanolSugar},
         Codes{Water, Ethanol, WaterEthanol}},
        {WaterEthanol, true, true, Codes{Water, Ethanol, WaterEthanol},
         Codes{Water, Ethanol, WaterEthanol}},
        {WaterSalt, true, false, Codes{Water, WaterSalt}, Codes{Water, WaterSalt}},
        {WaterSugar, true, false, Codes{Water, WaterSugar}, Codes{Water, WaterSugar}},
    };
    auto lookup = [](ContentCode c, ItemKind k, ContentCode s) {
        return CylinderCombination(c, k, s).has_value();
    };
    for (const CylinderAcceptance& row : rows) {
        SCOPED_TRACE("cylinder holding " + testing::PrintToString(row.code));
        EXPECT_EQ(CylinderCombination(row.code, ItemKind::WaterBottle).has_value(), row.water);
        EXPECT_EQ(CylinderCombination(row.code, ItemKind::EthanolBottle).has_value(),
                  row.ethanol);
        EXPECT_FALSE(CylinderCombination(row.code, ItemKind::SaltBox));
        EXPECT_FALSE(CylinderCombination(row.code, ItemKind::SugarBox));
        EXPECT_EQ(AcceptedSourceCodes(lookup, row.code, ItemKind::Beaker), row.beakers);
        EXPECT_EQ(AcceptedSourceCodes(lookup, row.code, ItemKind::Cylinder), row.cylinders);
    }
}

// A cylinder holds liquid only; salt or sugar water is liquid when the bottle set it up and
// liquid with solid when a vessel did. Vessel sources pour liquid, or a mixture when they keep a
// solid back.
TEST(CylinderCombination, RowsCarryTheirOwnPhaseAndModes) {
    const Codes cylinderCodes{Water, Ethanol, WaterSalt, WaterEthanol, WaterSugar};
    // Every code is tried as the current one, even those a cylinder never holds; pairs without an
    // entry are passed over.
    for (ContentCode current : AllContentCodes) {
        for (ItemKind kind : {ItemKind::WaterBottle, ItemKind::EthanolBottle,
                                ItemKind::Beaker, ItemKind::Cylinder}) {
            for (ContentCode src : AllContentCodes) {
                const auto entry = CylinderCombination(current, kind, src);
                if (!entry) continue;
                SCOPED_TRACE(testing::PrintToString(current) + " <- " +
                             testing::PrintToString(src));
                EXPECT_TRUE(std::ranges::find(cylinderCodes, entry->Code) != cylinderCodes.end());
                EXPECT_STREQ(entry->Hint, HintOfCode(entry->Code));
                const bool mixture = entry->Code == WaterSalt || entry->Code == WaterSugar;
                // The mode follows the code alone, while the phase also depends on the source. An
                // entry with code WaterSalt has mode InMixture either way, but its phase is Liquid
                // from the water bottle and LiquidSolid from a beaker or cylinder.
                EXPECT_EQ(entry->Mode, mixture ? PourMode::InMixture : PourMode::InLiquid);
                const bool vessel = kind == ItemKind::Beaker || kind == ItemKind::Cylinder;
                EXPECT_EQ(entry->Phase,
                          vessel && mixture ? MatterPhase::LiquidSolid : MatterPhase::Liquid);
                // Only a beaker can have undissolved solid to hold back. Salt water therefore
                // leaves a beaker as OutMixture and a cylinder as OutLiquid. Unlike pours into a
                // beaker, what the receiver already holds makes no difference.
                const bool keepsSolidBack =
                    kind == ItemKind::Beaker && (src == WaterSalt || src == EthanolSalt ||
                                                   src == WaterSugar || src == EthanolSugar);
                EXPECT_EQ(entry->SourceMode, !vessel          ? PourMode::None
                                             : keepsSolidBack ? PourMode::OutMixture
                                                              : PourMode::OutLiquid);
            }
        }
    }
    // The salt stays in the beaker, so the cylinder ends up with plain ethanol in both code and
    // hint.
    const auto fromEthanolWithSalt = CylinderCombination(Empty, ItemKind::Beaker, EthanolSalt);
    ASSERT_TRUE(fromEthanolWithSalt);
    EXPECT_EQ(fromEthanolWithSalt->Code, Ethanol);
    EXPECT_STREQ(fromEthanolWithSalt->Hint, "Αιθανόλη");
    EXPECT_STREQ(CylinderCombination(Empty, ItemKind::Cylinder, WaterSugar)->Hint,
                 "Νερό, Ζάχαρη");
}

}  // namespace
