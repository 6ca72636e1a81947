// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

#include "ExerciseFileParts.h"
#include "ExerciseNumbers.h"
#include "SafeFile.h"

namespace exercise_file {

namespace {
// Far above any real exercise; a larger file is not read at all.
constexpr qint64 MaxFileSize = 256 * 1024;
// A range a class could never use up; more steps than this is a slip of the pen.
constexpr int MaxRangeSteps = 100000;
}  // namespace

// Throws at the first unknown key, with its full path. At the top level the path is empty, so Join
// gives the bare key, such as "titel"; deeper down it gives something like "numbers.salt.stp".
void OnlyKnownKeys(const QJsonObject& object, const QString& path, const QStringList& known) {
    for (const QString& key : object.keys())
        if (!known.contains(key))
            throw Fault{Join(path, key), ExerciseFileText::tr("άγνωστο πεδίο")};
}

QJsonObject ObjectAt(const QJsonValue& value, const QString& path) {
    // Looking up an absent key in a const QJsonObject yields an undefined value, which is how the
    // typed readers tell a missing field from one of the wrong type. An explicit null is not
    // undefined, so it gets the type message.
    if (value.isUndefined()) throw Fault{path, ExerciseFileText::tr("λείπει")};
    if (!value.isObject())
        throw Fault{path, ExerciseFileText::tr("πρέπει να είναι αντικείμενο { … }")};
    return value.toObject();
}

Real NumberAt(const QJsonValue& value, const QString& path) {
    if (value.isUndefined()) throw Fault{path, ExerciseFileText::tr("λείπει")};
    // No conversion is tried: the string "5" is refused, only a JSON number passes.
    if (!value.isDouble()) throw Fault{path, ExerciseFileText::tr("πρέπει να είναι αριθμός")};
    return static_cast<Real>(value.toDouble());
}

QString StringAt(const QJsonValue& value, const QString& path) {
    if (value.isUndefined()) throw Fault{path, ExerciseFileText::tr("λείπει")};
    if (!value.isString())
        throw Fault{path, ExerciseFileText::tr("πρέπει να είναι κείμενο σε εισαγωγικά")};
    return value.toString();
}

bool BoolAt(const QJsonValue& value, const QString& path) {
    // An absent field ends up here too, with the same message, so callers test with contains()
    // first when the field is optional.
    if (!value.isBool()) throw Fault{path, ExerciseFileText::tr("πρέπει να είναι true ή false")};
    return value.toBool();
}

int PositiveIntAt(const QJsonValue& value, const QString& path) {
    const Real number = NumberAt(value, path);
    // Accepts whole numbers from 1 to 1000. The range tests come before the cast because
    // converting a floating-point value that does not fit an int is undefined; the last test then
    // rejects fractions, as 2.5 differs from 2.
    if (number < 1 || number > 1000 || number != static_cast<int>(number))
        throw Fault{path, ExerciseFileText::tr("πρέπει να είναι ακέραιος από 1 και πάνω")};
    return static_cast<int>(number);
}

Texts TextsAt(const QJsonValue& value, const QString& path, const QStringList& languages) {
    const QJsonObject object = ObjectAt(value, path);
    if (object.isEmpty())
        throw Fault{path, ExerciseFileText::tr("χρειάζεται κείμενο σε μία γλώσσα τουλάχιστον")};
    // Only the presence of the required languages is checked here. The loop below reads everything
    // in the object, so a language beyond the required ones is kept, and is held to the same
    // rules.
    for (const QString& language : languages)
        if (!object.contains(language))
            throw Fault{Join(path, language),
                        ExerciseFileText::tr("λείπει το κείμενο σε αυτή τη γλώσσα")};
    Texts texts;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Trimming comes before the emptiness test, so a text of spaces alone counts as empty, and
        // the stored text has no blanks around it.
        const QString text = StringAt(it.value(), Join(path, it.key())).trimmed();
        if (text.isEmpty())
            throw Fault{Join(path, it.key()), ExerciseFileText::tr("το κείμενο είναι κενό")};
        texts[it.key().toStdString()] = text.toStdString();
    }
    return texts;
}

}  // namespace exercise_file

using namespace exercise_file;

QString ExerciseFileProblem::Text() const {
    // Both texts go in with a single arg() call, which replaces all markers in one pass. With
    // chained calls, a file name that contains "%2" would itself be taken for a marker.
    return field.isEmpty() ? QStringLiteral("%1: %2").arg(file, message)
                           : QStringLiteral("%1: %2: %3").arg(file, field, message);
}

