// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers per pupil: the same pupil always gets the same values, a class gets values spread
// over the ranges, and the exercise takes them into its texts and conditions.
#include <gtest/gtest.h>

#include <set>

#include "ExerciseNumbers.h"

namespace {

const std::vector<NumberRange> SaltAndWater{{"salt", 5, 15, 1}, {"water", 20, 80, 5}};

std::vector<Real> Values(const std::string& pupil, const std::string& id) {
    std::vector<Real> values;
    for (const auto& [name, value] : DrawNumbers(SaltAndWater, NumberSeed(pupil, id)))
        values.push_back(value);
    return values;
}

// The draw is fixed by its own definition: these values must never change, or a pupil would
// find other numbers in the same exercise after an update.
TEST(ExerciseNumbersTest, APupilGetsTheSameNumbersEveryTime) {
    const struct {
        const char* pupil;
        std::vector<Real> values;
    } cases[] = {
        {"αλέξανδρος", {8, 20}},
        {"βασιλική", {7, 60}},
        {"γιώργος", {10, 75}},
        {"δήμητρα", {11, 35}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Values(c.pupil, "ranges"), c.values) << c.pupil;
        EXPECT_EQ(Values(c.pupil, "ranges"), Values(c.pupil, "ranges")) << c.pupil;
    }
    EXPECT_EQ(NumberSeed("", ""), 0xaf63bd4c8601b7dfULL);  // FNV-1a 64 of a single zero byte
    // The name and the id are kept apart: "ab" in "c" is not "a" in "bc".
    EXPECT_NE(NumberSeed("ab", "c"), NumberSeed("a", "bc"));
}

TEST(ExerciseNumbersTest, AClassOfTwentyFiveGetsNumbersSpreadOverTheRanges) {
    const char* const pupils[] = {
        "αλέξανδρος", "βασιλική", "γιώργος", "δήμητρα",    "ελένη",   "ζωή",  "ηλίας",
        "θεοδώρα",    "ιωάννης",  "κατερίνα", "λευτέρης",  "μαρία",   "νίκος", "ξανθή",
        "όλγα",       "παναγιώτης", "ρένα",   "σοφία",     "τάσος",   "υπατία", "φώτης",
        "χαρά",       "ψαράς",    "ωραιοζήλη", "anna"};
    std::set<std::vector<Real>> different;
    std::set<Real> salts;
    for (const char* pupil : pupils) {
        const std::vector<Real> values = Values(pupil, "ranges");
        ASSERT_EQ(values.size(), 2u);
        // Within the range, on a whole step.
        EXPECT_TRUE(values[0] >= 5 && values[0] <= 15 && values[0] == std::floor(values[0]));
        EXPECT_TRUE(values[1] >= 20 && values[1] <= 80 && std::fmod(values[1], 5) == 0);
        different.insert(values);
        salts.insert(values[0]);
    }
    EXPECT_GE(different.size(), 22u);  // most pupils have numbers of their own
    EXPECT_GE(salts.size(), 8u);        // and the values spread over the range
    // Another exercise, other numbers for the same class.
    int same = 0;
    for (const char* pupil : pupils) same += Values(pupil, "ranges") == Values(pupil, "other");
    EXPECT_LE(same, 3);
}

TEST(ExerciseNumbersTest, AFineStepAndASingleValue) {
    const DrawnNumbers fine = DrawNumbers({{"c", 5, 15, 0.1L}, {"one", 3, 3, 1}}, 42);
    EXPECT_TRUE(fine[0].second >= 5 && fine[0].second <= 15.0000001L);
    EXPECT_EQ(fine[1].second, 3);
}

TEST(ExerciseNumbersTest, TheDrawnValuesGoIntoTheTextsAndTheConditions) {
    Exercise exercise;
    exercise.numbers = {{"salt", 5, 15, 1}};
    exercise.title = {{"el", "Αλάτι {salt} g"}};
    exercise.statement = {{"el", "Ζύγισε {salt} g, ναι, {salt} g."}};
    Goal goal;
    goal.text = {{"el", "{salt} g"}};
    Condition mass{Quantity::ContentsMass, {5 - 0.1L, 15 + 0.1L}};
    mass.number = "salt";
    mass.tolerance = 0.1L;
    goal.conditions = {mass, {Quantity::Volume, Bound::Around(100, 2)}};
    exercise.goals = {goal};
    const Exercise drawn =
        WithNumbers(exercise, {{"salt", 7}}, [](Real v) { return std::to_string(int(v)); });
    EXPECT_EQ(drawn.title.at("el"), "Αλάτι 7 g");
    EXPECT_EQ(drawn.statement.at("el"), "Ζύγισε 7 g, ναι, 7 g.");
    EXPECT_EQ(drawn.goals[0].text.at("el"), "7 g");
    EXPECT_EQ(*drawn.goals[0].conditions[0].bound.min, 7 - 0.1L);
    EXPECT_EQ(*drawn.goals[0].conditions[0].bound.max, 7 + 0.1L);
    EXPECT_EQ(*drawn.goals[0].conditions[1].bound.min, 98);  // a fixed value stays
    EXPECT_EQ(drawn.drawn, (DrawnNumbers{{"salt", 7}}));
    EXPECT_EQ(PlaceholdersIn("{a} and {b}"), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
