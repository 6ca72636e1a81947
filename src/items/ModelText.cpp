// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelText.h"

#include <QCoreApplication>
#include <string>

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
    QT_TRANSLATE_NOOP("Matter", "νερό"),
    QT_TRANSLATE_NOOP("Matter", "αιθανόλη"),
    QT_TRANSLATE_NOOP("Matter", "αλάτι"),
    QT_TRANSLATE_NOOP("Matter", "ζάχαρη"),
    QT_TRANSLATE_NOOP("Matter", "κάδος"),
};

QString ModelText(std::string_view greek) {
    if (greek.empty()) return QString();
    const std::string text(greek);
    return QCoreApplication::translate(ModelTextContext, text.c_str());
}
