// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise files as teachers write them: a good file read whole, bad files each told with the
// file and the field at fault, a folder whose bad files do not keep the good ones out, and the
// exercises the program ships.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "../support/ModelPrinting.h"
#include "ExerciseFile.h"

namespace {

// Builds one text in the form the file format uses: an object holding the Greek text under "el"
// and the English under "en". The bad cases below expect a text lacking "en" to be refused, so the
// valid texts go through here.
QJsonObject Both(const char* el, const char* en) {
    return {{"el", el}, {"en", en}};
}

// A goal that passes as it stands, so a test can break one field and know which fault to expect.
// The volume of 100 fits the beaker's 250 ml, and 10 %w/v is well under the 36 named when salt
// water is refused as past saturation.
QJsonObject GoodGoal() {
    return {{"text", Both("100 ml αλατόνερο", "100 ml of salt water")},
            {"vessel", "beaker"},
            {"contents", "salt-water"},
            {"volume", QJsonObject{{"value", 100}, {"tolerance", 2}}},
            {"concentration", QJsonObject{{"value", 10}, {"tolerance", 0.5}, {"unit", "%w/v"}}}};
}

// The valid file the tests start from. It is built anew on each call, so a change made by one case
// cannot leak into the next. It leaves out "ordered" and "numbers", which makes it a check that
// both are optional.
QJsonObject GoodFile() {
    return {{"format", 1},
            {"title", Both("Αλατόνερο", "Salt water")},
            {"statement", Both("Φτιάξε αλατόνερο.", "Make salt water.")},
            {"hints", QJsonArray{Both("Ζύγισε.", "Weigh.")}},
            {"goals", QJsonArray{GoodGoal()}}};
}

QByteArray Json(const QJsonObject& object) {
    return QJsonDocument(object).toJson();
}

TEST(ExerciseFileTest, AGoodFileIsReadWhole) {
    // The path is only a label here, as the text is passed in and no such file is created. The
    // file has no id field, so the expected id "salt-water" has to come from the file name without
    // its folder and ending.
    auto read = ParseExercise(Json(GoodFile()), "/teacher/salt-water.json");
    // An assertion rather than an expectation, because the std::get below would throw if a problem
    // came back. The streamed std::get of the problem runs only when the check fails.
    ASSERT_TRUE(std::holds_alternative<Exercise>(read))
        << std::get<ExerciseFileProblem>(read).Text().toStdString();
    const Exercise& exercise = std::get<Exercise>(read);
    EXPECT_EQ(exercise.id, "salt-water");
    EXPECT_EQ(exercise.title.at("en"), "Salt water");
    EXPECT_EQ(exercise.hints.size(), 1u);
    EXPECT_FALSE(exercise.ordered);
    ASSERT_EQ(exercise.goals.size(), 1u);
    const Goal& goal = exercise.goals[0];
    EXPECT_EQ(goal.vessel, VesselChoice::Beaker);
    EXPECT_EQ(goal.contents, std::vector<GoalContents>{ContentCode::WaterSalt});
    // Volume is expected first and concentration second. QJsonObject sorts its keys, which would
    // put "concentration" ahead of "volume", so this order does not come from the keys.
    ASSERT_EQ(goal.conditions.size(), 2u);
    EXPECT_EQ(goal.conditions[1].quantity, Quantity::Concentration);
    EXPECT_EQ(goal.conditions[1].unit, ConcentrationUnit::WeightPerVolume);
    // A value with a tolerance becomes a closed pair of bounds: 10 with 0.5 gives 9.5 to 10.5.
    // These numbers are exact in binary, so comparing with EXPECT_EQ is sound.
    EXPECT_EQ(*goal.conditions[1].bound.min, 9.5L);
    EXPECT_EQ(*goal.conditions[1].bound.max, 10.5L);
}

using Change = std::function<void(QJsonObject&)>;

// Turns a change to a goal into a change to a whole file. It starts from a fresh GoodGoal and
// replaces the file's "goals" with that single goal, so goals set earlier are lost while other
// fields stay. The change is captured by value because the returned function outlives the
// argument. Problems count goals from 1, hence "goals[1]" in the expected fields.
Change Goal1(std::function<void(QJsonObject&)> change) {
    return [change](QJsonObject& file) {
        QJsonObject goal = GoodGoal();
        change(goal);
        file["goals"] = QJsonArray{goal};
    };
}

QJsonObject Range(double from, double to, double step) {
    return {{"from", from}, {"to", to}, {"step", step}};
}

// A range in the file: each pupil's value drawn from it, the texts and the condition taking it.
TEST(ExerciseFileTest, ARangeIsReadWithTheConditionsThatUseIt) {
    QJsonObject file = GoodFile();
    file["numbers"] = QJsonObject{{"salt", Range(5, 15, 1)}};
    file["statement"] = Both("Ζύγισε {salt} g.", "Weigh {salt} g.");
    // Goal1 only returns the change; the trailing call with the file applies it. The volume and
    // concentration of the good goal remain beside the new mass condition.
    Goal1([](QJsonObject& g) {
        // The value is a string here, so it names an entry of "numbers" instead of giving the
        // amount itself.
        g["contentsMass"] = QJsonObject{{"value", "salt"}, {"tolerance", 0.1}};
    })(file);
    auto read = ParseExercise(Json(file), "/teacher/salt.json");
    ASSERT_TRUE(std::holds_alternative<Exercise>(read))
        << std::get<ExerciseFileProblem>(read).Text().toStdString();
    const Exercise& exercise = std::get<Exercise>(read);
    ASSERT_EQ(exercise.numbers.size(), 1u);
    EXPECT_EQ(exercise.numbers[0].name, "salt");
    EXPECT_EQ(exercise.numbers[0].to, 15);
    const auto& conditions = exercise.goals[0].conditions;
    // Looked up by quantity rather than by index, since the goal also carries its volume and
    // concentration conditions.
    const auto mass = *std::find_if(conditions.begin(), conditions.end(), [](const Condition& c) {
        return c.quantity == Quantity::ContentsMass;
    });
    // With a named number there is no fixed amount to build bounds from, so the condition is
    // expected to keep the name and the tolerance separately.
    EXPECT_EQ(mass.number, "salt");
    EXPECT_EQ(mass.tolerance, static_cast<Real>(0.1));  // as JSON gives it, a double
}

// The catalogue's further solids are named as salt is, by their id in the catalogue.
TEST(ExerciseFileTest, AGoalMayNameASolidOfTheCatalogue) {
    QJsonObject file = GoodFile();
    Goal1([](QJsonObject& g) {
        // Contents may be a list as well as a single name. The hyphen joins a solid and a liquid,
        // with the solid first in the water mixture and the liquid first in the ethanol one; a
        // name without a liquid means the dry solid.
        g["contents"] = QJsonArray{"potassium_nitrate-water", "ethanol-copper_sulfate",
                                   "potassium_permanganate", "salt-water"};
        g["concentration"] = QJsonObject{{"value", 30}, {"tolerance", 1}, {"unit", "%w/v"}};
    })(file);
    auto read = ParseExercise(Json(file), "/teacher/nitrate.json");
    ASSERT_TRUE(std::holds_alternative<Exercise>(read))
        << std::get<ExerciseFileProblem>(read).Text().toStdString();
    // The order follows the list in the file. A further solid needs a general code plus a pointer
    // to its catalogue entry, while salt water has a code of its own and no pointer.
    const std::vector<GoalContents> expected{
        {ContentCode::WaterSolid, &SubstanceNamed("potassium_nitrate")},
        {ContentCode::EthanolSolid, &SubstanceNamed("copper_sulfate")},
        {ContentCode::Solid, &SubstanceNamed("potassium_permanganate")},
        {ContentCode::WaterSalt}};
    EXPECT_EQ(std::get<Exercise>(read).goals[0].contents, expected);
}

// One faulty file and the problem expected from it. Either a change is applied to the good file,
// or the raw text is used for faults that a QJsonObject cannot express, such as broken syntax.
struct BadCase {
    const char* name;
    Change change;  // applied to the good file; null for the raw text below
    QByteArray raw;
    // Full path of the field, with list places counted from 1, as in "hints[1].en". It is empty
    // when the fault lies in the file as a whole.
    const char* field;
    const char* message;  // a piece of the message
};

TEST(ExerciseFileTest, BadFilesNameTheFieldAtFault) {
    // Each changed case should break one thing only, or the problem reported could be another
    // fault than the one named. In the first raw case the text is 13 characters long, so the fault
    // is expected at column 14, just past the end.
    const BadCase cases[] = {
        {"not json", nullptr, "{\"format\": 1,", "", "γραμμή 1, στήλη 14: "},
        {"a list, not an object", nullptr, "[1, 2]", "", "αντικείμενο JSON"},
        {"no version", [](QJsonObject& f) { f.remove("format"); }, {}, "format",
         "λείπει η έκδοση"},
        {"unknown version", [](QJsonObject& f) { f["format"] = 2; }, {}, "format",
         "άγνωστη έκδοση της μορφής 2"},
        {"version as text", [](QJsonObject& f) { f["format"] = "1"; }, {}, "format",
         "πρέπει να είναι αριθμός"},
        {"misspelt field", [](QJsonObject& f) { f["titel"] = "x"; }, {}, "titel",
         "άγνωστο πεδίο"},
        {"no title", [](QJsonObject& f) { f.remove("title"); }, {}, "title", "λείπει"},
        {"statement without English",
         [](QJsonObject& f) { f["statement"] = QJsonObject{{"el", "Κείμενο"}}; }, {},
         "statement.en", "λείπει το κείμενο"},
        {"hint without English",
         [](QJsonObject& f) { f["hints"] = QJsonArray{QJsonObject{{"el", "Κείμενο"}}}; }, {},
         "hints[1].en", "λείπει το κείμενο"},
        {"no goals", [](QJsonObject& f) { f["goals"] = QJsonArray{}; }, {}, "goals",
         "ένας στόχος τουλάχιστον"},
        {"empty goal text", Goal1([](QJsonObject& g) { g["text"] = Both(" ", "x"); }), {},
         "goals[1].text.el", "κενό"},
        {"unknown vessel", Goal1([](QJsonObject& g) { g["vessel"] = "flask"; }), {},
         "goals[1].vessel", "άγνωστο δοχείο «flask»"},
        {"unknown contents", Goal1([](QJsonObject& g) { g["contents"] = "vinegar"; }), {},
         "goals[1].contents", "άγνωστο περιεχόμενο «vinegar»"},
        {"a liquid named as a solid",
         Goal1([](QJsonObject& g) { g["contents"] = "ethanol-water"; }), {}, "goals[1].contents",
         "άγνωστο περιεχόμενο «ethanol-water»"},
        {"a further solid in an unknown liquid",
         Goal1([](QJsonObject& g) { g["contents"] = "potassium_nitrate-vinegar"; }), {},
         "goals[1].contents", "άγνωστο περιεχόμενο «potassium_nitrate-vinegar»"},
        {"unknown unit",
         Goal1([](QJsonObject& g) {
             g["concentration"] = QJsonObject{{"value", 10}, {"tolerance", 1}, {"unit", "%m/m"}};
         }),
         {}, "goals[1].concentration.unit", "άγνωστη μονάδα «%m/m»"},
        {"concentration without unit",
         Goal1([](QJsonObject& g) {
             g["concentration"] = QJsonObject{{"value", 10}, {"tolerance", 1}};
         }),
         {}, "goals[1].concentration.unit", "λείπει"},
        {"value without tolerance",
         Goal1([](QJsonObject& g) { g["volume"] = QJsonObject{{"value", 100}}; }), {},
         "goals[1].volume.tolerance", "λείπει"},
        {"negative tolerance",
         Goal1([](QJsonObject& g) {
             g["volume"] = QJsonObject{{"value", 100}, {"tolerance", -1}};
         }),
         {}, "goals[1].volume.tolerance", "αρνητική"},
        {"misspelt condition", Goal1([](QJsonObject& g) { g["volum"] = 5; }), {},
         "goals[1].volum", "άγνωστο πεδίο"},
        {"300 ml in the 250 ml beaker",
         Goal1([](QJsonObject& g) {
             // The goal keeps its beaker, so 300 ml is over the 250 ml that the message must name.
             g["volume"] = QJsonObject{{"value", 300}, {"tolerance", 2}};
         }),
         {}, "goals[1].volume", "250 ml"},
        {"salt water past saturation",
         Goal1([](QJsonObject& g) {
             // Only a lower bound is given: at least 40 %w/v is already beyond the 36 expected in
             // the message, so no upper bound is needed to refuse it.
             g["concentration"] = QJsonObject{{"min", 40}, {"unit", "%w/v"}};
         }),
         {}, "goals[1].concentration", "36"},
        {"a goal that asks nothing",
         Goal1([](QJsonObject& g) { g = QJsonObject{{"text", Both("α", "a")}}; }), {},
         "goals[1]", "δεν ζητά τίποτα"},
        {"the same vessel as itself",
         Goal1([](QJsonObject& g) { g["sameVesselAs"] = 1; }), {}, "goals[1].sameVesselAs",
         "προηγούμενο στόχο"},
        {"an answer of no known quantity",
         Goal1([](QJsonObject& g) {
             g["answer"] = QJsonObject{{"quantity", "colour"}, {"tolerance", 1}};
         }),
         {}, "goals[1].answer.quantity", "άγνωστο μέγεθος «colour»"},
        {"a value naming no number",
         Goal1([](QJsonObject& g) {
             // The good file defines no numbers, so the name "water" has nothing to refer to, even
             // though it reads like a substance.
             g["volume"] = QJsonObject{{"value", "water"}, {"tolerance", 1}};
         }),
         {}, "goals[1].volume.value", "δεν υπάρχει αριθμός «water»"},
        {"a text naming no number",
         [](QJsonObject& f) {
             // The number "salt" does exist and the English text uses it correctly, so the fault
             // must be pinned on the Greek text alone, as "statement.el".
             f["numbers"] = QJsonObject{{"salt", Range(5, 15, 1)}};
             f["statement"] = Both("Ζύγισε {sault} g.", "Weigh {salt} g.");
         },
         {}, "statement.el", "δεν υπάρχει αριθμός «sault»"},
        {"a step of zero", [](QJsonObject& f) { f["numbers"] = QJsonObject{{"salt", Range(5, 15, 0)}}; },
         {}, "numbers.salt.step", "θετικό"},
        {"a range upside down",
         [](QJsonObject& f) { f["numbers"] = QJsonObject{{"salt", Range(15, 5, 1)}}; }, {},
         "numbers.salt.to", "μικρότερο"},
        {"a name with capitals",
         [](QJsonObject& f) { f["numbers"] = QJsonObject{{"Salt", Range(5, 15, 1)}}; }, {},
         "numbers.Salt", "μικρά λατινικά"},
        {"a range the beaker cannot hold",
         [](QJsonObject& f) {
             // Part of this range, 100 to 250, would fit the beaker. The file is still refused,
             // because a pupil could draw a value up to 300.
             f["numbers"] = QJsonObject{{"water", Range(100, 300, 10)}};
             Goal1([](QJsonObject& g) {
                 g["volume"] = QJsonObject{{"value", "water"}, {"tolerance", 1}};
             })(f);
         },
         {}, "goals[1].volume", "χωρά μόνο 250 ml"},
    };
    for (const BadCase& c : cases) {
        QByteArray text = c.raw;
        // A std::function made from nullptr is empty and tests false, which leaves the raw text in
        // place.
        if (c.change) {
            QJsonObject file = GoodFile();
            c.change(file);
            text = Json(file);
        }
        auto read = ParseExercise(text, "/teacher/bad.json");
        // Stops the whole test at the first bad file that is accepted, since there would be no
        // problem to inspect. The expectations below let the remaining cases run, and the case
        // name tells which one failed.
        ASSERT_TRUE(std::holds_alternative<ExerciseFileProblem>(read)) << c.name;
        const ExerciseFileProblem& problem = std::get<ExerciseFileProblem>(read);
        EXPECT_EQ(problem.field, QString::fromUtf8(c.field)) << c.name;
        EXPECT_TRUE(problem.message.contains(QString::fromUtf8(c.message)))
            << c.name << ": " << problem.message.toStdString();
        EXPECT_TRUE(problem.Text().startsWith("/teacher/bad.json: ")) << c.name;
    }
}

// A broken file is told where an editor shows the fault, in the program's own words rather than
// the JSON reader's English.
TEST(ExerciseFileTest, ASyntaxFaultIsToldByLineAndColumn) {
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } cases[] = {
        {"a missing comma on line 3",
         "{\n  \"format\": 1,\n  \"title\": {\"el\": \"α\"}\n  \"goals\": []\n}",
         "γραμμή 4, στήλη 4: λείπει ένα κόμμα ανάμεσα σε δύο πεδία"},
        {"Greek letters count as one column each",
         "{\"title\": {\"el\": \"αβγ\"}, \"x\": 1,5}",
         "γραμμή 1, στήλη 34: λείπει ένα κόμμα ανάμεσα σε δύο πεδία"},
        {"a file cut short", "{\n\"format\": 1", "γραμμή 2, στήλη 12: το αρχείο τελειώνει"},
        {"text without quotes", "{\"format\": one}", "γραμμή 1, στήλη 12: μη έγκυρος αριθμός ή"},
    };
    for (const auto& c : cases) {
        auto read = ParseExercise(c.text, "/teacher/bad.json");
        ASSERT_TRUE(std::holds_alternative<ExerciseFileProblem>(read)) << c.name;
        const QString message = std::get<ExerciseFileProblem>(read).message;
        // The position must open the message, so the start is compared here rather than a piece
        // anywhere inside.
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message)))
            << c.name << ": " << message.toStdString();
    }
}

