// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QList>

#include "ExerciseFile.h"
#include "Language.h"
#include "Version.h"

namespace {

// An option's name with the dashes it is written with.
QString AsTyped(const QString& name) {
    return (name.size() == 1 ? "-" : "--") + name;
}

// The options that QApplication itself takes from the command line. They are accepted here
// (and left for QApplication) so that `kemra -platform offscreen` is not refused as unknown.
struct TToolkitOption {
    const char* Name;
    bool TakesValue;
};
constexpr TToolkitOption ToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

QString Usage() {
    return TCommandLineTexts::tr("Χρήση: kemra [επιλογές] [αρχείο.kemra]");
}

// The options the user is shown in the help, in the order shown, and the positional arguments.
class TOptions {
public:
    explicit TOptions(QCommandLineParser& parser) : parser_(parser) {}

    void Add(const QCommandLineOption& option) {
        parser_.addOption(option);
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp)) shown_ << option;
    }

    QString HelpText() const {
        QString text = Usage() + QLatin1Char('\n') +
                       TCommandLineTexts::tr("Κέμρα: εικονικός πάγκος χημείας για μαθητές.") +
                       "\n\n" + TCommandLineTexts::tr("Επιλογές:") + QLatin1Char('\n');
        QStringList names;
        qsizetype width = 0;
        for (const QCommandLineOption& option : shown_) {
            names << NamesOf(option);
            width = std::max(width, names.last().size());
        }
        for (qsizetype i = 0; i < shown_.size(); ++i)
            text += "  " + names[i].leftJustified(width) + "  " + shown_[i].description() +
                    QLatin1Char('\n');
        return text;
    }

private:
    static QString NamesOf(const QCommandLineOption& option) {
        QStringList names;
        for (const QString& name : option.names()) names << AsTyped(name);
        QString text = names.join(", ");
        if (!option.valueName().isEmpty()) text += " <" + option.valueName() + QLatin1Char('>');
        return text;
    }

    QCommandLineParser& parser_;
    QList<QCommandLineOption> shown_;
};

// The options are made anew at each reading: their descriptions are in the language of the
// moment.
QCommandLineOption HelpOption() {
    return QCommandLineOption({"h", "help", "?"},
                              TCommandLineTexts::tr("Δείχνει αυτή τη βοήθεια και τελειώνει."));
}

QCommandLineOption VersionOption() {
    return QCommandLineOption({"v", "version"},
                              TCommandLineTexts::tr("Δείχνει την έκδοση και τελειώνει."));
}

QCommandLineOption LanguageOption() {
    return QCommandLineOption(
        QStringLiteral("lang"),
        TCommandLineTexts::tr("Η γλώσσα του πάγκου: %1 (χωρίς αυτή, η γλώσσα του συστήματος).")
            .arg(AvailableLanguages().join(", ")),
        TCommandLineTexts::tr("γλώσσα"));
}

QCommandLineOption ExercisesOption() {
    return QCommandLineOption(
        QStringLiteral("exercises"),
        TCommandLineTexts::tr("Φορτώνει και τις ασκήσεις του φακέλου (δίνεται και πολλές φορές)."),
        TCommandLineTexts::tr("φάκελος"));
}

QCommandLineOption ExerciseOption() {
    return QCommandLineOption(
        QStringLiteral("exercise"),
        TCommandLineTexts::tr("Ανοίγει την άσκηση με αυτό το όνομα αρχείου (χωρίς .json)."),
        TCommandLineTexts::tr("όνομα"));
}

QCommandLineOption CheckExercisesOption() {
    return QCommandLineOption(
        QStringLiteral("check-exercises"),
        TCommandLineTexts::tr("Ελέγχει τα αρχεία ασκήσεων του φακέλου, γράφει μία γραμμή για "
                              "κάθε λάθος και τελειώνει με κωδικό 0 (κανένα λάθος) ή 1."),
        TCommandLineTexts::tr("φάκελος"));
}

QCommandLineOption FreshOption() {
    return QCommandLineOption(
        QStringLiteral("fresh"),
        TCommandLineTexts::tr("Ξεκινά με άδειο πάγκο, όχι με τον πάγκο της προηγούμενης φοράς."));
}

// Every option the program knows. A feature's own options go here too.
void AddOptions(TOptions& options) {
    options.Add(HelpOption());
    options.Add(VersionOption());
    options.Add(LanguageOption());
    options.Add(ExercisesOption());
    options.Add(ExerciseOption());
    options.Add(CheckExercisesOption());
    options.Add(FreshOption());
    for (const TToolkitOption& toolkit : ToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.Name));
        if (toolkit.TakesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.Add(option);
    }
}

