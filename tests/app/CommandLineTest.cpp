// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "CommandLine.h"
#include "ExerciseFile.h"
#include "TestSupport.h"
#include "Version.h"

namespace {

// Checks the command line at two levels. In the same process, ParseCommandLine gets a list that
// starts with the program's name, and its exit code, two texts and options are compared with what
// is expected. As a separate process, RunProgram starts the built program in an environment made
// by Environment and reads back its code and both streams. An absent exit code means that the
// program would go on to run, 0 that it gave the text asked for or passed a check, 1 that an
// exercise file is bad, and 2 a wrong call or no display.
struct TArgumentsCase {
    const char* Name;
    QStringList Arguments;
    // Empty and 0 are different answers: "--fresh" must leave it empty so that the window opens,
    // while "--help" must give 0.
    std::optional<int> ExitCode;
    QString InOutput;  // a piece the standard output must hold
    QString InErrors;  // a piece the standard error must hold
};

class CommandLineTest : public ::testing::TestWithParam<TArgumentsCase> {};

TEST_P(CommandLineTest, EndsOrRunsWithTheRightTexts) {
    const TArgumentsCase& c = GetParam();
    const TCommandLineResult result = ParseCommandLine(QStringList{"kemra"} + c.Arguments);
    EXPECT_EQ(result.ExitCode, c.ExitCode);
    EXPECT_TRUE(result.Output.contains(c.InOutput)) << result.Output.toStdString();
    EXPECT_TRUE(result.Errors.contains(c.InErrors)) << result.Errors.toStdString();
    // Every string contains the empty one, so the checks above prove nothing for an empty piece.
    // Here an empty piece means that the stream must stay silent: "--help" with no InErrors fails
    // if anything at all is written as an error.
    if (c.InOutput.isEmpty()) {
        EXPECT_TRUE(result.Output.isEmpty());
    }
    if (c.InErrors.isEmpty()) {
        EXPECT_TRUE(result.Errors.isEmpty());
    }
}

// The default language's usage line, expected wherever no other language is asked for, both from
// the parser and from the program itself.
const QString usage = "Χρήση: kemra [επιλογές] [αρχείο.kemra]";

// Several cases fix which option wins. A bad option beats a good one before it: "--version --nope"
// gives 2 and no output. A bad language beats a later "--help", and "--help" beats "--version".
// The first field becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        TArgumentsCase{"none", {}, std::nullopt, "", ""},
        TArgumentsCase{"help", {"--help"}, 0, "--version", ""},
        TArgumentsCase{"short_help", {"-h"}, 0, usage, ""},
        TArgumentsCase{"question_mark", {"-?"}, 0, "-h, --help", ""},
        TArgumentsCase{"version", {"--version"}, 0, "kemra " + ProgramVersion() + "\n", ""},
        TArgumentsCase{"help_and_version", {"--help", "--version"}, 0, usage, ""},
        TArgumentsCase{"unknown_long", {"--frobnicate"}, 2, "", "«--frobnicate»"},
        TArgumentsCase{"unknown_short", {"-x"}, 2, "", usage},
        TArgumentsCase{"unknown_after_a_good_one", {"--version", "--nope"}, 2, "", "«--nope»"},
        TArgumentsCase{"a_file", {"bench.kemra"}, std::nullopt, "", ""},
        TArgumentsCase{"fresh", {"--fresh"}, std::nullopt, "", ""},
        TArgumentsCase{"stray_argument_after_a_file", {"bench.kemra", "beaker"}, 2, "", "«beaker»"},
        TArgumentsCase{"value_for_a_flag", {"--help=yes"}, 2, "", usage},
        TArgumentsCase{"language", {"--lang", "en"}, std::nullopt, "", ""},
        TArgumentsCase{"language_with_equals", {"--lang=el"}, std::nullopt, "", ""},
        TArgumentsCase{"language_unknown", {"--lang", "de"}, 2, "", "«de»"},
        TArgumentsCase{"language_unknown_before_help", {"--lang", "xx", "--help"}, 2, "", "«xx»"},
        TArgumentsCase{"language_without_value", {"--lang"}, 2, "", usage},
        TArgumentsCase{"language_empty", {"--lang="}, 2, "", "«»"},
        // The toolkit's own options are left for it.
        TArgumentsCase{"toolkit_platform", {"-platform", "offscreen"}, std::nullopt, "", ""},
        TArgumentsCase{"toolkit_style", {"-style=fusion", "-reverse"}, std::nullopt, "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// A teacher's folder checked from a terminal or a CI job: exit 0 when every file reads, 1 with a
// line naming each bad file otherwise.
TEST(CommandLineCheckExercisesTest, ExitsZeroForGoodFilesAndOneNamingEachBadFile) {
    const TCommandLineResult shipped =
        ParseCommandLine({"kemra", "--check-exercises", ShippedExercisesFolder()});
    EXPECT_EQ(shipped.ExitCode, 0) << shipped.Errors.toStdString();
    EXPECT_TRUE(shipped.Errors.isEmpty());

    // Removes its folder when the test ends, so it must outlive every call that reads from it.
    QTemporaryDir dir;
    // Two ways to fail and one file that reads: text that breaks off, valid JSON whose top level
    // is a list instead of an object, and a complete exercise.
    const std::pair<const char*, const char*> files[] = {
        {"broken.json", "{\"format\": 1,"},
        {"list.json", "[]"},
        {"good.json", R"({"format": 1, "title": {"el": "α"}, "statement": {"el": "β"},
                          "goals": [{"text": {"el": "γ"}, "contents": "water"}]})"},
    };
    for (const auto& [name, text] : files) {
        // The file closes at the end of each turn of the loop, which puts its text on the disk
        // before the folder is checked.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const TCommandLineResult bad =
        ParseCommandLine({"kemra", "--check-exercises", dir.path()});
    EXPECT_EQ(bad.ExitCode, 1);
    const QStringList lines = bad.Errors.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << bad.Errors.toStdString();
    EXPECT_TRUE(lines[0].startsWith(dir.filePath("broken.json") + ": γραμμή 1, στήλη 14: "));
    EXPECT_TRUE(lines[1].startsWith(dir.filePath("list.json") + ": "));
    EXPECT_TRUE(bad.Output.contains("1")) << bad.Output.toStdString();

    // A folder that is not there counts as a wrong call, not as a bad file, so a CI job can tell
    // the two apart by the code.
    EXPECT_EQ(ParseCommandLine({"kemra", "--check-exercises", dir.filePath("none")}).ExitCode,
              UsageExitCode);
}

TEST(CommandLineHelpTest, ListsEveryShownOptionOnceAndNoToolkitOption) {
    const QString help = ParseCommandLine({"kemra", "--help"}).Output;
    EXPECT_TRUE(help.startsWith(usage + "\n"));
    // Counts every occurrence in the whole text, so naming the option again in a description would
    // fail too.
    EXPECT_EQ(help.count("--help"), 1);
    EXPECT_EQ(help.count("--version"), 1);
    EXPECT_FALSE(help.contains("platform"));
    EXPECT_FALSE(help.contains("stylesheet"));
}

// A locale-like value is cut to its language and put in lower case: "en_GB.UTF-8" gives "en" and
// "EL" gives "el". With no "--lang" the field stays empty, which keeps "not asked for" apart from
// a choice.
TEST(CommandLineLanguageTest, TheLanguageAskedForIsKept) {
    EXPECT_EQ(ParseCommandLine({"kemra", "--lang", "en"}).Options.Language, "en");
    EXPECT_EQ(ParseCommandLine({"kemra", "--lang=el"}).Options.Language, "el");
    EXPECT_EQ(ParseCommandLine({"kemra", "--lang", "en_GB.UTF-8"}).Options.Language, "en");
    EXPECT_EQ(ParseCommandLine({"kemra", "--lang", "EL"}).Options.Language, "el");
    EXPECT_EQ(ParseCommandLine({"kemra"}).Options.Language, "");
    EXPECT_TRUE(ParseCommandLine({"kemra", "--help"}).Output.contains("--lang <"));
}

TEST(CommandLineOptionsTest, AFileToOpenAndAFreshStart) {
    const TCommandLine none = ParseCommandLine({"kemra"}).Options;
    EXPECT_FALSE(none.Fresh);
    EXPECT_TRUE(none.File.isEmpty());
    // The name with a space is one argument and must arrive whole, not be split at the space.
    const TCommandLine both = ParseCommandLine({"kemra", "--fresh", "lab 1.kemra"}).Options;
    EXPECT_TRUE(both.Fresh);
    EXPECT_EQ(both.File, "lab 1.kemra");
    EXPECT_TRUE(ParseCommandLine({"kemra", "--help"}).Output.contains("--fresh"));
}

// The real program, run as a user runs it from a terminal.
struct TRun {
    int ExitCode = -1;
    QString Output, Errors;
};

// The arguments leave out the program's name, unlike the lists given to ParseCommandLine. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value; after a
// failure the caller still gets a TRun and goes on.
TRun RunProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KEMRA_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // The bytes are decoded with the test process's own encoding, whatever locale the child was
    // given.
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

using TSettings = std::vector<std::pair<QString, QString>>;

// The program speaks Greek, whatever the machine's locale, unless a test asks otherwise.
QProcessEnvironment Environment(const TSettings& set, const QStringList& unset = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These outrank LANG, so one left over from the machine would decide the language in its
    // place.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(name);
    environment.insert("LANG", "el_GR.UTF-8");
    // Removals come before settings, so a name in both lists ends up set. A LANG in `set` also
    // replaces the Greek one put in above.
    for (const QString& name : unset) environment.remove(name);
    for (const auto& [name, value] : set) environment.insert(name, value);
    return environment;
}

TEST(ProgramCommandLineTest, HelpAndVersionNeedNoDisplay) {
    // QT_QPA_PLATFORM goes too: an inherited "offscreen" would let the toolkit start without a
    // display, and the test would prove nothing.
    const QProcessEnvironment noDisplay =
        Environment({}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    const TRun help = RunProgram({"--help"}, noDisplay);
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Output.contains("--version")) << help.Output.toStdString();
    EXPECT_TRUE(help.Errors.isEmpty()) << help.Errors.toStdString();
    const TRun version = RunProgram({"--version"}, noDisplay);
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Output, "kemra " + ProgramVersion() + "\n");
}

TEST(ProgramCommandLineTest, HelpInTheLanguageAskedForOrTheSystems) {
    // "--lang" counts even after "--help", so the help can be written only once all arguments are
    // read. It also beats the locale, and a locale with no translation, such as German, falls back
    // to Greek.
    const struct {
        const char* why;
        QStringList arguments;
        TSettings set;
        QString usage;
    } cases[] = {
        {"by hand", {"--lang", "en", "--help"}, {}, "Usage: kemra [options] [file.kemra]"},
        {"by hand, after the help", {"--help", "--lang", "en"}, {}, "Usage: kemra [options] [file.kemra]"},
        {"from the locale", {"--help"}, {{"LANG", "en_GB.UTF-8"}}, "Usage: kemra [options] [file.kemra]"},
        {"by hand over the locale", {"--lang", "el", "-h"}, {{"LANG", "en_US.UTF-8"}}, usage},
        {"an unmatched locale", {"--help"}, {{"LANG", "de_DE.UTF-8"}}, usage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const TRun run =
            RunProgram(c.arguments, Environment(c.set, {"DISPLAY", "WAYLAND_DISPLAY"}));
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_TRUE(run.Output.startsWith(c.usage + "\n")) << run.Output.toStdString();
    }
}

TEST(ProgramCommandLineTest, UnknownOptionEndsWithUsageAndCodeTwo) {
    // Having no display also ends with 2, so the offscreen platform makes sure that the code comes
    // from the option.
    const TRun run =
        RunProgram({"--no-such-option"}, Environment({{"QT_QPA_PLATFORM", "offscreen"}}));
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Output.isEmpty());
    EXPECT_TRUE(run.Errors.contains("«--no-such-option»")) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains(usage)) << run.Errors.toStdString();
}

