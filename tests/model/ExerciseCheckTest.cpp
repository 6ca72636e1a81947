// SPDX-License-Identifier: GPL-3.0-or-later
// The checker against readings made by hand: goals met together or in order, the nearest vessel
// for the value shown, numbers typed by the pupil, and readings taken in the middle of a pour.
#include <gtest/gtest.h>

#include "../support/ModelPrinting.h"
#include "ExerciseCheck.h"
#include "ExerciseLimits.h"

namespace {

// Feeds ExerciseCheck with bench readings and looks at which goals tick, which vessel and values
// are shown and when the exercise counts as solved. Small builders make the readings and goals; a
// test passes them to Update with a time in seconds, then reads Goals or Solved. Typed answers go
// through CheckAnswer with the bench of that moment, and the next Update turns a right one into a
// tick. Restart clears ticks and the solved state but keeps attempts and hints taken. The limits
// test asks ProblemsOf about goals without a checker, and a later test takes its readings from a
// BenchModel.
VesselReading Beaker(ItemId id, ContentCode code, Real volume, Real concentration = 0) {
    VesselReading v;
    v.id = id;
    v.number = static_cast<int>(id);
    v.code = code;
    // The unit follows from the code, so the same figure means %v/v in a mixture of water and
    // ethanol and %w/v in salt or sugar water.
    v.unit = UnitOfCode(code);
    v.volume = v.liquidVolume = volume;
    // Weighs the contents as water at 1 g per ml and leaves dissolved solid out. The density is
    // not set here; a test that judges it fills it in.
    v.mass = EmptyVesselMass + volume;
    v.concentration = concentration;
    return v;
}

// The second list, empty here, holds the balances. A test that needs one builds its readings
// without this helper.
BenchReadings Bench(std::vector<VesselReading> vessels) {
    return {std::move(vessels), {}};
}

// Asks for three things at once: a beaker, salt water in it, and a volume within the tolerance.
// One of them missing keeps the goal open.
Goal VolumeGoal(Real value, Real tolerance) {
    Goal goal;
    goal.vessel = VesselChoice::Beaker;
    goal.contents = {ContentCode::WaterSalt};
    goal.conditions.push_back({Quantity::Volume, Bound::Around(value, tolerance)});
    return goal;
}

Goal ConcentrationGoal(Real value, Real tolerance) {
    Goal goal;
    goal.vessel = VesselChoice::Beaker;
    goal.contents = {ContentCode::WaterSalt};
    // The unit belongs to the condition: a reading in another unit does not meet it, even with the
    // same figure.
    goal.conditions.push_back({Quantity::Concentration, Bound::Around(value, tolerance),
                               ConcentrationUnit::WeightPerVolume});
    return goal;
}

// Accepts 98 to 102 ml and 9.5 to 10.5 %w/v. The two goals may be met by different beakers unless
// a test sets sameVesselAs, and with ordered set the concentration counts only once the volume
// goal is met.
Exercise SaltWater(bool ordered = false) {
    Exercise exercise;
    exercise.ordered = ordered;
    exercise.goals = {VolumeGoal(100, 2), ConcentrationGoal(10, 0.5)};
    return exercise;
}

// One flag per goal, in the order of the exercise, so that a test can compare the whole state at
// once.
std::vector<bool> Met(const ExerciseCheck& check) {
    std::vector<bool> met;
    for (const GoalState& state : check.Goals()) met.push_back(state.met);
    return met;
}

TEST(ExerciseCheckTest, GoalsTickAsTheBenchMeetsThemAndTheFirstFullMatchSolves) {
    ExerciseCheck check(SaltWater());
    // An empty bench must be accepted: the goals stay open and have no vessel to show.
    check.Update({}, 0);
    EXPECT_EQ(Met(check), (std::vector<bool>{false, false}));
    EXPECT_FALSE(check.Goals()[0].vessel);  // nothing to read yet

    check.Update(Bench({Beaker(1, ContentCode::WaterSalt, 100, 7.5)}), 30);
    EXPECT_EQ(Met(check), (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.Solved());
    ASSERT_TRUE(check.Goals()[1].vessel);
    EXPECT_EQ(check.Goals()[1].vessel->concentration, 7.5);  // the value shown beside it

    // Neither figure is the exact target: 101.5 is within 100 ± 2 and 10.4 within 10 ± 0.5. This
    // update solves the exercise, so its time and its readings are the ones kept.
    check.Update(Bench({Beaker(1, ContentCode::WaterSalt, 101.5, 10.4)}), 75.5);
    EXPECT_EQ(Met(check), (std::vector<bool>{true, true}));
    ASSERT_TRUE(check.Solved());
    EXPECT_EQ(*check.SolvedAt(), 75.5);
    EXPECT_EQ(check.SolvedReadings().vessels.at(0).volume, 101.5);

    // Solved stands: a later change of the bench does not undo it, until a restart.
    check.Update(Bench({Beaker(1, ContentCode::WaterSalt, 50, 10)}), 80);
    EXPECT_TRUE(check.Solved());
    check.Restart();
    EXPECT_FALSE(check.Solved());
    // After the restart the goals are judged afresh: 50 ml miss the volume, 10 %w/v still meet the
    // concentration.
    check.Update(Bench({Beaker(1, ContentCode::WaterSalt, 50, 10)}), 1);
    EXPECT_EQ(Met(check), (std::vector<bool>{false, true}));
}

TEST(ExerciseCheckTest, NearMissesStayOpen) {
    struct Case {
        const char* name;
        VesselReading vessel;
        std::vector<bool> met;
    };
    VesselReading pouring = Beaker(1, ContentCode::WaterSalt, 100, 10);
    // A set partner marks a pour in progress. It holds back both goals although both figures are
    // right.
    pouring.pourPartner = 7;
    VesselReading cylinder = Beaker(1, ContentCode::WaterSalt, 100, 10);
    cylinder.kind = ItemKind::Cylinder;
    // The rows start from a reading that meets both goals and change one thing. 102.5 is over the
    // limit of 102 and 9.45 under that of 9.5, so one goal fails in those rows; contents, a
    // running pour and the kind of vessel concern both goals and fail both.
    const Case cases[] = {
        {"volume just past the tolerance",
         Beaker(1, ContentCode::WaterSalt, 102.5, 10),
         {false, true}},
        {"concentration just short", Beaker(1, ContentCode::WaterSalt, 100, 9.45), {true, false}},
        {"other contents", Beaker(1, ContentCode::WaterSugar, 100, 10), {false, false}},
        {"the same numbers while a pour runs", pouring, {false, false}},
        {"the same numbers in a cylinder", cylinder, {false, false}},
    };
    for (const Case& c : cases) {
        // A new checker for each row, so that no tick is carried over from the row before.
        ExerciseCheck check(SaltWater());
        check.Update(Bench({c.vessel}), 1);
        EXPECT_EQ(Met(check), c.met) << c.name;
        EXPECT_FALSE(check.Solved()) << c.name;
    }
}

TEST(ExerciseCheckTest, ConcentrationCountsOnlyInTheUnitAsked) {
    Exercise exercise;
    Goal goal;
    // The goal names neither contents nor a vessel, so the unit alone tells the two readings of 10
    // apart.
    goal.conditions.push_back(
        {Quantity::Concentration, Bound::Around(10, 1), ConcentrationUnit::WeightPerVolume});
    exercise.goals = {goal};
    ExerciseCheck check(exercise);
    check.Update(Bench({Beaker(1, ContentCode::WaterEthanol, 100, 10)}), 1);  // 10 %v/v
    EXPECT_FALSE(check.Goals()[0].met);
    check.Update(Bench({Beaker(1, ContentCode::WaterSugar, 100, 10)}), 2);
    EXPECT_TRUE(check.Goals()[0].met);
}

TEST(ExerciseCheckTest, AConcentrationIsShownOnlyThroughAMeterYetHoldsWithoutOne) {
    ExerciseCheck check(SaltWater());
    VesselReading salted = Beaker(1, ContentCode::WaterSalt, 100, 10);
    for (const bool dipped : {false, true}) {
        // The meter field changes only what may be shown. The goal is judged by the concentration
        // in the reading, which is 10 in both rounds.
        salted.meter = dipped ? 7 : NoItem;
        check.Update(Bench({salted}), 1);
        EXPECT_TRUE(check.Goals()[1].met) << dipped;
        // The entry is there in both rounds and is merely empty without a meter, so the values
        // still line up with the conditions.
        ASSERT_EQ(check.Goals()[1].values.size(), 1u);
        EXPECT_EQ(check.Goals()[1].values[0], dipped ? std::optional<Real>(10) : std::nullopt)
            << dipped;
        // Clears the tick of the first round, so that the second has to earn its own.
        check.Restart();
    }
}

TEST(ExerciseCheckTest, TheNearestVesselIsShownAndAnyVesselMayMeetTheGoal) {
    ExerciseCheck check(SaltWater());
    // For the volume goal each beaker misses one thing: beaker 1 the contents, beaker 2 the volume
    // with 60 ml. That makes them equally near. For the concentration goal beaker 2 misses
    // nothing.
    check.Update(
        Bench({Beaker(1, ContentCode::Water, 100), Beaker(2, ContentCode::WaterSalt, 60, 10)}), 1);
    // Beaker 1 has the right volume only; beaker 2 has the contents and the concentration.
    EXPECT_FALSE(check.Goals()[0].met);
    EXPECT_EQ(check.Goals()[0].vessel->id, 1);  // as near as beaker 2: the first on the bench
    EXPECT_TRUE(check.Goals()[1].met);
    EXPECT_EQ(check.Goals()[1].vessel->id, 2);
}

TEST(ExerciseCheckTest, TheBalanceReadingNeedsTheVesselOnASwitchedOnBalance) {
    Exercise exercise;
    Goal goal;
    goal.conditions.push_back({Quantity::BalanceReading, Bound::Around(150, 2)});
    exercise.goals = {goal};
    VesselReading vessel = Beaker(1, ContentCode::Water, 50);
    // The flags are: vessel on the pan, balance switched on, goal met. Balance 9 is on the bench
    // and carries the figure 150 in all rows, so it is the pan and the switch that decide.
    for (const auto& [on, switched, met] : {std::tuple{false, false, false},
                                            std::tuple{true, false, false},
                                            std::tuple{true, true, true}}) {
        vessel.standsOn = on ? 9 : NoItem;
        ExerciseCheck check(exercise);
        check.Update({{vessel}, {{9, switched, 150}}}, 1);
        EXPECT_EQ(check.Goals()[0].met, met) << on << switched;
        ASSERT_EQ(check.Goals()[0].values.size(), 1u);
        // A balance that cannot be read gives an empty value, not 0, which would look like a
        // reading.
        EXPECT_EQ(check.Goals()[0].values[0].has_value(), met);
    }
}

TEST(ExerciseCheckTest, OrderedGoalsCountOnlyInTurnAndStayMet) {
    ExerciseCheck check(SaltWater(/*ordered=*/true));
    // The second goal's condition holds first: out of turn it does not count.
    check.Update(Bench({Beaker(1, ContentCode::WaterSalt, 60, 10)}), 5);
    EXPECT_EQ(Met(check), (std::vector<bool>{false, false}));

    // 100 ml meet the first goal, and 5 %w/v leave the second open although its turn has come.
    check.Update(Bench({Beaker(1, ContentCode::WaterSalt, 100, 5)}), 20);
    EXPECT_EQ(Met(check), (std::vector<bool>{true, false}));
    EXPECT_EQ(*check.Goals()[0].metAt, 20);

    // The volume moves on; the first goal stays met with the reading it was met with.
    check.Update(Bench({Beaker(1, ContentCode::WaterSalt, 150, 10)}), 42);
    EXPECT_EQ(Met(check), (std::vector<bool>{true, true}));
    EXPECT_EQ(check.Goals()[0].vessel->volume, 100);
    // The second goal is met at 42 and closes the list, so the exercise is solved at that same
    // time.
    EXPECT_EQ(*check.Goals()[1].metAt, 42);
    EXPECT_EQ(*check.SolvedAt(), 42);
}

TEST(ExerciseCheckTest, SameVesselAsAnEarlierGoal) {
    Exercise exercise = SaltWater(/*ordered=*/true);
    // Goals are counted from 0: the concentration must be reached in the very beaker that met the
    // volume goal.
    exercise.goals[1].sameVesselAs = 0;
    ExerciseCheck check(exercise);
    // This update ties the second goal to beaker 1, the one that meets the first goal here.
    check.Update(
        Bench({Beaker(1, ContentCode::WaterSalt, 100, 5), Beaker(2, ContentCode::Water, 10)}), 1);
    ASSERT_TRUE(check.Goals()[0].met);
    // The concentration is reached, but in another beaker.
    check.Update(Bench({Beaker(1, ContentCode::WaterSalt, 100, 5),
                        Beaker(2, ContentCode::WaterSalt, 50, 10)}),
                 2);
    EXPECT_FALSE(check.Goals()[1].met);
    // Beaker 2 would match better, but the goal keeps showing the beaker it is tied to, here still
    // at 5 %w/v.
    EXPECT_EQ(check.Goals()[1].vessel->id, 1);
    check.Update(Bench({Beaker(1, ContentCode::WaterSalt, 100, 10),
                        Beaker(2, ContentCode::WaterSalt, 50, 10)}),
                 3);
    EXPECT_TRUE(check.Goals()[1].met);
}

// The goal has no conditions, only contents and an answer. The typed density is compared with that
// of a matching vessel and may be off by 0.02.
Exercise MixtureDensity() {
    Exercise exercise;
    Goal goal;
    goal.contents = {ContentCode::WaterEthanol};
    goal.answer = Answer{Quantity::Density, 0.02};
    exercise.goals = {goal};
    return exercise;
}

VesselReading Mixture() {
    VesselReading mixture = Beaker(1, ContentCode::WaterEthanol, 100);
    // The value that typed answers are measured against. Beaker() leaves it unset, so it has to be
    // given here.
    mixture.density = 0.895L;
    return mixture;
}

TEST(ExerciseCheckTest, AnAnswerIsCheckedOnlyOnRequestWithFeedbackAndCountedAttempts) {
    ExerciseCheck check(MixtureDensity());
    const BenchReadings bench = Bench({Mixture()});
    check.Update(bench, 1);
    EXPECT_FALSE(check.Goals()[0].met);  // nothing checked yet
    // One checker goes through all the rows, so attempts is a running total and the order of the
    // rows matters.
    struct Case {
        const char* name;
        std::optional<Real> typed;
        std::string unit;
        AnswerVerdict verdict;
        int attempts;
        bool met;
    };
    // 0.895 ± 0.02: right within 0.02, close within 0.04, farther off too high or too low.
    const Case cases[] = {
        {"not a number: not counted", std::nullopt, "", AnswerVerdict::NotANumber, 0, false},
        {"far above", 1.0L, "", AnswerVerdict::TooHigh, 1, false},
        {"far below", 0.79L, "", AnswerVerdict::TooLow, 2, false},
        {"close, above", 0.93L, "", AnswerVerdict::Close, 3, false},
        {"close, below", 0.86L, "", AnswerVerdict::Close, 4, false},
        {"right digits, wrong unit", 0.895L, "g", AnswerVerdict::WrongUnit, 5, false},
        {"right, a little above", 0.91L, "", AnswerVerdict::Right, 6, true},
        {"right, with its unit however written", 0.9L, " G / ml", AnswerVerdict::Right, 7, true},
    };
    Real seconds = 2;
    for (const Case& c : cases) {
        EXPECT_EQ(check.CheckAnswer(0, c.typed, c.unit, bench), c.verdict) << c.name;
        EXPECT_EQ(check.AttemptsAt(0).count, c.attempts) << c.name;
        EXPECT_EQ(check.AttemptsAt(0).verdict, c.verdict) << c.name;
        // The tick is read after an Update that follows the check, each time at a later second.
        check.Update(bench, seconds++);
        EXPECT_EQ(check.Goals()[0].met, c.met) << c.name;
    }
    // The last right answer typed, 0.9, replaces the 0.91 before it.
    EXPECT_EQ(check.AnswerOf(0), 0.9L);
    // The attempts are the pupil's record: a restart clears the ticks, not them.
    check.Restart();
    EXPECT_EQ(check.AttemptsAt(0).count, 7);
}

TEST(ExerciseCheckTest, ABenchThatBreaksItsOwnRulesIsNotJudged) {
    ExerciseCheck check(SaltWater());
    BenchReadings right = Bench({Beaker(1, ContentCode::WaterSalt, 100, 10)});
    check.Update(right, 1);
    // Shows that these figures do meet both goals, so the open goals further down can only come
    // from the flag.
    ASSERT_EQ(Met(check), std::vector<bool>({true, true}));
    check.Restart();
    // The same figures from a bench that fails its consistency check: nothing ticks, and a
    // typed answer is neither judged nor counted.
    right.consistent = false;
    check.Update(right, 2);
    EXPECT_EQ(Met(check), std::vector<bool>({false, false}));
    EXPECT_FALSE(check.Solved());
    ExerciseCheck answered(MixtureDensity());
    BenchReadings mixture = Bench({Mixture()});
    mixture.consistent = false;
    EXPECT_EQ(answered.CheckAnswer(0, 0.9L, "", mixture), AnswerVerdict::NotReady);
    EXPECT_EQ(answered.AttemptsAt(0).count, 0);
    // With the flag set again the same answer is judged at once, so the refused try has left
    // nothing behind.
    mixture.consistent = true;
    EXPECT_EQ(answered.CheckAnswer(0, 0.9L, "", mixture), AnswerVerdict::Right);
}

TEST(ExerciseCheckTest, AnAnswerWaitsForAVesselThatMeetsTheGoalsOtherConditions) {
    ExerciseCheck check(MixtureDensity());
    // Plain water does not match the contents asked for, so there is no vessel to measure the
    // answer against.
    const BenchReadings water = Bench({Beaker(1, ContentCode::Water, 100)});
    EXPECT_EQ(check.CheckAnswer(0, 1.0L, "", water), AnswerVerdict::NotReady);
    EXPECT_EQ(check.AttemptsAt(0).count, 0);  // nothing judged, nothing given away
    EXPECT_FALSE(check.AnswerOf(0));
    // Once right, the answer holds only while the bench keeps the value it was checked against.
    ASSERT_EQ(check.CheckAnswer(0, 0.9L, "", Bench({Mixture()})), AnswerVerdict::Right);
    VesselReading changed = Mixture();
    changed.density = 0.95L;
    // The typed 0.9 was 0.005 off 0.895 but is 0.05 off the new 0.95, outside the tolerance of
    // 0.02.
    check.Update(Bench({changed}), 1);
    EXPECT_FALSE(check.Goals()[0].met);
}

TEST(ExerciseCheckTest, HintsAreTakenOneAfterTheOtherUpToTheLast) {
    Exercise exercise = SaltWater();
    // Two hints, each with its text by language code. The third TakeHint has none left: it returns
    // false and leaves the count at 2, which the restart then keeps.
    exercise.hints = {{{"el", "α"}}, {{"el", "β"}}};
    ExerciseCheck check(exercise);
    EXPECT_TRUE(check.TakeHint());
    EXPECT_TRUE(check.TakeHint());
    EXPECT_FALSE(check.TakeHint());
    check.Restart();
    EXPECT_EQ(check.HintsTaken(), 2);
}

TEST(ExerciseCheckTest, AGoalAboutOneLiquidReadsThatLiquidAndLeavesOutWhatDoesNotApply) {
    Goal water;
    water.vessel = VesselChoice::Beaker;
    water.contents = {ContentCode::Water};
    water.conditions = {{Quantity::Volume, Bound::Around(50, 2)},
                        {Quantity::Concentration, Bound::Around(10, 1),
                         ConcentrationUnit::WeightPerVolume}};
    // Copies both conditions, so the three goals differ only in the contents they name.
    Goal ethanol = water;
    ethanol.contents = {ContentCode::Ethanol};
    Goal mixture = water;
    mixture.contents = {ContentCode::WaterEthanol};
    // Of the 77.5 ml, 27.5 ml are ethanol, so the goal about water must read 77.5 - 27.5 = 50 and
    // the goal about the mixture the whole.
    VesselReading both = Beaker(1, ContentCode::WaterEthanol, 77.5, 35.5);
    both.ethanolVolume = 27.5;
    // With a meter dipped in, an empty concentration below can only come from the unit, not from a
    // missing meter.
    both.meter = 7;
    const BenchReadings bench = Bench({both});
    const Condition& volume = water.conditions[0];
    const Condition& concentration = water.conditions[1];
    EXPECT_EQ(ShownGoalQuantityOf(water, volume, bench, both), 50);
    EXPECT_EQ(ShownGoalQuantityOf(ethanol, volume, bench, both), 27.5);
    EXPECT_EQ(ShownGoalQuantityOf(mixture, volume, bench, both), 77.5);
    // The meter shows %v/v here: a %w/v reading does not apply, and is no 0 either.
    EXPECT_EQ(ShownGoalQuantityOf(water, concentration, bench, both), std::nullopt);
}

// Tests goals by themselves, with no bench: a goal is a problem when no vessel, contents or range
// could satisfy it.
TEST(ExerciseLimitsTest, GoalsNoBenchCanMeet) {
    auto goal = [](VesselChoice vessel, std::vector<GoalContents> contents, Condition c) {
        Goal g;
        g.vessel = vessel;
        g.contents = std::move(contents);
        g.conditions = {c};
        return g;
    };
    const Condition volume300{Quantity::Volume, Bound::Around(300, 5)};
    const Condition volume120{Quantity::Volume, Bound::Around(120, 5)};
    // Only a lower limit: 40 is already past the 36 %w/v at which salt water is saturated, so an
    // open upper end does not help.
    const Condition salt40{Quantity::Concentration, {40.0L, std::nullopt},
                           ConcentrationUnit::WeightPerVolume};
    // The same 40 is within reach for sugar, which dissolves up to 100 g in 100 ml of water.
    const Condition sugar40{Quantity::Concentration, Bound::Around(40, 1),
                            ConcentrationUnit::WeightPerVolume};
    const Condition ethanol40{Quantity::Concentration, Bound::Around(40, 1),
                              ConcentrationUnit::VolumePerVolume};
    // The lower limit 1.2 lies above the upper limit 1.1, so no value fits between them.
    const Condition crossed{Quantity::Density, {1.2L, 1.1L}};
    const Substance& nitrate = SubstanceNamed("potassium_nitrate");  // 31.6 g per 100 ml
    // 29 to 31 %w/v stays just under the saturation of 31.6, whereas the 40 of salt40 is past it.
    const Condition nitrate30{Quantity::Concentration, Bound::Around(30, 1),
                              ConcentrationUnit::WeightPerVolume};
    // An upper limit of -1 with no lower one leaves only masses below zero.
    const Condition negative{Quantity::ContentsMass, {std::nullopt, -1.0L}};
    struct Case {
        const char* name;
        Goal goal;
        std::optional<GoalProblemKind> problem;
    };
    // 120 ± 5 ml begins at 115, which is over the cylinder's 100 ml but fits the beaker, while 300
    // ± 5 ml does not.
    const Case cases[] = {
        {"300 ml in the beaker", goal(VesselChoice::Beaker, {}, volume300),
         GoalProblemKind::AboveCapacity},
        {"120 ml in the cylinder", goal(VesselChoice::Cylinder, {}, volume120),
         GoalProblemKind::AboveCapacity},
        {"120 ml in the beaker", goal(VesselChoice::Beaker, {}, volume120), std::nullopt},
        {"salt water past saturation", goal(VesselChoice::Beaker, {ContentCode::WaterSalt}, salt40),
         GoalProblemKind::ConcentrationLimit},
        {"sugar water at 40 %w/v", goal(VesselChoice::Beaker, {ContentCode::WaterSugar}, sugar40),
         std::nullopt},
        {"ethanol mixture in %w/v", goal(VesselChoice::Any, {ContentCode::WaterEthanol}, sugar40),
         GoalProblemKind::UnitOfContents},
        {"ethanol mixture in %v/v", goal(VesselChoice::Any, {ContentCode::WaterEthanol}, ethanol40),
         std::nullopt},
        {"salt in the cylinder", goal(VesselChoice::Cylinder, {ContentCode::Salt}, volume120),
         GoalProblemKind::AboveCapacity},
        {"sugar in ethanol in the cylinder",
         goal(VesselChoice::Cylinder, {ContentCode::EthanolSugar}, ethanol40),
         GoalProblemKind::ContentsNotInVessel},
        {"potassium nitrate water past its saturation",
         goal(VesselChoice::Beaker, {{ContentCode::WaterSolid, &nitrate}}, salt40),
         GoalProblemKind::ConcentrationLimit},
        {"potassium nitrate water at 30 %w/v",
         goal(VesselChoice::Beaker, {{ContentCode::WaterSolid, &nitrate}}, nitrate30),
         std::nullopt},
        {"potassium nitrate in the cylinder",
         goal(VesselChoice::Cylinder, {{ContentCode::Solid, &nitrate}},
              {Quantity::Volume, Bound::Around(20, 1)}),
         GoalProblemKind::ContentsNotInVessel},
        {"lower limit above the upper", goal(VesselChoice::Any, {}, crossed),
         GoalProblemKind::EmptyRange},
        {"a mass below zero", goal(VesselChoice::Any, {}, negative), GoalProblemKind::BelowZero},
    };
    for (const Case& c : cases) {
        // The second argument is the goal's place in the exercise. It matters only for the
        // sameVesselAs checks below.
        const std::vector<GoalProblem> problems = ProblemsOf(c.goal, 0);
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << c.name;
            continue;
        }
        ASSERT_FALSE(problems.empty()) << c.name;
        // Only the first problem is compared, so the order in which ProblemsOf reports them counts
        // when a goal has more than one.
        EXPECT_EQ(problems.front().kind, *c.problem) << c.name;
    }
    // sameVesselAs must point to an earlier goal. As goal 2 this one would point to itself; as
    // goal 3 it points back, which is allowed.
    Goal later;
    later.sameVesselAs = 2;
    EXPECT_EQ(ProblemsOf(later, 2).at(0).kind, GoalProblemKind::SameVesselOrder);
    EXPECT_TRUE(ProblemsOf(later, 3).empty());
}

}  // namespace

