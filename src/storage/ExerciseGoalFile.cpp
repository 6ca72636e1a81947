// SPDX-License-Identifier: GPL-3.0-or-later
// One goal of an exercise file: the vessel it is about, the contents, the conditions with their
// tolerances, what the vessel stands on or holds, and a number the pupil may have to type.
#include <QJsonArray>
#include <array>
#include <utility>

#include "ExerciseFileParts.h"
#include "ExerciseLimits.h"

namespace exercise_file {

namespace {

// Turns one JSON goal into a Goal, or throws a Fault at the first thing wrong. GoalAt reads the
// fields through small typed readers, each given the path so far so that a fault names its exact
// place, and then asks ProblemsOf whether the bench can meet the result. Any problem found there
// is translated back into a field and a message by FieldOf and MessageOf. The table of quantity
// names drives both directions: which keys are accepted and read, and what a quantity is called in
// a message.
struct QuantityName {
    Quantity quantity;
    const char* name;
};
// A quantity added here becomes at once a permitted goal key, a condition and a possible answer;
// the array size has to grow with it.
constexpr std::array<QuantityName, 8> QuantityNames{{
    {Quantity::Volume, "volume"},
    {Quantity::LiquidVolume, "liquidVolume"},
    {Quantity::SolidVolume, "solidVolume"},
    {Quantity::EthanolVolume, "ethanolVolume"},
    {Quantity::ContentsMass, "contentsMass"},
    {Quantity::Density, "density"},
    {Quantity::Concentration, "concentration"},
    {Quantity::BalanceReading, "balance"},
}};

QString NameOf(Quantity quantity) {
    for (const QuantityName& entry : QuantityNames)
        if (entry.quantity == quantity) return QString::fromLatin1(entry.name);
    return {};
}

// Matched as whole names, so the order of the two parts matters: "salt-water" is known,
// "water-salt" is not in this table.
constexpr std::array<std::pair<const char*, ContentCode>, 10> ContentNames{{
    {"empty", ContentCode::Empty},
    {"water", ContentCode::Water},
    {"ethanol", ContentCode::Ethanol},
    {"salt", ContentCode::Salt},
    {"sugar", ContentCode::Sugar},
    {"salt-water", ContentCode::WaterSalt},
    {"ethanol-salt", ContentCode::EthanolSalt},
    {"water-ethanol", ContentCode::WaterEthanol},
    {"sugar-water", ContentCode::WaterSugar},
    {"ethanol-sugar", ContentCode::EthanolSugar},
}};

// A further solid of the catalogue is named as salt is: "potassium_nitrate" alone,
// "potassium_nitrate-water" dissolved, "ethanol-potassium_nitrate" lying in ethanol.
std::optional<GoalContents> FurtherSolidContents(const QString& name) {
    struct Form {
        const char *before, *after;
        ContentCode code;
    };
    // Each form is the text before the id, the text after it and the resulting code. For
    // "potassium_nitrate-water" the first form leaves 23 - 0 - 6 = 17 characters, the id
    // "potassium_nitrate", and gives WaterSolid.
    constexpr Form forms[] = {{"", "-water", ContentCode::WaterSolid},
                              {"ethanol-", "", ContentCode::EthanolSolid},
                              {"", "", ContentCode::Solid}};
    for (const Form& form : forms) {
        const QLatin1String before(form.before), after(form.after);
        // A length of zero or less means there is no room for an id, as with "-water" alone, and
        // skipping it also keeps sliced() within the name.
        const qsizetype length = name.size() - before.size() - after.size();
        if (length <= 0 || !name.startsWith(before) || !name.endsWith(after)) continue;
        const QString id = name.sliced(before.size(), length);
        const Substance* solid = FindSubstance(id.toStdString());
        // Only solids that share the general code Solid are accepted; one for which SolidCodeOf
        // gives another code is turned down in this spelling.
        if (solid && SolidCodeOf(*solid) == ContentCode::Solid)
            return GoalContents{form.code, solid};
    }
    return std::nullopt;
}

GoalContents ContentsCode(const QJsonValue& value, const QString& path) {
    const QString name = StringAt(value, path);
    // The fixed names are tried first, so they win over any reading as a further solid.
    for (const auto& [known, code] : ContentNames)
        if (name == QLatin1String(known)) return code;
    if (const std::optional<GoalContents> further = FurtherSolidContents(name)) return *further;
    throw Fault{path, ExerciseFileText::tr("άγνωστο περιεχόμενο «%1»").arg(name)};
}

std::vector<GoalContents> ContentsAt(const QJsonValue& value, const QString& path) {
    // A single name and a list of names both end up as a vector, so the rest of the code sees one
    // shape.
    if (!value.isArray()) return {ContentsCode(value, path)};
    const QJsonArray list = value.toArray();
    // GoalAt takes empty contents to mean that none were asked for, so an empty list would drop
    // the condition without a word.
    if (list.isEmpty()) throw Fault{path, ExerciseFileText::tr("η λίστα είναι κενή")};
    std::vector<GoalContents> codes;
    for (qsizetype i = 0; i < list.size(); ++i)
        codes.push_back(ContentsCode(list[i], Item(path, i)));
    return codes;
}

VesselChoice VesselAt(const QJsonValue& value, const QString& path) {
    const QString name = StringAt(value, path);
    if (name == "beaker") return VesselChoice::Beaker;
    if (name == "cylinder") return VesselChoice::Cylinder;
    if (name == "any") return VesselChoice::Any;
    throw Fault{path,
                ExerciseFileText::tr("άγνωστο δοχείο «%1» (beaker, cylinder ή any)").arg(name)};
}

ConcentrationUnit UnitAt(const QJsonObject& object, const QString& path) {
    const QString name = StringAt(object["unit"], Join(path, "unit"));
    if (name == "%w/v") return ConcentrationUnit::WeightPerVolume;
    if (name == "%v/v") return ConcentrationUnit::VolumePerVolume;
    throw Fault{Join(path, "unit"),
                ExerciseFileText::tr("άγνωστη μονάδα «%1» (%w/v ή %v/v)").arg(name)};
}

Real ToleranceAt(const QJsonObject& object, const QString& path) {
    const Real tolerance = NumberAt(object["tolerance"], Join(path, "tolerance"));
    // Zero is allowed and asks for the exact value. A negative tolerance would turn the bound
    // around: 10 with -1 would run from 11 down to 9.
    if (tolerance < 0)
        throw Fault{Join(path, "tolerance"), ExerciseFileText::tr("η ανοχή δεν γίνεται αρνητική")};
    return tolerance;
}

// Returns a reference into `numbers`, so the result must not outlive that vector.
const NumberRange& RangeAt(const QJsonValue& value, const QString& path,
                           const std::vector<NumberRange>& numbers) {
    const QString name = StringAt(value, path);
    for (const NumberRange& range : numbers)
        if (name.toStdString() == range.name) return range;
    throw Fault{path, ExerciseFileText::tr("δεν υπάρχει αριθμός «%1» στο numbers").arg(name)};
}

// Takes one of two shapes: "value" with "tolerance", or "min" and "max", of which one is enough.
// Mixing them is a fault.
Condition ConditionAt(Quantity quantity, const QJsonValue& value, const QString& path,
                      const std::vector<NumberRange>& numbers) {
    const QJsonObject object = ObjectAt(value, path);
    const bool concentration = quantity == Quantity::Concentration;
    QStringList known{"value", "tolerance", "min", "max"};
    // Only a concentration has a unit to choose, so for any other quantity "unit" is reported as
    // an unknown field.
    if (concentration) known << "unit";
    OnlyKnownKeys(object, path, known);
    Condition condition;
    condition.quantity = quantity;
    if (concentration) condition.unit = UnitAt(object, path);
    if (object.contains("value")) {
        if (object.contains("min") || object.contains("max"))
            throw Fault{path, ExerciseFileText::tr(
                                  "δώστε value με tolerance ή min και max, όχι και τα δύο")};
        const Real tolerance = ToleranceAt(object, path);
        if (object["value"].isString()) {
            // A number of the exercise's: the condition spans its whole range until it is drawn.
            const NumberRange& range = RangeAt(object["value"], Join(path, "value"), numbers);
            // The name is kept beside the bound so that the bound can be worked out again for a
            // particular value, as GoalAt does for both ends of the range.
            condition.number = range.name;
            condition.tolerance = tolerance;
            // For a range from 5 to 15 with tolerance 0.5, the bound runs from 4.5 to 15.5.
            condition.bound = {range.from - tolerance, range.to + tolerance};
            return condition;
        }
        condition.bound =
            Bound::Around(NumberAt(object["value"], Join(path, "value")), tolerance);
        return condition;
    }
    // A tolerance without a value is reported as the missing "value", since that is the field the
    // teacher has to add.
    if (object.contains("tolerance"))
        throw Fault{Join(path, "value"), ExerciseFileText::tr("λείπει")};
    // A minimum above the maximum is not caught here; it comes out of the ProblemsOf check in
    // GoalAt.
    if (object.contains("min")) condition.bound.min = NumberAt(object["min"], Join(path, "min"));
    if (object.contains("max")) condition.bound.max = NumberAt(object["max"], Join(path, "max"));
    if (!condition.bound.min && !condition.bound.max)
        throw Fault{path, ExerciseFileText::tr("χρειάζεται value με tolerance, ή min, ή max")};
    return condition;
}

Answer AnswerAt(const QJsonValue& value, const QString& path) {
    const QJsonObject object = ObjectAt(value, path);
    OnlyKnownKeys(object, path, {"quantity", "tolerance", "unit"});
    const QString name = StringAt(object["quantity"], Join(path, "quantity"));
    Answer answer;
    // The flag is needed because answer.quantity alone cannot show whether a name matched.
    bool found = false;
    for (const QuantityName& entry : QuantityNames)
        if (name == QLatin1String(entry.name)) answer.quantity = entry.quantity, found = true;
    if (!found)
        throw Fault{Join(path, "quantity"), ExerciseFileText::tr("άγνωστο μέγεθος «%1»").arg(name)};
    answer.tolerance = ToleranceAt(object, path);
    // OnlyKnownKeys ran before the quantity was known and had to let "unit" through, so it is
    // refused here for quantities that have none.
    if (answer.quantity == Quantity::Concentration)
        answer.unit = UnitAt(object, path);
    else if (object.contains("unit"))
        throw Fault{Join(path, "unit"), ExerciseFileText::tr("άγνωστο πεδίο")};
    return answer;
}

QString MessageOf(const GoalProblem& problem) {
    switch (problem.kind) {
        case GoalProblemKind::EmptyRange:
            return ExerciseFileText::tr("το min είναι μεγαλύτερο από το max");
        case GoalProblemKind::BelowZero:
            return ExerciseFileText::tr("η ποσότητα δεν γίνεται αρνητική");
        case GoalProblemKind::AboveCapacity:
            return ExerciseFileText::tr("το δοχείο χωρά μόνο %1 ml")
                .arg(static_cast<double>(problem.limit));
        case GoalProblemKind::ConcentrationLimit:
            return ExerciseFileText::tr(
                       "καμία ανάμιξη δεν φτάνει αυτή την περιεκτικότητα (το πολύ %1 %)")
                .arg(static_cast<double>(problem.limit));
        case GoalProblemKind::UnitOfContents:
            return ExerciseFileText::tr(
                "για αυτό το περιεχόμενο το πυκνόμετρο δείχνει άλλη μονάδα");
        case GoalProblemKind::ContentsNotInVessel:
            return ExerciseFileText::tr("ο κύλινδρος δεν παίρνει ποτέ αυτό το περιεχόμενο");
        case GoalProblemKind::SameVesselOrder:
            return ExerciseFileText::tr("πρέπει να δείχνει έναν προηγούμενο στόχο");
    }
    return {};
}

// The quantity takes precedence: a volume problem in the second goal points to "goals[2].volume".
// A problem tied to no single field falls back on the goal itself.
QString FieldOf(const GoalProblem& problem, const QString& path) {
    if (problem.quantity) return Join(path, NameOf(*problem.quantity));
    if (problem.kind == GoalProblemKind::ContentsNotInVessel) return Join(path, "contents");
    if (problem.kind == GoalProblemKind::SameVesselOrder) return Join(path, "sameVesselAs");
    return path;
}

}  // namespace

Goal GoalAt(const QJsonValue& value, const QString& path, std::size_t index,
            const QStringList& languages, const std::vector<NumberRange>& numbers) {
    const QJsonObject object = ObjectAt(value, path);
    QStringList known{"text",      "vessel", "number", "sameVesselAs", "contents",
                      "onBalance", "meter",  "rod",    "answer"};
    for (const QuantityName& entry : QuantityNames) known << entry.name;
    OnlyKnownKeys(object, path, known);
    Goal goal;
    goal.text = TextsAt(object["text"], Join(path, "text"), languages);
    if (object.contains("vessel")) goal.vessel = VesselAt(object["vessel"], Join(path, "vessel"));
    if (object.contains("number"))
        goal.number = PositiveIntAt(object["number"], Join(path, "number"));
    // Files count goals from 1 and the code from 0, so 1 in the file is stored as 0. Whether it
    // points to an earlier goal is left to ProblemsOf.
    if (object.contains("sameVesselAs"))
        goal.sameVesselAs = PositiveIntAt(object["sameVesselAs"], Join(path, "sameVesselAs")) - 1;
    if (object.contains("contents"))
        goal.contents = ContentsAt(object["contents"], Join(path, "contents"));
    // Conditions are stored in the order of the table, whatever their order in the file.
    for (const QuantityName& entry : QuantityNames)
        if (object.contains(entry.name))
            goal.conditions.push_back(
                ConditionAt(entry.quantity, object[entry.name], Join(path, entry.name), numbers));
    if (object.contains("onBalance"))
        goal.onBalance = BoolAt(object["onBalance"], Join(path, "onBalance"));
    if (object.contains("meter")) goal.meterIn = BoolAt(object["meter"], Join(path, "meter"));
    if (object.contains("rod")) goal.rodIn = BoolAt(object["rod"], Join(path, "rod"));
    if (object.contains("answer")) goal.answer = AnswerAt(object["answer"], Join(path, "answer"));
    // A vessel, its number or "sameVesselAs" only say where to look, so a goal with nothing more
    // is refused.
    if (goal.contents.empty() && goal.conditions.empty() && !goal.onBalance && !goal.meterIn &&
        !goal.rodIn && !goal.answer)
        throw Fault{path, ExerciseFileText::tr("ο στόχος δεν ζητά τίποτα από τον πάγκο")};
    // Every pupil's goal must be one the bench can meet: a range is checked at both its ends.
    for (const bool upper : {false, true}) {
        // Works on a copy, so the returned goal keeps its name references and whole-range bounds.
        Goal end = goal;
        for (Condition& condition : end.conditions)
            for (const NumberRange& range : numbers)
                if (condition.number == range.name)
                    condition.bound =
                        Bound::Around(upper ? range.to : range.from, condition.tolerance);
        const std::vector<GoalProblem> problems = ProblemsOf(end, index);
        if (!problems.empty())
            throw Fault{FieldOf(problems.front(), path), MessageOf(problems.front())};
    }
    return goal;
}

}  // namespace exercise_file
