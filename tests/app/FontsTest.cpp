// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the program's texts come out in on a Debian machine with the set-up's fonts: the
// window's "MS Sans Serif" and the displays' "Arial" must both land on faces that have every
// Greek letter the program shows, and "Arial" on its metric twin, so the displays' numbers keep
// the widths they were laid out for.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>

#include "KemraForm.h"
#include "TestSupport.h"

namespace {

class FontsTest : public BenchTest {
protected:
    // Every text the window and the bench show in Greek.
    static QString GreekTexts() {
        return "Κέμρα Καθάρισμα εργαστηρίου Υλικά εργαστηρίου Ποτήρι Ογκομετρικός κύλινδρος "
               "Ηλεκτρονικός ζυγός Ηλεκτρονικό πυκνόμετρο Γυάλινη ράβδος Νερό Αιθανόλη Ζάχαρη "
               "Αλάτι Αιθανόλη Κάδος απορριμάτων";
    }

    // The letters of `text` the resolved face itself lacks (a fallback face would mix styles).
    static QString Missing(const QFont& font, const QString& text) {
        const QFontMetrics metrics(font);
        QString missing;
        for (const QChar c : text) {
            if (!c.isSpace() && !metrics.inFont(c) && !missing.contains(c)) missing += c;
        }
        return missing;
    }
};

TEST_F(FontsTest, WindowAndDisplayFacesHaveTheGreekLetters) {
    struct Case {
        const char* what;
        QFont font;
    };
    const Case cases[] = {
        {"window", form->font()},
        {"menu", form->Substancespopup()->font()},
        {"display", QFont("Arial")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString family = QFontInfo(c.font).family();
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Greek))
            << family.toStdString();
        EXPECT_EQ(Missing(c.font, GreekTexts()), QString()) << family.toStdString();
    }
}

TEST_F(FontsTest, WindowAsksForMsSansSerifAndGetsTheSansFace) {
    EXPECT_EQ(form->font().family(), "MS Sans Serif");
    QFont sans("sans-serif");
    sans.setStyleHint(QFont::SansSerif);
    EXPECT_EQ(QFontInfo(form->font()).family(), QFontInfo(sans).family());
}

TEST_F(FontsTest, ArialIsLiberationSans) {
    for (const bool bold : {false, true}) {
        QFont arial("Arial");
        arial.setPixelSize(13);
        arial.setBold(bold);
        EXPECT_EQ(QFontInfo(arial).family(), "Liberation Sans");
        EXPECT_EQ(QFontInfo(arial).bold(), bold);
    }
}

}  // namespace
