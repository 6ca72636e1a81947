// SPDX-License-Identifier: GPL-3.0-or-later
// The window started in each language: every text it shows is the language's translation of a
// source text, read from the translation files themselves; Greek shows the source texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

#include "AlterContents.h"
#include "BenchItem.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "Language.h"
#include "Matter.h"
#include "ModelText.h"
#include "TestSupport.h"
#include "TranslationFiles.h"

namespace {

class FormLanguageTest : public BenchTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(UseLanguage(QString::fromLatin1(GetParam())));
        for (const TranslationFile& file : SourceTranslationFiles()) {
            if (file.language == GetParam()) translations_ = file;
            anyFile_ = file;
            for (const TranslationEntry& entry : file.entries) sources_ << entry.source;
        }
        BenchTest::SetUp();
    }
    void TearDown() override {
        BenchTest::TearDown();
        UseLanguage(QString::fromLatin1(SourceLanguage));
    }

    bool IsGreek() const { return QLatin1StringView(GetParam()) == SourceLanguage; }

    // Every text the window shows: its title, the texts, tooltips and accessible names of its
    // widgets and actions, and the hint of an item of each kind.
    QStringList VisibleTexts() {
        for (QAction* action : form->Substancespopup()->actions())
            if (!action->isSeparator()) action->trigger();
        QStringList texts;
        auto add = [&texts](const QString& text) {
            if (HasLetters(text)) texts << AsShown(text);
        };
        add(form->windowTitle());
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            for (const QString& text : {widget->toolTip(), widget->statusTip(), widget->whatsThis(),
                                        widget->accessibleName(), widget->accessibleDescription()})
                add(text);
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text());
            if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text());
            if (auto* menu = qobject_cast<QMenu*>(widget)) add(menu->title());
        }
        for (QAction* action : form->findChildren<QAction*>()) {
            if (action->isSeparator()) continue;
            for (const QString& text : {action->text(), action->toolTip(), action->statusTip()})
                add(text);
        }
        for (TBenchItem* item : Surface()->findChildren<TBenchItem*>()) add(ShownHint(item));
        return texts;
    }

    // Numbers and units need no translation.
    static bool HasLetters(const QString& text) {
        static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
        return word.match(text).hasMatch() && text != QStringLiteral("%w/v") &&
               text != QStringLiteral("%v/v");
    }

    // A text as it reads on the screen: without the ampersands that mark keyboard mnemonics.
    static QString AsShown(QString text) {
        static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
        return text.remove(mnemonic).replace(QStringLiteral("&&"), QStringLiteral("&"));
    }

    // What the language shows for a source text; %1, %2 ... stand for anything.
    QRegularExpression ShownPattern(const TranslationEntry& entry) const {
        const QString text = AsShown(IsGreek() ? entry.source : entry.translation);
        // The pieces between the arguments, each escaped (escaping turns "%1" into "\%1", which
        // an argument pattern would no longer find).
        static const QRegularExpression argument(QStringLiteral("%\\d"));
        QStringList pieces = text.split(argument);
        for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
        const QString pattern = pieces.join(QStringLiteral(".*"));
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                  QRegularExpression::DotMatchesEverythingOption);
    }

    // Whether `text` is a substance's name in the language, as the catalogue's record gives it:
    // alone (a box's hint, a menu entry) or numbered (a box's accessible name).
    bool IsCatalogueName(const QString& text) const {
        for (const Substance& substance : kSubstances) {
            const QString name = QString::fromUtf8(IsGreek() ? substance.nameEl : substance.nameEn);
            const QString noun = QString::fromUtf8(IsGreek() ? substance.nounEl : substance.nounEn);
            static const QRegularExpression number(QStringLiteral("^ \\d+$"));
            if (text == name || (text.startsWith(noun) && number.match(text.mid(noun.size())).hasMatch()))
                return true;
        }
        return false;
    }

    // Whether `text` is what the language shows for some source text.
    bool IsShownText(const QString& text) const {
        if (IsCatalogueName(text)) return true;
        const TranslationFile& file = IsGreek() ? anyFile_ : translations_;
        for (const TranslationEntry& entry : file.entries)
            if (ShownPattern(entry).match(text).hasMatch()) return true;
        return false;
    }

    TranslationFile translations_;  // the language's file
    TranslationFile anyFile_;       // for the source texts, when the language is Greek
    QSet<QString> sources_;
};