namespace {

// The checker reading the bench model itself, driven by its commands alone.
TEST(ExerciseCheckTest, ReadsTheBenchModelThroughItsCommands) {
    Exercise exercise;
    Goal water;
    water.vessel = VesselChoice::Beaker;
    water.contents = {ContentCode::Water};
    water.conditions.push_back({Quantity::Volume, Bound::Around(50, 2)});
    Goal weighed = water;
    // The empty beaker's 100 g and 50 ml of water make 150 on the balance.
    weighed.conditions = {{Quantity::BalanceReading, Bound::Around(150, 2)}};
    exercise.goals = {water, weighed};
    ExerciseCheck check(exercise);

    BenchModel bench;
    const ItemId beaker = bench.Add(ItemKind::Beaker);
    const ItemId bottle = bench.Add(ItemKind::WaterBottle);
    const ItemId balance = bench.Add(ItemKind::Balance);
    ASSERT_EQ(bench.Drop(bottle, beaker), DropAction::Pour);
    // 100 ticks of 0.5 ml bring 50 ml. No timer runs here, so the ticks are given by hand.
    for (int i = 0; i < 100; ++i) bench.PourTick(beaker);
    check.Update(ReadBench(bench), 10);
    EXPECT_EQ(Met(check), (std::vector<bool>{false, false}));  // still pouring
    // The click ends the pour. Without it the beaker keeps its partner and neither goal would
    // tick.
    bench.Click(beaker);
    check.Update(ReadBench(bench), 11);
    EXPECT_EQ(Met(check), (std::vector<bool>{true, false}));
    ASSERT_EQ(bench.Drop(beaker, balance), DropAction::StandOnPan);
    check.Update(ReadBench(bench), 12);
    EXPECT_EQ(Met(check), (std::vector<bool>{true, false}));  // switched off
    // Standing on the pan is not enough; the reading counts from the moment the balance is
    // switched on. The volume goal stays met through the weighing.
    bench.ToggleSwitch(balance);
    check.Update(ReadBench(bench), 13);
    EXPECT_EQ(Met(check), (std::vector<bool>{true, true}));
    EXPECT_EQ(*check.Goals()[1].values[0], 150);
    EXPECT_EQ(check.Goals()[1].vessel->number, 1);
}

}  // namespace

