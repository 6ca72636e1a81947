// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

constexpr const char* kTranslationFolder = ":/i18n";
constexpr const char* kTranslationPrefix = "kemra_";

struct Installed {
    QString language = QString::fromLatin1(SourceLanguage);
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

// A translator loaded from `file` in `folder` and installed, or nullptr when there is no such
// file.
std::unique_ptr<QTranslator> Install(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

bool IsPlainC(QStringView locale) {
    return locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.");
}

}  // namespace

QStringList AvailableLanguages() {
    // The build names the translations it compiles in: listing their folder would cost more than
    // the rest of reading the language at the start.
    static const QStringList languages =
        QStringList{QString::fromLatin1(SourceLanguage)} +
        QString::fromLatin1(KEMRA_TRANSLATED_LANGUAGES).split(u',', Qt::SkipEmptyParts);
    return languages;
}

QString LanguageOfLocaleName(QStringView name) {
    // The language is what comes before the territory, the codeset and the modifier.
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter()) ++end;
    const QString code = name.left(end).toString().toLower();
    return AvailableLanguages().contains(code) ? code : QString();
}

namespace {

// `variable` gives the value of the environment variable of that name.
template <class Variable>
QString LanguageFrom(const Variable& variable) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty()) break;
    }
    if (!IsPlainC(locale)) {
        const QStringList wanted = variable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
        for (const QString& entry : wanted) {
            const QString language = LanguageOfLocaleName(entry);
            if (!language.isEmpty()) return language;
        }
    }
    const QString language = LanguageOfLocaleName(locale);
    return language.isEmpty() ? QString::fromLatin1(SourceLanguage) : language;
}

}  // namespace

QString LanguageFromEnvironment(const QProcessEnvironment& environment) {
    return LanguageFrom(
        [&](const char* name) { return environment.value(QString::fromLatin1(name)); });
}

QString LanguageFromEnvironment() {
    // Each variable read by itself: a copy of the whole environment costs more than the rest.
    return LanguageFrom([](const char* name) { return qEnvironmentVariable(name); });
}

bool UseLanguage(const QString& language) {
    if (!AvailableLanguages().contains(language)) return false;
    Installed& installed = Current();
    installed.own.reset();  // a translator takes itself out of the application when it goes
    installed.qt.reset();
    installed.language = language;
    if (language != QLatin1StringView(SourceLanguage))
        installed.own = Install(QString::fromLatin1(kTranslationPrefix) + language,
                                QString::fromLatin1(kTranslationFolder));
    installed.qt = Install(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QLocale::setDefault(QLocale(language));
    return true;
}

QString CurrentLanguage() {
    return Current().language;
}