TEST_P(FormLanguageTest, EveryVisibleTextIsTheLanguagesTranslation) {
    if (!IsGreek()) {
        ASSERT_FALSE(translations_.entries.isEmpty()) << "no file for " << GetParam();
    }
    const QStringList texts = VisibleTexts();
    // The tool strip's hints and the bin's are among them, whatever else the window shows.
    EXPECT_TRUE(texts.contains(form->CleanSB->toolTip()));
    EXPECT_TRUE(texts.contains(ShownHint(form->Bin())));
    for (const QString& text : texts) {
        EXPECT_TRUE(IsShownText(text)) << text;
        // A source text shows only where its translation is the same, as for the name.
        if (IsGreek() || !sources_.contains(text)) continue;
        for (const TranslationEntry& entry : translations_.entries) {
            if (AsShown(entry.source) == text) {
                EXPECT_EQ(AsShown(entry.translation), text) << text;
            }
        }
    }
}

// The model hands out Greek texts for what a vessel holds; each one reaches the screen in the
// language's words.
TEST_P(FormLanguageTest, EveryTextOfTheModelIsShownTranslated) {
    std::vector<const char*> greek{EthanolSaltBottleHint};
    for (ContentCode code : AllContentCodes)
        if (code != ContentCode::Empty && !NamedBySolids(code)) greek.push_back(HintOfCode(code));
    for (const char* text : greek) {
        const QString source = QString::fromUtf8(text);
        const QString expected =
            IsGreek() ? source : translations_.Translate(QStringLiteral("Matter"), source);
        EXPECT_FALSE(expected.isEmpty()) << source;
        EXPECT_EQ(ModelText(text), expected);
    }
    EXPECT_EQ(ModelText(""), QString());
    // Two solids together have no entry of their own: each word is translated.
    EXPECT_EQ(ModelText("Νερό, Αλάτι, Ζάχαρη"),
              IsGreek() ? QStringLiteral("Νερό, Αλάτι, Ζάχαρη")
                        : QStringLiteral("Water, salt, sugar"));
    // A substance the translation file does not list speaks the words of its catalogue record.
    EXPECT_EQ(ModelText("Νερό, Νιτρικό κάλιο"),
              IsGreek() ? QStringLiteral("Νερό, Νιτρικό κάλιο")
                        : QStringLiteral("Water, potassium nitrate"));
    EXPECT_EQ(ModelText("νιτρικό κάλιο"),
              IsGreek() ? QStringLiteral("νιτρικό κάλιο") : QStringLiteral("potassium nitrate"));
}

// Every number on the bench is written the language's way: the balance, the meter and the
// density a double click on the beaker shows.
TEST_P(FormLanguageTest, NumbersAreWrittenTheLanguagesWay) {
    const QString point = IsGreek() ? "," : ".";
    Choose("CMBalance");
    Choose("CMPycnometer");
    Choose("CMGlass250ml");
    auto* balance = Surface()->findChild<TBalance*>();
    auto* meter = Surface()->findChild<TPycnometer*>();
    auto* beaker = Surface()->findChild<TGlass250ml*>();
    ASSERT_TRUE(balance && meter && beaker);
    balance->SetReading(150.395L);
    EXPECT_EQ(balance->DisplayText(), "150" + point + "40 g");
    EXPECT_EQ(meter->ReadingText(), "0" + point + "0");
    Alter(beaker->Contents, [](VesselContents& c) { c.density = 1.25L; });
    beaker->DblClick();
    EXPECT_EQ(Messages(), QStringList{"1" + point + "25 g/ml"});
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, FormLanguageTest, ::testing::Values("el", "en"));

}  // namespace