// Returns void because ASSERT_TRUE needs that; a failure leaves only this function, while the
// calling test goes on. The file is flushed and closed when it goes out of scope, so it can be
// read as soon as the call returns.
void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(ExerciseFileTest, BadFilesAreListedAndTheOthersStillLoad) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    Write(first.filePath("a-good.json"), Json(GoodFile()));
    Write(first.filePath("b-broken.json"), "{ not json");
    QJsonObject tooMuch = GoodFile();
    // A minimum of 300 ml in the 250 ml beaker: valid JSON, but a goal that cannot be met. It
    // shows that faults of meaning are listed just as syntax faults are.
    Goal1([](QJsonObject& g) { g["volume"] = QJsonObject{{"min", 300}}; })(tooMuch);
    Write(first.filePath("c-too-much.json"), Json(tooMuch));
    Write(first.filePath("notes.txt"), "not an exercise");
    Write(second.filePath("a-good.json"), Json(GoodFile()));  // the same id again
    Write(second.filePath("d-other.json"), Json(GoodFile()));

    // The order of folders matters, as the first one to supply an id keeps it. The last folder
    // does not exist and is expected to add neither an exercise nor a problem.
    const ExerciseCatalogue catalogue =
        LoadExercises({first.path(), second.path(), first.filePath("no-such-folder")});
    // Of the six files written, two load: "a-good" from the first folder and "d-other" from the
    // second. Three become problems, and notes.txt is passed over without one.
    ASSERT_EQ(catalogue.exercises.size(), 2u);
    EXPECT_EQ(catalogue.exercises[0].exercise.id, "a-good");
    EXPECT_EQ(catalogue.exercises[1].exercise.id, "d-other");
    EXPECT_NE(catalogue.Find("d-other"), nullptr);
    EXPECT_EQ(catalogue.Find("b-broken"), nullptr);
    ASSERT_EQ(catalogue.problems.size(), 3u);
    EXPECT_EQ(catalogue.problems[0].file, first.filePath("b-broken.json"));
    EXPECT_EQ(catalogue.problems[1].file, first.filePath("c-too-much.json"));
    EXPECT_EQ(catalogue.problems[1].field, "goals[1].volume");
    // The repeated id is held against the later file, and the message names the earlier file that
    // already has it, so a teacher can find both.
    EXPECT_EQ(catalogue.problems[2].file, second.filePath("a-good.json"));
    EXPECT_TRUE(catalogue.problems[2].message.contains(first.filePath("a-good.json")));
}