namespace {

// The ranges of "numbers": {"salt": {"from": 5, "to": 15, "step": 1}, …}.
std::vector<NumberRange> NumbersAt(const QJsonValue& value) {
    const QJsonObject object = ObjectAt(value, "numbers");
    // Static, so the pattern is compiled once and reused for every file.
    static const QRegularExpression name(QStringLiteral("^[a-z][a-z0-9_]*$"));
    std::vector<NumberRange> numbers;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString path = Join("numbers", it.key());
        if (!name.match(it.key()).hasMatch())
            throw Fault{path, ExerciseFileText::tr(
                                  "το όνομα γράφεται με μικρά λατινικά γράμματα, ψηφία και _")};
        const QJsonObject range = ObjectAt(it.value(), path);
        OnlyKnownKeys(range, path, {"from", "to", "step"});
        // Braced initialisers are evaluated left to right, so with several bounds missing the
        // message names "from" first, then "to", then "step".
        NumberRange number{it.key().toStdString(), NumberAt(range["from"], Join(path, "from")),
                           NumberAt(range["to"], Join(path, "to")),
                           NumberAt(range["step"], Join(path, "step"))};
        // This must come before the division below: a zero step would divide by zero, and a
        // negative one would give a negative count that passes the limit.
        if (number.step <= 0)
            throw Fault{Join(path, "step"), ExerciseFileText::tr("το βήμα πρέπει να είναι θετικό")};
        // Equal ends are allowed and give a range of a single value.
        if (number.to < number.from)
            throw Fault{Join(path, "to"), ExerciseFileText::tr("το to είναι μικρότερο από το from")};
        // From 5 to 15 with step 1 gives 10 steps and passes; from 0 to 1 with step 0.000001 gives
        // about a million and is refused.
        if ((number.to - number.from) / number.step > MaxRangeSteps)
            throw Fault{Join(path, "step"),
                        ExerciseFileText::tr("πάρα πολλά βήματα (το πολύ %1)").arg(MaxRangeSteps)};
        numbers.push_back(std::move(number));
    }
    return numbers;
}

// Every "{name}" of a text must name one of the numbers: a typo would reach the pupil as it is.
void PlaceholdersKnown(const Texts& texts, const QString& path,
                       const std::vector<NumberRange>& numbers) {
    // Every language is checked by itself, so a typo in one translation is reported under that
    // language, for example "title.en".
    for (const auto& [language, text] : texts)
        for (const std::string& name : PlaceholdersIn(text)) {
            const bool known = std::any_of(numbers.begin(), numbers.end(),
                                           [&](const NumberRange& n) { return n.name == name; });
            if (!known)
                throw Fault{Join(path, QString::fromStdString(language)),
                            ExerciseFileText::tr("δεν υπάρχει αριθμός «%1» στο numbers")
                                .arg(QString::fromStdString(name))};
        }
}

// Runs the check over each text of the exercise that a pupil may read: title, statement, hints and
// goal texts. It needs the finished exercise, since it compares them with the numbers already
// read.
void PlaceholdersKnown(const Exercise& exercise) {
    PlaceholdersKnown(exercise.title, "title", exercise.numbers);
    PlaceholdersKnown(exercise.statement, "statement", exercise.numbers);
    for (std::size_t i = 0; i < exercise.hints.size(); ++i)
        PlaceholdersKnown(exercise.hints[i], Item("hints", static_cast<qsizetype>(i)),
                          exercise.numbers);
    for (std::size_t i = 0; i < exercise.goals.size(); ++i)
        PlaceholdersKnown(exercise.goals[i].text,
                          Join(Item("goals", static_cast<qsizetype>(i)), "text"),
                          exercise.numbers);
}

