// SPDX-License-Identifier: GPL-3.0-or-later
// The language the bench speaks. It is chosen once, before any window is built: by hand on the
// command line, else from the locale the system asks for. The Greek texts are the program's own
// source texts, so Greek needs no translation file and is what an unmatched system shows. Every
// other language is a translation compiled into the program; having its file is what makes a
// language available, so adding one needs no change here.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// ISO 639-1 codes name the languages: they name the translation files and the pictures too.
inline constexpr const char* SourceLanguage = "el";

// Every language the bench speaks: Greek first, then one for each compiled-in translation.
QStringList AvailableLanguages();

// The available language a locale name such as "en", "en_GB.UTF-8" or "el_GR@euro" names;
// empty when the bench does not have it.
QString LanguageOfLocaleName(QStringView name);

// The language the environment asks for, read as gettext reads it: the LANGUAGE priority list
// first (unless the locale is plain C), then the locale of LC_ALL, LC_MESSAGES or LANG,
// whichever is set first. Greek when none of them names an available language.
QString LanguageFromEnvironment(const QProcessEnvironment& environment);
// The same for this process's own environment.
QString LanguageFromEnvironment();

// Makes `language` the one every later text, number and picture is in: installs its translation
// and Qt's own for the standard buttons (when the system has one), and makes its locale the
// default. Replaces what an earlier call installed. False, changing nothing, for a language the
// bench does not have. Needs the application object.
bool UseLanguage(const QString& language);
QString CurrentLanguage();