TEST(ExerciseFileTest, AnOversizedFileIsNotRead) {
    QTemporaryDir dir;
    QByteArray huge = Json(GoodFile());
    // The 307,200 spaces go in right after the opening brace, where JSON allows white space. The
    // text stays a valid exercise, so its size is the only reason to refuse it.
    huge.insert(1, QByteArray(300 * 1024, ' '));
    Write(dir.filePath("huge.json"), huge);
    const ExerciseCatalogue catalogue = LoadExercises({dir.path()});
    EXPECT_TRUE(catalogue.exercises.empty());
    ASSERT_EQ(catalogue.problems.size(), 1u);
    EXPECT_TRUE(catalogue.problems[0].message.contains("πολύ μεγάλο"));
}

TEST(ShippedExercisesTest, AllLoadInGreekAndEnglish) {
    const ExerciseCatalogue catalogue = LoadExercises({ShippedExercisesFolder()});
    // Every problem is reported as a failure of its own, so one run lists all the faulty shipped
    // files instead of stopping at the first.
    for (const ExerciseFileProblem& problem : catalogue.problems)
        ADD_FAILURE() << problem.Text().toStdString();
    // A lower limit, so adding exercises does not break the test, while an empty or wrongly
    // located folder does. Without it the loop below would pass with nothing to check.
    EXPECT_GE(catalogue.exercises.size(), 12u);
    for (const LoadedExercise& loaded : catalogue.exercises) {
        const Exercise& e = loaded.exercise;
        // Pointers avoid copying the texts; they stay valid because the catalogue is constant and
        // outlives the loop.
        std::vector<const Texts*> texts{&e.title, &e.statement};
        for (const Texts& hint : e.hints) texts.push_back(&hint);
        for (const Goal& goal : e.goals) texts.push_back(&goal.text);
        for (const Texts* t : texts) {
            EXPECT_EQ(t->count("el"), 1u) << e.id;
            EXPECT_EQ(t->count("en"), 1u) << e.id;
        }
    }
}

}  // namespace
