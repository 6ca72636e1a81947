// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Combination.h"
#include "Matter.h"

namespace {

constexpr std::uint8_t kValidCodes[] = {0, 1, 2, 4, 5, 8, 9, 12, 13, 14};
constexpr SourceKind kContainers[] = {SourceKind::WaterBottle, SourceKind::EthanolBottle,
                                      SourceKind::SaltBox, SourceKind::SugarBox};

using CodeSet = std::uint32_t;
constexpr CodeSet Set(std::initializer_list<int> codes) {
    CodeSet set = 0;
    for (int c : codes) set |= 1u << c;
    return set;
}

// The set of source codes a vessel holding `current` takes from a vessel of this kind.
template <typename Lookup>
CodeSet AcceptedSourceCodes(Lookup lookup, std::uint8_t current, SourceKind kind) {
    CodeSet set = 0;
    for (int code = 0; code <= 15; ++code)
        if (lookup(current, kind, static_cast<std::uint8_t>(code))) set |= 1u << code;
    return set;
}

TEST(ContentCodes, OnlyTheTenCodesExist) {
    std::vector<int> valid;
    for (int code = 0; code < 256; ++code)
        if (IsValidCode(static_cast<std::uint8_t>(code))) valid.push_back(code);
    EXPECT_EQ(valid, (std::vector<int>{0, 1, 2, 4, 5, 8, 9, 12, 13, 14}));
    EXPECT_STREQ(HintOfCode(0), "");
    EXPECT_STREQ(HintOfCode(3), "");
}

// The drag-over table of which non-empty beaker takes which source, checked against the
// combination tables: every refusal there is a missing entry here and back.
struct BeakerAcceptance {
    std::uint8_t code;
    bool water, ethanol, salt, sugar;
    CodeSet beakers, cylinders;
};

TEST(BeakerCombination, EntriesMatchTheAcceptanceTable) {
    const BeakerAcceptance rows[] = {
        {1, true, true, true, true, Set({1, 2, 4, 5, 8, 12, 13}), Set({1, 2, 8, 12, 13})},
        {2, true, true, true, true, Set({1, 2, 4, 5, 9, 12, 14}), Set({1, 2, 12})},
        {4, true, true, true, false, Set({1, 2, 4, 8, 9}), Set({1, 2, 8})},
        {5, true, true, false, true, Set({1, 2, 5, 13, 14}), Set({1, 2, 13})},
        {8, true, false, true, false, Set({1, 4, 8}), Set({1, 8})},
        {9, false, true, true, false, Set({2, 4, 9}), Set({2})},
        {12, true, true, false, false, Set({1, 2, 12}), Set({1, 2, 12})},
        {13, true, false, false, true, Set({1, 5, 13}), Set({1, 13})},
        {14, false, true, false, true, Set({2, 5, 14}), Set({2})},
        // Empty: every source that holds something.
        {0, true, true, true, true, Set({1, 2, 4, 5, 8, 9, 12, 13, 14}), Set({1, 2, 8, 12, 13})},
    };
    auto lookup = [](std::uint8_t c, SourceKind k, std::uint8_t s) {
        return BeakerCombination(c, k, s).has_value();
    };
    for (const BeakerAcceptance& row : rows) {
        SCOPED_TRACE("beaker code " + std::to_string(row.code));
        EXPECT_EQ(BeakerCombination(row.code, SourceKind::WaterBottle).has_value(), row.water);
        EXPECT_EQ(BeakerCombination(row.code, SourceKind::EthanolBottle).has_value(), row.ethanol);
        EXPECT_EQ(BeakerCombination(row.code, SourceKind::SaltBox).has_value(), row.salt);
        EXPECT_EQ(BeakerCombination(row.code, SourceKind::SugarBox).has_value(), row.sugar);
        EXPECT_EQ(AcceptedSourceCodes(lookup, row.code, SourceKind::Beaker), row.beakers);
        EXPECT_EQ(AcceptedSourceCodes(lookup, row.code, SourceKind::Cylinder), row.cylinders);
    }
    EXPECT_FALSE(BeakerCombination(3, SourceKind::WaterBottle));
}

// A beaker's phase, mode and hint follow from the new code; the ethanol bottle alone names
// ethanol with salt its own way. Colour is not in the entry: ApplyPourStart sets it.
TEST(BeakerCombination, PhaseModeAndHintFollowTheNewCode) {
    auto check = [](std::uint8_t current, SourceKind kind, std::uint8_t src) {
        const auto entry = BeakerCombination(current, kind, src);
        if (!entry) return;
        SCOPED_TRACE(std::to_string(current) + " <- " + std::to_string(src));
        EXPECT_EQ(entry->Phase, PhaseOfCode(entry->Code));
        const PourMode mode = entry->Phase == MatterPhase::Liquid  ? PourMode::InLiquid
                                  : entry->Phase == MatterPhase::Solid ? PourMode::InSolid
                                                                 : PourMode::InMixture;
        EXPECT_EQ(entry->Mode, mode);
        const bool bottleWording = kind == SourceKind::EthanolBottle && entry->Code == 9;
        EXPECT_STREQ(entry->Hint, bottleWording ? EthanolSaltBottleHint : HintOfCode(entry->Code));
    };
    for (std::uint8_t current : kValidCodes) {
        for (SourceKind kind : kContainers) check(current, kind, 0);
        for (std::uint8_t src : kValidCodes) {
            check(current, SourceKind::Beaker, src);
            check(current, SourceKind::Cylinder, src);
        }
    }
}

TEST(BeakerCombination, EthanolWithSaltIsNamedByHowItWasReached) {
    struct Case {
        std::uint8_t current;
        SourceKind source;
        std::uint8_t sourceCode;
        const char* hint;
    };
    const Case cases[] = {
        {4, SourceKind::EthanolBottle, 0, "Αιθανόλη, Χλωριούχο νάτριο"},
        {9, SourceKind::EthanolBottle, 0, "Αιθανόλη, Χλωριούχο νάτριο"},
        {2, SourceKind::SaltBox, 0, "Αιθανόλη, Αλάτι"},
        {9, SourceKind::SaltBox, 0, "Αιθανόλη, Αλάτι"},
        {4, SourceKind::Beaker, 2, "Αιθανόλη, Αλάτι"},
        {4, SourceKind::Cylinder, 2, "Αιθανόλη, Αλάτι"},
    };
    for (const Case& c : cases) {
        const auto entry = BeakerCombination(c.current, c.source, c.sourceCode);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Code, 9);
        EXPECT_STREQ(entry->Hint, c.hint);
    }
}