// Reads the parsed options into what the program follows; a value that cannot be followed is
// an error, returned as its message.
std::optional<QString> ReadOptions(const QCommandLineParser& parser, TCommandLine& options) {
    const QStringList files = parser.positionalArguments();
    // One bench at a time: a second name is a mistake, not a second window.
    if (files.size() > 1) return TCommandLineTexts::tr("περιττό όρισμα «%1»").arg(files.at(1));
    if (!files.isEmpty()) options.File = files.constFirst();
    options.Fresh = parser.isSet(FreshOption());
    for (const QString& folder : parser.values(ExercisesOption())) {
        if (!QFileInfo(folder).isDir())
            return TCommandLineTexts::tr("δεν υπάρχει φάκελος «%1»").arg(folder);
        options.ExerciseFolders << folder;
    }
    const QStringList exercise = parser.values(ExerciseOption());
    if (exercise.size() > 1) return TCommandLineTexts::tr("μία μόνο άσκηση ανοίγει στην αρχή");
    if (!exercise.isEmpty()) options.Exercise = exercise.constFirst();
    return std::nullopt;
}

// The language is read before anything else, so that the help and the errors can be given in it.
std::optional<QString> ReadLanguage(const QCommandLineParser& parser, TCommandLine& options) {
    if (!parser.isSet(LanguageOption())) return std::nullopt;
    // A locale name such as en_GB is taken for its language, as the system's would be.
    const QString asked = parser.value(LanguageOption());
    const QString language = LanguageOfLocaleName(asked);
    if (language.isEmpty())
        return TCommandLineTexts::tr("άγνωστη γλώσσα «%1»· υπάρχουν: %2")
            .arg(asked, AvailableLanguages().join(", "));
    options.Language = language;
    return std::nullopt;
}

TCommandLineResult Refuse(const QString& error) {
    TCommandLineResult result;
    result.ExitCode = UsageExitCode;
    result.Errors = "kemra: " + error + QLatin1Char('\n') + Usage() + QLatin1Char('\n') +
                    TCommandLineTexts::tr("Για περισσότερα: kemra --help") + QLatin1Char('\n');
    return result;
}

// A teacher's folder checked without the window: one line for each fault, and the exit code
// says whether there was any, for a script or a CI job to act on.
TCommandLineResult CheckExercises(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return Refuse(TCommandLineTexts::tr("δεν υπάρχει φάκελος «%1»").arg(folder));
    const ExerciseCatalogue catalogue = LoadExercises({folder});
    TCommandLineResult result;
    result.ExitCode = catalogue.problems.empty() ? 0 : 1;
    for (const ExerciseFileProblem& problem : catalogue.problems)
        result.Errors += problem.Text() + QLatin1Char('\n');
    result.Output = TCommandLineTexts::tr("Ασκήσεις χωρίς λάθη: %1, αρχεία με λάθη: %2")
                        .arg(catalogue.exercises.size())
                        .arg(catalogue.problems.size()) +
                    QLatin1Char('\n');
    return result;
}

}  // namespace

TCommandLineResult ParseCommandLine(const QStringList& arguments) {
    // The program's name alone, as a desktop menu starts it: nothing to read, and the parser's
    // two dozen options would only be made to find that out.
    if (arguments.size() <= 1) return {};
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -style); so are ours when typed so.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    TOptions options(parser);
    AddOptions(options);

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Refuse(
                TCommandLineTexts::tr("άγνωστη επιλογή «%1»").arg(AsTyped(unknown.constFirst())));
        return Refuse(parser.errorText());
    }
    TCommandLineResult result;
    if (const std::optional<QString> error = ReadLanguage(parser, result.Options))
        return Refuse(*error);
    if (parser.isSet(HelpOption())) {
        result.ExitCode = 0;
        result.Output = options.HelpText();
        return result;
    }
    if (parser.isSet(VersionOption())) {
        result.ExitCode = 0;
        result.Output = "kemra " + ProgramVersion() + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(CheckExercisesOption()))
        return CheckExercises(parser.value(CheckExercisesOption()));
    if (const std::optional<QString> error = ReadOptions(parser, result.Options))
        return Refuse(*error);
    return result;
}

QString NoDisplayMessage() {
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("WAYLAND_DISPLAY");
    QString where = display.isEmpty()
                        ? TCommandLineTexts::tr("(καμία: το DISPLAY δεν έχει οριστεί)")
                        : "«" + display + "»";
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) where += " (QT_QPA_PLATFORM=" + platform + QLatin1Char(')');
    return "kemra: " + TCommandLineTexts::tr(
                           "δεν ανοίγει η οθόνη %1· για χρήση χωρίς οθόνη: "
                           "xvfb-run -s '-screen 0 1024x768x24' kemra")
                           .arg(where);
}