namespace {

// A goal may name one of the catalogue's further solids: its solution is met by that solid's
// solution and by no other solid's, though both have the same code.
TEST(ExerciseCheckTest, AGoalNamingAFurtherSolidIsMetByThatSolidAlone) {
    // Taken by reference, because the goal and the readings hold the address of the substance.
    const Substance& nitrate = SubstanceNamed("potassium_nitrate");
    const Substance& copper = SubstanceNamed("copper_sulfate");
    Goal goal;
    // No conditions follow, so the code and the solid alone decide whether the goal is met.
    goal.contents = {{ContentCode::WaterSolid, &nitrate}};
    Exercise exercise;
    exercise.goals = {goal};
    struct Case {
        const char* name;
        ContentCode code;
        const Substance* solid;
        bool met;
    };
    // Rows two and three each change one half of the pair, first the solid and then the code; the
    // last has a code that needs no further solid.
    const Case cases[] = {
        {"potassium nitrate water", ContentCode::WaterSolid, &nitrate, true},
        {"copper sulfate water", ContentCode::WaterSolid, &copper, false},
        {"potassium nitrate in ethanol", ContentCode::EthanolSolid, &nitrate, false},
        {"salt water", ContentCode::WaterSalt, nullptr, false},
    };
    for (const Case& c : cases) {
        ExerciseCheck check(exercise);
        VesselReading vessel = Beaker(1, c.code, 50);
        // Beaker() knows only the code, so the solid has to be added to the reading.
        vessel.solid = c.solid;
        check.Update(Bench({vessel}), 0);
        EXPECT_EQ(Met(check), std::vector<bool>{c.met}) << c.name;
    }
}

}  // namespace
