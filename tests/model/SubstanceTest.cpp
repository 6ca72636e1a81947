// SPDX-License-Identifier: GPL-3.0-or-later
// The substance catalogue as the model sees it: the seed substances keep the bench's figures to
// the last bit, and a solubility curve reads between its points.
#include <gtest/gtest.h>

#include <string>

#include "Matter.h"

namespace {

struct SeedFigures {
    const char* id;
    Real density, molarMass;
    ContainerShape container;
    const char* hint;
    const char* sound;
};

// The figures the bench used before they were data: every pour's arithmetic rests on them.
const SeedFigures kSeed[] = {
    {"water", 1.0L, 18.015L, ContainerShape::Bottle, "Νερό", "pourliq.wav"},
    {"ethanol", 0.79L, 46.069L, ContainerShape::Bottle, "Αιθανόλη", "pourliq.wav"},
    {"salt", 2.16L, 58.44L, ContainerShape::Box, "Αλάτι", "poursol.wav"},
    {"sugar", 1.58L, 342.296L, ContainerShape::Box, "Ζάχαρη", "poursol.wav"},
};

TEST(SubstanceTest, SeedSubstancesKeepTheBenchFiguresExactly) {
    for (const SeedFigures& seed : kSeed) {
        SCOPED_TRACE(seed.id);
        const Substance* substance = FindSubstance(seed.id);
        ASSERT_NE(substance, nullptr);
        // Exact: 0.79 must be the nearest long double to 0.79, not a widened double.
        EXPECT_EQ(substance->density, seed.density);
        EXPECT_EQ(substance->molarMass, seed.molarMass);
        EXPECT_EQ(substance->container, seed.container);
        EXPECT_EQ(std::string(substance->hint), seed.hint);
        EXPECT_EQ(std::string(substance->sound), seed.sound);
    }
    EXPECT_EQ(Saturation::Salt, 36.0L);
    EXPECT_EQ(Saturation::Sugar, 100.0L);
    EXPECT_EQ(FindSubstance("lead"), nullptr);
}

TEST(SubstanceTest, OnlyTheSolidsDissolveAndNothingInEthanol) {
    for (const Substance& substance : kSubstances) {
        SCOPED_TRACE(substance.id);
        EXPECT_EQ(substance.inWater.Dissolves(), substance.phase == SubstancePhase::Solid);
        EXPECT_FALSE(substance.inEthanol.Dissolves());
    }
}

TEST(SubstanceTest, SolubilityReadsBetweenThePointsAndHoldsPastTheEnds) {
    SolubilityCurve curve;
    curve.points[0] = {0, 13};
    curve.points[1] = {20, 31};
    curve.points[2] = {60, 109};
    curve.count = 3;
    const struct {
        Real celsius, grams;
    } cases[] = {{-10, 13}, {0, 13}, {10, 22}, {20, 31}, {40, 70}, {60, 109}, {95, 109}};
    for (const auto& c : cases) EXPECT_EQ(curve.At(c.celsius), c.grams) << c.celsius << " °C";
    EXPECT_EQ(SolubilityCurve{}.At(20), 0);
}

}  // namespace