// A source beaker pours liquid (5), solid (4) or liquid with solid (8). Ethanol with salt or
// sugar pours as a mixture only where the solid may join what is there already.
TEST(BeakerCombination, SourceBeakerModes) {
    struct Case {
        std::uint8_t source;
        std::uint8_t current;
        int mode;
    };
    const Case cases[] = {
        {1, 0, 5}, {2, 4, 5},  {12, 1, 5}, {4, 1, 4},  {5, 14, 4},
        {8, 0, 8}, {13, 5, 8}, {9, 0, 8},  {9, 2, 8},  {9, 4, 5},
        {9, 9, 5}, {14, 0, 8}, {14, 2, 8}, {14, 5, 5}, {14, 14, 5},
    };
    for (const Case& c : cases) {
        const auto entry = BeakerCombination(c.current, SourceKind::Beaker, c.source);
        ASSERT_TRUE(entry) << int(c.source) << " into " << int(c.current);
        EXPECT_EQ(int(entry->SourceMode), c.mode) << int(c.source) << " into " << int(c.current);
    }
    for (std::uint8_t current : kValidCodes) {
        for (std::uint8_t src : kValidCodes) {
            if (const auto entry = BeakerCombination(current, SourceKind::Cylinder, src)) {
                EXPECT_EQ(entry->SourceMode, PourMode::OutLiquid);
            }
        }
    }
    for (SourceKind kind : kContainers) EXPECT_EQ(BeakerCombination(0, kind)->SourceMode, PourMode::None);
}

TEST(BeakerCombination, AnEmptyBeakerTakesTheSourcesOwnMaterial) {
    for (std::uint8_t src : kValidCodes) {
        if (src == 0) continue;
        EXPECT_EQ(BeakerCombination(0, SourceKind::Beaker, src)->Code, src);
    }
    EXPECT_EQ(BeakerCombination(0, SourceKind::Beaker, 8)->Mode, PourMode::InMixture);
    EXPECT_EQ(BeakerCombination(0, SourceKind::SugarBox)->Code, Code::Sugar);
}

