// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the bench speaks, from the environment or by hand.
#include <gtest/gtest.h>

#include <QLocale>

#include "Language.h"
#include "TestSupport.h"

namespace {

// Puts back the process's own locale variables as they were.
class ProcessLocale {
public:
    // Saving, restoring and the clearing before each case go through this one list, so a variable
    // added here is covered by them all.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    ProcessLocale() {
        for (const char* name : kNames)
            kept_.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    // Runs on scope exit, so a failed check in the test still restores the variables.
    ~ProcessLocale() {
        for (const Kept& k : kept_) {
            if (k.set)
                qputenv(k.name, k.value);
            else
                qunsetenv(k.name);
        }
    }

private:
    struct Kept {
        const char* name;
        // qgetenv gives an empty array both for an unset variable and for an empty one; this flag
        // lets the destructor unset the first and set the second to empty.
        bool set;
        QByteArray value;
    };
    QList<Kept> kept_;
};

// The list comparison is ordered: Greek must come first.
TEST(LanguageChoiceTest, GreekAndEveryCompiledInTranslationAreAvailable) {
    EXPECT_EQ(AvailableLanguages(), (QStringList{"el", "en"}));
}

TEST(LanguageChoiceTest, TheEnvironmentChoosesAsGettextReadsIt) {
    const struct {
        const char* why;
        QList<QPair<QString, QString>> variables;
        const char* language;
    } cases[] = {
        {"nothing set", {}, "el"},
        {"Greek locale", {{"LANG", "el_GR.UTF-8"}}, "el"},
        {"English locale", {{"LANG", "en_US.UTF-8"}}, "en"},
        {"British English", {{"LANG", "en_GB"}}, "en"},
        {"bare language", {{"LANG", "en"}}, "en"},
        {"a modifier", {{"LANG", "el_GR@euro"}}, "el"},
        {"unmatched locale", {{"LANG", "de_DE.UTF-8"}}, "el"},
        {"plain C", {{"LANG", "C"}}, "el"},
        {"C with a codeset", {{"LANG", "C.UTF-8"}}, "el"},
        {"LC_ALL overrides LANG", {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "el_GR.UTF-8"}}, "el"},
        {"LC_MESSAGES overrides LANG", {{"LANG", "el_GR"}, {"LC_MESSAGES", "en_US"}}, "en"},
        {"LC_ALL overrides LC_MESSAGES", {{"LC_MESSAGES", "en_US"}, {"LC_ALL", "de_DE"}}, "el"},
        {"LANGUAGE comes first", {{"LANG", "el_GR.UTF-8"}, {"LANGUAGE", "en_GB:el"}}, "en"},
        {"LANGUAGE's first available entry", {{"LANG", "de_DE"}, {"LANGUAGE", "fr:de:en"}}, "en"},
        {"LANGUAGE with nothing available falls to the locale",
         {{"LANG", "en_US"}, {"LANGUAGE", "fr:de"}},
         "en"},
        {"LANGUAGE is ignored under plain C", {{"LANG", "C"}, {"LANGUAGE", "en"}}, "el"},
        {"an empty LC_ALL does not count", {{"LC_ALL", ""}, {"LANG", "en_US"}}, "en"},
        {"letters only, not a prefix", {{"LANG", "eng"}}, "el"},
    };
    // The program reads its own environment variable by variable; tests may hand one in whole.
    const ProcessLocale kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QProcessEnvironment environment;
        // Each case starts with none of the four set. Otherwise the el_GR.UTF-8 that "LC_ALL
        // overrides LANG" puts in LC_ALL would outrank the en_US in LC_MESSAGES of the next case
        // and turn its "en" into "el".
        for (const char* name : ProcessLocale::kNames) qunsetenv(name);
        for (const auto& [name, value] : c.variables) {
            environment.insert(name, value);
            // The same pairs go into the object and into the process, so both calls below must
            // reach the same answer.
            qputenv(name.toLatin1().constData(), value.toUtf8());
        }
        EXPECT_EQ(LanguageFromEnvironment(environment), QString::fromLatin1(c.language));
        EXPECT_EQ(LanguageFromEnvironment(), QString::fromLatin1(c.language));
    }
}

// Starts from English, so that a refused language falling back to Greek would be noticed. The
// refusals must return false and leave "en" current.
TEST(LanguageChoiceTest, ALanguageTheBenchLacksChangesNothing) {
    ASSERT_TRUE(UseLanguage("en"));
    EXPECT_FALSE(UseLanguage("de"));
    EXPECT_FALSE(UseLanguage(""));
    EXPECT_EQ(CurrentLanguage(), "en");
    ASSERT_TRUE(UseLanguage("el"));
    EXPECT_EQ(CurrentLanguage(), "el");
}

TEST(LanguageChoiceTest, NumbersFollowTheLanguage) {
    for (const auto& [language, point] : {std::pair{"el", u','}, std::pair{"en", u'.'}}) {
        ASSERT_TRUE(UseLanguage(language));
        // A default-constructed QLocale takes the application's default locale, so this holds only
        // if UseLanguage changes that default too.
        EXPECT_EQ(QLocale().decimalPoint(), QString(QChar(point))) << language;
        // Two decimals of 0.5 give "0,50" in Greek and "0.50" in English.
        EXPECT_EQ(QLocale().toString(0.5, 'f', 2),
                  QStringLiteral("0") + QChar(point) + QStringLiteral("50"));
    }
    // The loop ends in English, and the language outlives the test, so Greek is put back for the
    // tests that follow.
    UseLanguage("el");
}

}  // namespace
