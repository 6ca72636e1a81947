// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise that comes with the program, solved on the real bench by the steps a pupil
// would take: its checklist starts all open and ends all met. Near misses, a step short or a
// little past a tolerance, leave the goal at fault open.
#include "ExerciseBench.h"

namespace {

using T = Thing;

// One worked exercise. The id is what Open() takes and what the list test compares with the
// catalogue; a wrong one fails at Open() before any step runs.
struct Solution {
    const char* id;
    // Run in this order on one bench. The last argument of Pour() counts ticks, not millilitres or
    // grams: 100 of water are 50 ml, and 231 of salt are 231 x 0.0216 = 4.99 g.
    std::vector<Action> steps;
};

// 0.5 ml of liquid a tick; 0.01 ml of salt (0.0216 g) or sugar (0.0158 g) a tick from a box.
const Solution Solutions[] = {
    {"01-water-weigh", {Pour(T::Water, T::Beaker, 100), Drop(T::Beaker, T::Balance), SwitchOn()}},
    {"02-cylinder-30ml", {Pour(T::Water, T::Cylinder, 60)}},
    {"03-ethanol-mass",
     {Pour(T::Ethanol, T::Cylinder, 80), Drop(T::Cylinder, T::Balance), SwitchOn(),
      Type(2, "31,6")}},
    {"04-weigh-salt", {Drop(T::Beaker, T::Balance), SwitchOn(), Pour(T::Salt, T::Beaker, 231)}},
    {"05-salt-water-10",
     {Pour(T::Water, T::Beaker, 200), Pour(T::Salt, T::Beaker, 463), Drop(T::Meter, T::Beaker)}},
    {"16-copper-sulfate-5",  // 109 ticks of a box: 2.49 g of the blue crystals
     {Pour(T::Water, T::Beaker, 100), Pour(T::CopperSulfate, T::Beaker, 109),
      Drop(T::Meter, T::Beaker)}},
    {"06-sugar-water-20",
     {Pour(T::Water, T::Beaker, 100), Pour(T::Sugar, T::Beaker, 633), Drop(T::Meter, T::Beaker)}},
    {"07-saturated-salt",
     {Pour(T::Water, T::Beaker, 100), Pour(T::Salt, T::Beaker, 900), Drop(T::Meter, T::Beaker)}},
    {"08-saturated-sugar",
     {Pour(T::Water, T::Cylinder, 20), PourAll(T::Cylinder, T::Beaker),
      Pour(T::Sugar, T::Beaker, 700), Drop(T::Meter, T::Beaker)}},
    {"09-ethanol-60",
     {Pour(T::Ethanol, T::Cylinder, 60), Pour(T::Water, T::Cylinder, 40),
      Drop(T::Meter, T::Cylinder)}},
    {"10-ethanol-into-water",
     {Pour(T::Ethanol, T::Cylinder, 80), Pour(T::Water, T::Beaker, 120),
      PourAll(T::Cylinder, T::Beaker), Drop(T::Meter, T::Beaker)}},
    {"11-dilute-half",
     {Pour(T::Water, T::Beaker, 100), Pour(T::Salt, T::Beaker, 463), Drop(T::Meter, T::Beaker),
      Pour(T::Water, T::Beaker, 100)}},
    {"12-mixture-density",
     {Pour(T::Water, T::Beaker, 100), Pour(T::Ethanol, T::Beaker, 100),
      Drop(T::Beaker, T::Balance), SwitchOn(), Type(2, "0.895")}},
    // The numbers of a pupil with no name typed: 7 g of salt, 50 ml of water.
    {"14-your-own-salt", {Drop(T::Beaker, T::Balance), SwitchOn(), Pour(T::Salt, T::Beaker, 324)}},
    {"15-your-own-volume", {Pour(T::Water, T::Cylinder, 100), Type(1, "50")}},
    {"13-salt-in-ethanol",
     {Drop(T::Beaker, T::Balance), SwitchOn(), Pour(T::Ethanol, T::Beaker, 40),
      Pour(T::Salt, T::Beaker, 93), Drop(T::Rod, T::Beaker)}},
};

// Adds nothing to the bench but the parameter. Each table row becomes a test with its own fixture
// object, so no liquid or switch setting carries over from one exercise to the next.
class ShippedSolutionsTest : public ExerciseBench,
                             public ::testing::WithParamInterface<Solution> {};

// The goals are read twice, before and after the steps. Without the first reading, a goal that is
// met from the start would go unnoticed.
TEST_P(ShippedSolutionsTest, FromAllOpenToAllMet) {
    const Solution& solution = GetParam();
    ASSERT_TRUE(Open(solution.id));
    // A copy from before the steps. Its size also tells how many goals the later check expects, so
    // the table need not hold a count.
    const std::vector<bool> met = Met();
    EXPECT_EQ(std::count(met.begin(), met.end(), true), 0);
    Run(solution.steps);
    // Comparing whole vectors shows in the failure message which goal stayed open, and fails too
    // if the number of goals changed on the way.
    EXPECT_EQ(Met(), std::vector<bool>(met.size(), true));
    // This has to stop the test when it fails, because SolvedAt() is dereferenced next and needs a
    // solved exercise.
    ASSERT_TRUE(window->Check()->Solved());
    EXPECT_GT(*window->Check()->SolvedAt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Exercises, ShippedSolutionsTest, ::testing::ValuesIn(Solutions),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // 01-water-weigh becomes 01_water_weigh.
                             return QString::fromLatin1(info.param.id)
                                 .replace('-', '_')
                                 .toStdString();
                         });

// Guards the direction the tests above cannot: an exercise added to the shipped folder without a
// row in Solutions. The reverse, a row whose exercise is gone, fails at Open().
TEST(ShippedSolutionsListTest, EveryShippedExerciseHasASolution) {
    const ExerciseCatalogue catalogue = LoadExercises({ShippedExercisesFolder()});
    for (const LoadedExercise& loaded : catalogue.exercises) {
        const bool solved = std::any_of(std::begin(Solutions), std::end(Solutions),
                                        [&](const Solution& s) { return loaded.exercise.id == s.id; });
        // An expectation rather than an assertion, so that one run names all the exercises without
        // a solution.
        EXPECT_TRUE(solved) << loaded.exercise.id;
    }
}

// An attempt that goes slightly wrong, with the goals it should still meet.
struct NearMiss {
    // Becomes part of the test's name unchanged, so it must be unique and hold no hyphens or
    // spaces.
    const char* name;
    // May repeat: one exercise can be missed in several ways, as 05-salt-water-10 is.
    const char* id;
    std::vector<Action> steps;
    // One entry per goal, in the order Met() gives them. The length must match too, since the
    // vectors are compared whole.
    std::vector<bool> met;
};

// The amounts sit close to those in Solutions. For 02-cylinder-30ml, 63 ticks give 31.5 ml where
// 60 give 30. For 07-saturated-salt, 836 ticks put 18.06 g of salt into 50 ml and leave none
// undissolved, where 900 put in 19.44 g.
const NearMiss NearMisses[] = {
    {"water_45_ml", "01-water-weigh",
     {Pour(T::Water, T::Beaker, 90), Drop(T::Beaker, T::Balance), SwitchOn()}, {false, false}},
    {"water_weighed_on_a_switched_off_balance", "01-water-weigh",
     {Pour(T::Water, T::Beaker, 100), Drop(T::Beaker, T::Balance)}, {true, false}},
    {"cylinder_31_5_ml", "02-cylinder-30ml", {Pour(T::Water, T::Cylinder, 63)}, {false}},
    {"ethanol_mass_taken_as_water", "03-ethanol-mass",
     {Pour(T::Ethanol, T::Cylinder, 80), Drop(T::Cylinder, T::Balance), SwitchOn(),
      Type(2, "40")}, {true, true, false}},
    {"salt_5_18_g", "04-weigh-salt",
     {Drop(T::Beaker, T::Balance), SwitchOn(), Pour(T::Salt, T::Beaker, 240)}, {true, false}},
    {"salt_water_9_3_percent", "05-salt-water-10",
     {Pour(T::Water, T::Beaker, 200), Pour(T::Salt, T::Beaker, 430), Drop(T::Meter, T::Beaker)},
     {true, false}},
    {"salt_water_right_but_no_meter", "05-salt-water-10",
     {Pour(T::Water, T::Beaker, 200), Pour(T::Salt, T::Beaker, 463)}, {true, false}},
    {"salt_just_saturated_none_left", "07-saturated-salt",
     {Pour(T::Water, T::Beaker, 100), Pour(T::Salt, T::Beaker, 836), Drop(T::Meter, T::Beaker)},
     {true, false, true}},
    {"ethanol_56_percent", "09-ethanol-60",
     {Pour(T::Ethanol, T::Cylinder, 56), Pour(T::Water, T::Cylinder, 44),
      Drop(T::Meter, T::Cylinder)}, {true, false}},
    {"diluted_too_little", "11-dilute-half",
     {Pour(T::Water, T::Beaker, 100), Pour(T::Salt, T::Beaker, 463), Drop(T::Meter, T::Beaker),
      Pour(T::Water, T::Beaker, 80)}, {true, false}},
    // The half-strength solution made afresh in a second beaker is not a dilution.
    {"half_strength_in_another_beaker", "11-dilute-half",
     {Pour(T::Water, T::Beaker, 100), Pour(T::Salt, T::Beaker, 463), Drop(T::Meter, T::Beaker),
      Pour(T::Water, T::Beaker2, 200), Pour(T::Salt, T::Beaker2, 463)}, {true, false}},
    {"density_off_by_0_03", "12-mixture-density",
     {Pour(T::Water, T::Beaker, 100), Pour(T::Ethanol, T::Beaker, 100),
      Drop(T::Beaker, T::Balance), SwitchOn(), Type(2, "0,865")}, {true, true, false}},
    {"too_much_salt_in_ethanol", "13-salt-in-ethanol",
     {Drop(T::Beaker, T::Balance), SwitchOn(), Pour(T::Ethanol, T::Beaker, 40),
      Pour(T::Salt, T::Beaker, 120), Drop(T::Rod, T::Beaker)}, {true, false, true}},
};

// A fixture of its own, because the parameter type belongs to the fixture and differs from that of
// the solutions.
class NearMissTest : public ExerciseBench, public ::testing::WithParamInterface<NearMiss> {};

TEST_P(NearMissTest, TheGoalAtFaultStaysOpen) {
    const NearMiss& miss = GetParam();
    ASSERT_TRUE(Open(miss.id));
    Run(miss.steps);
    // The goals marked true matter as much as the false ones: they show that the attempt fails for
    // the intended reason and not because the steps did nothing.
    EXPECT_EQ(Met(), miss.met);
    EXPECT_FALSE(window->Check()->Solved());
}

INSTANTIATE_TEST_SUITE_P(Exercises, NearMissTest, ::testing::ValuesIn(NearMisses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