struct CylinderAcceptance {
    std::uint8_t code;
    bool water, ethanol;
    CodeSet beakers, cylinders;
};

TEST(CylinderCombination, EntriesMatchTheAcceptanceTable) {
    const CylinderAcceptance rows[] = {
        {0, true, true, Set({1, 2, 8, 9, 12, 13, 14}), Set({1, 2, 8, 12, 13})},
        {1, true, true, Set({1, 2, 8, 12, 13}), Set({1, 2, 8, 12, 13})},
        {2, true, true, Set({1, 2, 9, 12, 14}), Set({1, 2, 12})},
        {12, true, true, Set({1, 2, 12}), Set({1, 2, 12})},
        {8, true, false, Set({1, 8}), Set({1, 8})},
        {13, true, false, Set({1, 13}), Set({1, 13})},
    };
    auto lookup = [](std::uint8_t c, SourceKind k, std::uint8_t s) {
        return CylinderCombination(c, k, s).has_value();
    };
    for (const CylinderAcceptance& row : rows) {
        SCOPED_TRACE("cylinder code " + std::to_string(row.code));
        EXPECT_EQ(CylinderCombination(row.code, SourceKind::WaterBottle).has_value(), row.water);
        EXPECT_EQ(CylinderCombination(row.code, SourceKind::EthanolBottle).has_value(),
                  row.ethanol);
        EXPECT_FALSE(CylinderCombination(row.code, SourceKind::SaltBox));
        EXPECT_FALSE(CylinderCombination(row.code, SourceKind::SugarBox));
        EXPECT_EQ(AcceptedSourceCodes(lookup, row.code, SourceKind::Beaker), row.beakers);
        EXPECT_EQ(AcceptedSourceCodes(lookup, row.code, SourceKind::Cylinder), row.cylinders);
    }
}

// A cylinder holds liquid only; salt or sugar water is phase 2 when the bottle set it up and 4
// when a vessel did. Vessel sources pour in mode 5, or 8 when they keep a solid back.
TEST(CylinderCombination, RowsCarryTheirOwnPhaseAndModes) {
    const CodeSet cylinderCodes = Set({1, 2, 8, 12, 13});
    for (std::uint8_t current : kValidCodes) {
        for (SourceKind kind : {SourceKind::WaterBottle, SourceKind::EthanolBottle,
                                SourceKind::Beaker, SourceKind::Cylinder}) {
            for (std::uint8_t src : kValidCodes) {
                const auto entry = CylinderCombination(current, kind, src);
                if (!entry) continue;
                SCOPED_TRACE(std::to_string(current) + " <- " + std::to_string(src));
                EXPECT_TRUE(cylinderCodes & (1u << entry->Code));
                EXPECT_STREQ(entry->Hint, HintOfCode(entry->Code));
                const bool mixture = entry->Code == 8 || entry->Code == 13;
                EXPECT_EQ(entry->Mode, mixture ? PourMode::InMixture : PourMode::InLiquid);
                const bool vessel = kind == SourceKind::Beaker || kind == SourceKind::Cylinder;
                EXPECT_EQ(entry->Phase, vessel && mixture ? MatterPhase::LiquidSolid : MatterPhase::Liquid);
                const bool keepsSolidBack =
                    kind == SourceKind::Beaker && (src == 8 || src == 9 || src == 13 || src == 14);
                EXPECT_EQ(entry->SourceMode, !vessel          ? PourMode::None
                                             : keepsSolidBack ? PourMode::OutMixture
                                                              : PourMode::OutLiquid);
            }
        }
    }
    const auto fromEthanolWithSalt = CylinderCombination(0, SourceKind::Beaker, 9);
    ASSERT_TRUE(fromEthanolWithSalt);
    EXPECT_EQ(fromEthanolWithSalt->Code, Code::Ethanol);
    EXPECT_STREQ(fromEthanolWithSalt->Hint, "Αιθανόλη");
    EXPECT_STREQ(CylinderCombination(0, SourceKind::Cylinder, 13)->Hint, "Νερό, Ζάχαρη");
}

}  // namespace