Exercise ExerciseFrom(const QJsonObject& root, const QString& id) {
    // Unknown keys are refused before the format is looked at, so a file with a new top-level
    // field fails on that field even if its version differs too.
    OnlyKnownKeys(root, {},
                  {"format", "title", "statement", "hints", "ordered", "numbers", "goals"});
    if (!root.contains("format"))
        throw Fault{"format", ExerciseFileText::tr("λείπει η έκδοση της μορφής")};
    const Real format = NumberAt(root["format"], "format");
    // Compared as a number, so 1 and 1.0 both pass while 1.5 does not.
    if (format != ExerciseFormatVersion)
        throw Fault{"format", ExerciseFileText::tr(
                                  "άγνωστη έκδοση της μορφής %1 (το πρόγραμμα διαβάζει την %2)")
                                  .arg(static_cast<double>(format))
                                  .arg(ExerciseFormatVersion)};
    Exercise exercise;
    exercise.id = id.toStdString();
    // The title's languages are the file's: every other text must come in each of them.
    exercise.title = TextsAt(root["title"], "title", {});
    // With a title in "el" and "en", each later text must have both; a hint with only "el" fails
    // at a path such as "hints[1].en".
    QStringList languages;
    for (const auto& [language, text] : exercise.title)
        languages << QString::fromStdString(language);
    exercise.statement = TextsAt(root["statement"], "statement", languages);
    if (root.contains("hints")) {
        if (!root["hints"].isArray())
            throw Fault{"hints", ExerciseFileText::tr("πρέπει να είναι λίστα [ … ]")};
        const QJsonArray hints = root["hints"].toArray();
        for (qsizetype i = 0; i < hints.size(); ++i)
            exercise.hints.push_back(TextsAt(hints[i], Item("hints", i), languages));
    }
    if (root.contains("ordered")) exercise.ordered = BoolAt(root["ordered"], "ordered");
    // Read before the goals, because GoalAt looks up the ranges that conditions refer to by name.
    if (root.contains("numbers")) exercise.numbers = NumbersAt(root["numbers"]);
    // A missing "goals" is undefined and so not an array, which makes this one test cover both the
    // absent and the mistyped field.
    if (!root["goals"].isArray())
        throw Fault{"goals", ExerciseFileText::tr("πρέπει να είναι λίστα [ … ] στόχων")};
    const QJsonArray goals = root["goals"].toArray();
    if (goals.isEmpty())
        throw Fault{"goals", ExerciseFileText::tr("χρειάζεται ένας στόχος τουλάχιστον")};
    for (qsizetype i = 0; i < goals.size(); ++i)
        exercise.goals.push_back(GoalAt(goals[i], Item("goals", i), static_cast<std::size_t>(i),
                                        languages, exercise.numbers));
    // Comes last because it needs the numbers and all the texts in place.
    PlaceholdersKnown(exercise);
    return exercise;
}

}  // namespace

namespace {

// What the JSON reader stopped at, in the words of the program's language.
QString SyntaxFault(QJsonParseError::ParseError error) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a new one; such a value falls through to the empty text at the end.
    switch (error) {
        case QJsonParseError::NoError:
            return {};
        case QJsonParseError::UnterminatedObject:
            return ExerciseFileText::tr(
                "λείπει ένα κόμμα ανάμεσα σε δύο πεδία ή το } που κλείνει ένα αντικείμενο");
        case QJsonParseError::MissingNameSeparator:
            return ExerciseFileText::tr("λείπει η άνω και κάτω τελεία : μετά από ένα όνομα");
        case QJsonParseError::UnterminatedArray:
            return ExerciseFileText::tr("μια λίστα [ … ] δεν κλείνει με ]");
        case QJsonParseError::MissingValueSeparator:
            return ExerciseFileText::tr("λείπει ένα κόμμα ανάμεσα σε δύο τιμές");
        case QJsonParseError::IllegalValue:
            return ExerciseFileText::tr("μη έγκυρη τιμή (κείμενο χωρίς εισαγωγικά;)");
        case QJsonParseError::TerminationByNumber:
            return ExerciseFileText::tr("το αρχείο τελειώνει μέσα σε έναν αριθμό");
        case QJsonParseError::IllegalNumber:
            return ExerciseFileText::tr("μη έγκυρος αριθμός ή κείμενο χωρίς εισαγωγικά");
        case QJsonParseError::IllegalEscapeSequence:
            return ExerciseFileText::tr("μη έγκυρη ακολουθία με \\ μέσα σε κείμενο");
        case QJsonParseError::IllegalUTF8String:
            return ExerciseFileText::tr("κείμενο που δεν είναι σε UTF-8");
        case QJsonParseError::UnterminatedString:
            return ExerciseFileText::tr("ένα κείμενο δεν κλείνει με εισαγωγικά \"");
        case QJsonParseError::MissingObject:
            return ExerciseFileText::tr("λείπει ένα αντικείμενο { … }");
        case QJsonParseError::DeepNesting:
            return ExerciseFileText::tr("πάρα πολλά αντικείμενα το ένα μέσα στο άλλο");
        case QJsonParseError::DocumentTooLarge:
            return ExerciseFileText::tr("το αρχείο είναι πολύ μεγάλο");
        case QJsonParseError::GarbageAtEnd:
            return ExerciseFileText::tr("περισσεύει κείμενο μετά το τέλος του αντικειμένου");
    }
    return {};
}

