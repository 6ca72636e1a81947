// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelText.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>

#include "Language.h"
#include "Substance.h"

// The model's texts, listed here so that the translation files pick them up. A test checks that
// every text the model can give has an entry.
[[maybe_unused]] static const char* const kModelTexts[] = {
    QT_TRANSLATE_NOOP("Matter", "Νερό"),
    QT_TRANSLATE_NOOP("Matter", "Αιθανόλη"),
    QT_TRANSLATE_NOOP("Matter", "Αλάτι"),
    QT_TRANSLATE_NOOP("Matter", "Ζάχαρη"),
    QT_TRANSLATE_NOOP("Matter", "Νερό, Αλάτι"),
    QT_TRANSLATE_NOOP("Matter", "Αιθανόλη, Αλάτι"),
    QT_TRANSLATE_NOOP("Matter", "Νερό, Αιθανόλη"),
    QT_TRANSLATE_NOOP("Matter", "Νερό, Ζάχαρη"),
    QT_TRANSLATE_NOOP("Matter", "Αιθανόλη, Ζάχαρη"),
    QT_TRANSLATE_NOOP("Matter", "Αιθανόλη, Χλωριούχο νάτριο"),
    // The nouns items are called by.
    QT_TRANSLATE_NOOP("Matter", "ποτήρι"),
    QT_TRANSLATE_NOOP("Matter", "κύλινδρος"),
    QT_TRANSLATE_NOOP("Matter", "ζυγός"),
    QT_TRANSLATE_NOOP("Matter", "πυκνόμετρο"),
    QT_TRANSLATE_NOOP("Matter", "ράβδος"),
    QT_TRANSLATE_NOOP("Matter", "θερμαντική πλάκα"),
    QT_TRANSLATE_NOOP("Matter", "θερμόμετρο"),
    QT_TRANSLATE_NOOP("Matter", "νερό"),
    QT_TRANSLATE_NOOP("Matter", "αιθανόλη"),
    QT_TRANSLATE_NOOP("Matter", "αλάτι"),
    QT_TRANSLATE_NOOP("Matter", "ζάχαρη"),
    QT_TRANSLATE_NOOP("Matter", "κάδος"),
};

namespace {

// A word of the model's in the window's language: from the translation files, or for a word of
// the substance catalogue that they do not list, from the catalogue's own English.
QString Word(const char* greek) {
    const QString translated = QCoreApplication::translate(ModelTextContext, greek);
    if (translated != QString::fromUtf8(greek) || CurrentLanguage() == SourceLanguage)
        return translated;
    const std::string_view word(greek);
    for (const Substance& substance : kSubstances) {
        if (word == substance.hint || word == substance.nameEl)
            return QString::fromUtf8(substance.nameEn);
        if (word == substance.nounEl) return QString::fromUtf8(substance.nounEn);
    }
    return translated;
}

}  // namespace

QString ModelText(std::string_view greek) {
    if (greek.empty()) return QString();
    const std::string text(greek);
    const QString whole = Word(text.c_str());
    if (whole != QString::fromUtf8(text) || text.find(", ") == std::string::npos) return whole;
    // A list no entry names as a whole, such as two solids in water: word by word, written after
    // the first the way the translations write their lists ("Water, salt").
    QStringList words = whole.split(QStringLiteral(", "));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = Word(words[i].toUtf8().constData());
        if (i > 0 && word != words[i] && !word.isEmpty())
            words[i] = word.front().toLower() + word.mid(1);
        else
            words[i] = word;
    }
    return words.join(QStringLiteral(", "));
}
