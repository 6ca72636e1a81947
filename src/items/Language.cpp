// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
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
    // The translations are compiled in, so they are listed once: the start asks several times
    // (the environment, the command line, each language put to use).
    static const QStringList languages = [] {
        QStringList found{QString::fromLatin1(SourceLanguage)};
        const QString prefix = QString::fromLatin1(kTranslationPrefix);
        const QDir folder(QString::fromLatin1(kTranslationFolder));
        for (const QString& file : folder.entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
            found << file.mid(prefix.size()).section(u'.', 0, 0);
        return found;
    }();
    return languages;
}

QString LanguageOfLocaleName(QStringView name) {
    // The language is what comes before the territory, the codeset and the modifier.
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter()) ++end;
    const QString code = name.left(end).toString().toLower();
    return AvailableLanguages().contains(code) ? code : QString();
}

QString LanguageFromEnvironment(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(variable));
        if (!locale.isEmpty()) break;
    }
    if (!IsPlainC(locale)) {
        const QStringList wanted =
            environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
        for (const QString& entry : wanted) {
            const QString language = LanguageOfLocaleName(entry);
            if (!language.isEmpty()) return language;
        }
    }
    const QString language = LanguageOfLocaleName(locale);
    return language.isEmpty() ? QString::fromLatin1(SourceLanguage) : language;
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