struct TDisplayCase {
    const char* Name;
    TSettings Set;
    QStringList Unset;
};

class NoDisplayTest : public ::testing::TestWithParam<TDisplayCase> {};

// Whatever keeps the window system out of reach, the user reads one line and the code is 2,
// never a crash.
TEST_P(NoDisplayTest, OneLineAndCodeTwo) {
    const TDisplayCase& c = GetParam();
    // With no arguments the program goes on to open its window, which is where the missing display
    // shows.
    const TRun run = RunProgram({}, Environment(c.Set, c.Unset));
    EXPECT_EQ(run.ExitCode, 2);
    // The exact count also catches lines the toolkit might write of its own accord.
    EXPECT_EQ(run.Errors.count('\n'), 1) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.startsWith("kemra: ")) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains("xvfb-run")) << run.Errors.toStdString();
}

// The second case forces xcb and drops Wayland, so that the dead X display cannot be avoided. The
// third fails even on a machine with a working display, since the platform's name itself is
// unknown.
INSTANTIATE_TEST_SUITE_P(
    Reasons, NoDisplayTest,
    ::testing::Values(
        TDisplayCase{"no_display_at_all", {}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}},
        TDisplayCase{"server_not_there",
                     {{"DISPLAY", ":4711"}, {"QT_QPA_PLATFORM", "xcb"}},
                     {"WAYLAND_DISPLAY"}},
        TDisplayCase{"no_such_platform", {{"QT_QPA_PLATFORM", "nosuchplatform"}}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

TEST(CommandLineExercisesTest, FoldersAndTheExerciseToOpen) {
    const QString here = QDir::currentPath();
    const TCommandLineResult ok = ParseCommandLine(
        {"kemra", "--exercises", here, "--exercises", QDir::tempPath(), "--exercise", "05-salt"});
    // Tests that the optional is empty; an exit code of 0 would fail here.
    EXPECT_FALSE(ok.ExitCode);
    // "--exercises" may be repeated and the folders keep their order, while a second "--exercise"
    // is refused below. Both folders here must exist, because a missing one ends the parse with
    // the usage code.
    EXPECT_EQ(ok.Options.ExerciseFolders, (QStringList{here, QDir::tempPath()}));
    EXPECT_EQ(ok.Options.Exercise, "05-salt");

    const TCommandLineResult missing =
        ParseCommandLine({"kemra", "--exercises", here + "/no-such-folder"});
    EXPECT_EQ(missing.ExitCode, UsageExitCode);
    EXPECT_TRUE(missing.Errors.contains("no-such-folder"));
    const TCommandLineResult two =
        ParseCommandLine({"kemra", "--exercise", "a", "--exercise", "b"});
    EXPECT_EQ(two.ExitCode, UsageExitCode);
    EXPECT_TRUE(ParseCommandLine({"kemra", "--help"}).Output.contains("--exercises <"));
}