// The line and column, both from 1, of a byte offset into UTF-8 text; the column counts
// characters, as an editor shows them.
std::pair<int, int> LineAndColumn(const QByteArray& text, qsizetype offset) {
    // Keeps the slicing below within the text even if the offset lies outside it.
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    // The search starts one byte before the offset, so an offset on a newline belongs to the line
    // that newline ends. On the first line lastIndexOf gives -1, and adding 1 makes the start 0.
    // Offset 0 is handled apart because a start position of -1 would mean searching from the end
    // of the text.
    const qsizetype lineStart = offset == 0 ? 0 : text.lastIndexOf('\n', offset - 1) + 1;
    const int line = static_cast<int>(text.left(lineStart).count('\n')) + 1;
    const int column =
        static_cast<int>(QString::fromUtf8(text.mid(lineStart, offset - lineStart)).size()) + 1;
    return {line, column};
}

}  // namespace

std::variant<Exercise, ExerciseFileProblem> ParseExercise(const QByteArray& json,
                                                          const QString& file) {
    // Faults thrown anywhere below ExerciseFrom are caught here and turned into a returned
    // problem, so callers handle one variant and no Fault leaves this function. Syntax errors are
    // dealt with first because they carry a position, while later faults carry a field path.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return ExerciseFileProblem{
            // The field stays empty because no field is known yet, and Text() then leaves that
            // part out.
            file,
            {},
            ExerciseFileText::tr("γραμμή %1, στήλη %2: %3")
                .arg(LineAndColumn(json, error.offset).first)
                .arg(LineAndColumn(json, error.offset).second)
                .arg(SyntaxFault(error.error))};
    if (!document.isObject())
        return ExerciseFileProblem{
            file, {}, ExerciseFileText::tr("πρέπει να είναι ένα αντικείμενο JSON { … }")};
    try {
        // The id is the file name without folder and last extension: "lab/dilution.json" gives
        // "dilution", and "a.b.json" gives "a.b".
        return ExerciseFrom(document.object(), QFileInfo(file).completeBaseName());
    } catch (const Fault& fault) {
        return ExerciseFileProblem{file, fault.field, fault.message};
    }
}

std::variant<Exercise, ExerciseFileProblem> ReadExerciseFile(const QString& path) {
    QFile file(path);
    QString why;
    if (!safe_file::OpenForReading(file, path, &why))
        return ExerciseFileProblem{path, {}, ExerciseFileText::tr("δεν διαβάζεται: %1").arg(why)};
    // Tested before reading, so an oversized file costs no memory. A file of exactly 262144 bytes
    // is still accepted, and the read below is capped at the same figure.
    if (file.size() > MaxFileSize)
        return ExerciseFileProblem{
            path, {}, ExerciseFileText::tr("το αρχείο είναι πολύ μεγάλο για άσκηση")};
    return ParseExercise(file.read(MaxFileSize), path);
}

// Returns a pointer into the exercises vector, or null if the id is unknown. It holds only until
// the vector next changes, since growing may move the elements.
const LoadedExercise* ExerciseCatalogue::Find(const QString& id) const {
    for (const LoadedExercise& loaded : exercises)
        if (QString::fromStdString(loaded.exercise.id) == id) return &loaded;
    return nullptr;
}

ExerciseCatalogue LoadExercises(const QStringList& folders) {
    ExerciseCatalogue catalogue;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Sorting by name fixes the order of the catalogue and decides which of two clashing files
        // counts as the earlier. Unreadable files are filtered out here and so do not appear among
        // the problems.
        const QStringList names =
            dir.entryList({"*.json"}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& name : names) {
            const QString path = dir.filePath(name);
            auto read = ReadExerciseFile(path);
            if (auto* problem = std::get_if<ExerciseFileProblem>(&read)) {
                catalogue.problems.push_back(*problem);
                // A bad file is recorded and passed over, so it does not keep the others from
                // loading.
                continue;
            }
            Exercise& exercise = std::get<Exercise>(read);
            // Ids carry no folder, so "salt.json" in two folders clashes. The one from the folder
            // listed first stays, and the later file is reported together with the path of the
            // earlier one.
            if (const LoadedExercise* earlier =
                    catalogue.Find(QString::fromStdString(exercise.id))) {
                catalogue.problems.push_back(
                    {path,
                     {},
                     ExerciseFileText::tr("υπάρχει ήδη άσκηση με το ίδιο όνομα: %1")
                         .arg(earlier->file)});
                continue;
            }
            // The exercise is moved out of the read result, which is possible only now that the id
            // has been used for the lookup.
            catalogue.exercises.push_back({std::move(exercise), path});
        }
    }
    return catalogue;
}

QString ShippedExercisesFolder() {
    // The ":/" prefix makes Qt look in the resources built into the program instead of on disk.
    return QStringLiteral(":/exercises");
}

QString UserExercisesFolder() {
    // Only composes the path; the folder is not created here, and LoadExercises finds no files in
    // it while it does not exist.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("exercises"));
}
