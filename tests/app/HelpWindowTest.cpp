// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "Bench.h"
#include "BenchCue.h"
#include "ExercisesWindow.h"
#include "HelpWindow.h"
#include "KemraForm.h"
#include "Language.h"
#include "TestSupport.h"
#include "Version.h"

namespace {

// Drives the help from outside, through clicks, keys and the public members of the form. The bench
// tests begin with the help button's place on the strip, then open the window by button and by F1
// and read its two pages as plain text. The guide test needs no form: it switches the program's
// language and compares the texts directly. The cue test replaces the form, because the cue's
// starting state is set before a form is built, and follows the cue from start to return.
class HelpWindowTest : public BenchTest {};

// Whether the strip has a groove across it just above the help button.
bool GrooveAboveHelp(const TKemraForm& form) {
    // The groove is 2 px high, so it fills the two rows that end where the button begins: a button
    // at y = 465 needs a groove over rows 463 and 464.
    return form.ScrollBoxPanel->Grooves().contains(QRect(0, form.HelpSB->y() - 2, 57, 2));
}

TEST_F(HelpWindowTest, TheHelpButtonStaysAtTheFootOfTheStrip) {
    // 35 from the foot with a height of 34 leaves one free row under the button.
    EXPECT_EQ(form->HelpSB->geometry(), QRect(1, form->height() - 35, 34, 34));
    EXPECT_TRUE(GrooveAboveHelp(*form));
    EXPECT_FALSE(form->HelpSB->icon().isNull());
    EXPECT_EQ(form->HelpSB->toolTip(), "Βοήθεια (F1)");
    form->resize(700, 500);
    // The place follows the new height: y = 465, rows 465 to 498, with row 499 free.
    EXPECT_EQ(form->HelpSB->geometry(), QRect(1, 500 - 35, 34, 34));
    EXPECT_TRUE(GrooveAboveHelp(*form));
    // Clear of the buttons above it even in a low window.
    form->resize(400, 120);
    // QRect::bottom() is the last row inside the rectangle, so the first free row is one further
    // down. At a height of 120 the foot rule alone would give y = 85.
    EXPECT_GE(form->HelpSB->y(), form->SubstancesSB->geometry().bottom() + 1);
    EXPECT_GE(form->HelpSB->y(), form->ExercisesSB->geometry().bottom() + 1);
    EXPECT_TRUE(GrooveAboveHelp(*form));
}

TEST_F(HelpWindowTest, TheButtonAndF1OpenOneWindowWithTheGuideAndTheAboutPage) {
    // No help window exists until it is first asked for, so callers of Help() must expect null.
    EXPECT_EQ(form->Help(), nullptr);
    QTest::mouseClick(form->HelpSB, Qt::LeftButton);
    THelpWindow* help = form->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());

    help->close();
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_F1);
    // The same pointer shows that closing hides the window and keeps it for the next request.
    EXPECT_EQ(form->Help(), help);
    EXPECT_TRUE(help->isVisible());

    ASSERT_EQ(help->Pages->count(), 2);
    const QString guide = help->Guide->toPlainText();
    EXPECT_TRUE(guide.contains("Υλικά εργαστηρίου")) << guide.toStdString();
    EXPECT_TRUE(guide.contains("Καθάρισμα εργαστηρίου"));
    // The guide is cut from a larger text, and no comment mark of that text may show on the page.
    EXPECT_FALSE(guide.contains("<!--"));
    EXPECT_FALSE(guide.contains("guide in English"));
    const QString about = help->About->toPlainText();
    EXPECT_TRUE(about.contains(ProgramVersion()));
    EXPECT_TRUE(about.contains("GPL-3.0-or-later"));
    EXPECT_TRUE(about.contains("DejaVu"));
    EXPECT_TRUE(about.contains("Liberation"));
}

// The guide is the README's, section by language, so the two never drift apart.
TEST(HelpGuideTest, EachLanguageHasItsOwnSectionOfTheReadme) {
    const QString greek = THelpWindow::GuideText();
    // Starting with the first bullet proves that the cut leaves neither heading nor blank line
    // before it.
    EXPECT_TRUE(greek.startsWith("- **Υλικά εργαστηρίου**")) << greek.left(80).toStdString();
    EXPECT_TRUE(greek.contains("F1"));
    EXPECT_FALSE(greek.contains("Laboratory materials"));

    // The language holds for the whole process, so both texts are taken first and the source
    // language is put back before any check on them can fail.
    ASSERT_TRUE(UseLanguage("en"));
    const QString english = THelpWindow::GuideText();
    const QString about = THelpWindow::AboutText();
    ASSERT_TRUE(UseLanguage(SourceLanguage));
    EXPECT_TRUE(english.startsWith("- **Laboratory materials**")) << english.left(80).toStdString();
    EXPECT_TRUE(english.contains("F1"));
    EXPECT_FALSE(english.contains("Υλικά εργαστηρίου"));
    EXPECT_TRUE(about.contains("Credits"));
}

// Whether the cue's corner of the bench shows anything but white.
bool CueDrawn(const TKemraForm& form) {
    const QImage corner = form.ScrollBox->viewport()->grab(QRect(0, 0, 300, 100)).toImage();
    for (int y = 0; y < corner.height(); ++y)
        for (int x = 0; x < corner.width(); ++x)
            if (corner.pixelColor(x, y) != Qt::white) return true;
    return false;
}

TEST_F(HelpWindowTest, TheCueShowsOnAnEmptyBenchGoesWithTheFirstItemAndComesBackFromHelp) {
    // A window as the program starts it, not the fixture's plain one.
    BenchCue::SetShownAtStart(true);
    form = std::make_unique<TKemraForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(form->ScrollBox->Cue().Shown());
    EXPECT_TRUE(CueDrawn(*form));

    form->PlaceKind(ItemKind::Beaker);
    EXPECT_FALSE(form->ScrollBox->Cue().Shown());
    // Shown() turns false at once while the drawing fades; ending the fade here keeps its remains
    // out of the later grab.
    form->ScrollBox->Cue().FinishFade();
    form->CleanSBClick();
    Settle();
    EXPECT_FALSE(form->ScrollBox->Cue().Shown()) << "a cleaned bench is not a newcomer's";
    EXPECT_FALSE(CueDrawn(*form));

    form->HelpSBClick();
    QTest::mouseClick(form->Help()->ShowHints, Qt::LeftButton);
    EXPECT_TRUE(form->ScrollBox->Cue().Shown());
    EXPECT_TRUE(CueDrawn(*form));
}

TEST_F(HelpWindowTest, F1OpensTheHelpFromTheExercisesWindow) {
    form->ExercisesSBClick();
    ExercisesWindow* exercises = form->Exercises();
    exercises->activateWindow();
    // Asserted, since a key sent before the window is active could fail for reasons that have
    // nothing to do with F1.
    ASSERT_TRUE(QTest::qWaitForWindowActive(exercises));
    QTest::keyClick(exercises, Qt::Key_F1);
    ASSERT_NE(form->Help(), nullptr);
    EXPECT_TRUE(form->Help()->isVisible());
}

}  // namespace
