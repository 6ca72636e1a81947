// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window as the pupil and the teacher meet it: opened from the tool strip or with
// Ctrl+E beside a bench that keeps working, the checklist showing ticks and measured values,
// the result and the report, a teacher's folder with a bad file in it, an exercise named at start.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "BenchKeeper.h"
#include "ExerciseBench.h"
#include "ExerciseProgress.h"
#include "ExerciseReport.h"
#include "HelpWindow.h"
#include "NotebookWindow.h"
#include "WindowPlacement.h"

namespace {

// The pages of a PDF file, as its page objects count them.
qsizetype Pages(const QByteArray& pdf) {
    // The character after "Page" is part of the match, so the "/Type /Pages" node of the page tree
    // is not counted as a page.
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ");
}

using T = Thing;

TEST_F(ExerciseBench, TheButtonAndCtrlEOpenTheWindowBesideAWorkingBench) {
    // Hidden first, so that being visible afterwards is the work of the click, and further down of
    // the key.
    window->hide();
    ASSERT_NE(form->ExercisesSB, nullptr);
    form->ExercisesSB->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    // One row for each exercise in the catalogue; other tests rely on the row and the catalogue
    // index being the same number.
    EXPECT_EQ(window->List->count(), static_cast<int>(window->Catalogue().exercises.size()));
    window->hide();
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible());
    // The bench still takes gestures while the window is open.
    Run({Pour(T::Water, T::Beaker, 10)});
    // Water pours 0.5 ml a tick, so 10 ticks give 5 ml.
    EXPECT_EQ(static_cast<TVessel*>(Get(T::Beaker))->Contents.Volume(), 5);
}

// The window goes 8 px to the right of the bench: 191 + 580 + 8 = 779. When that does not fit, the
// bench slides left first, the window narrows next, and overlapping is the last resort.
TEST(ExercisesWindowPlacementTest, BesideTheBenchSlidingItLeftAndNarrowingOnlyAsFarAsItMust) {
    const QRect bench(191, 107, 580, 373);
    const QSize window(656, 450);
    const int least = 500;
    struct Case {
        const char* name;
        QRect screen;
        QPoint bench, window;
        int width;
    };
    // On 1366 px the window must start at 1366 - 656 = 710, so the bench moves to 710 - 588 = 122.
    // On 1200 px the bench stops at 0 and the window keeps 1200 - 588 = 612. On 1024 px only 436
    // would be left, under the least 500, so the window starts at 1024 - 500 = 524 and covers part
    // of the bench. With the panel, 1366 - 738 = 628 remain. An empty screen rectangle means no
    // limits.
    const Case cases[] = {
        {"room to the right", QRect(0, 0, 1920, 1080), {191, 107}, {779, 107}, 656},
        {"the bench slides left just enough", QRect(0, 0, 1366, 768), {122, 107}, {710, 107}, 656},
        {"slid to the edge, the window narrowed to fit", QRect(0, 0, 1200, 768), {0, 107},
         {588, 107}, 612},
        {"too narrow even so: the window at its least, over the bench's right part",
         QRect(0, 0, 1024, 768), {0, 107}, {524, 107}, 500},
        {"a panel on the left stops the slide", QRect(150, 0, 1216, 768), {150, 107},
         {738, 107}, 628},
        {"no screen known", QRect(), {191, 107}, {779, 107}, 656},
    };
    for (const Case& c : cases) {
        const SideBySide place = PlaceBeside(bench, window, least, c.screen);
        EXPECT_EQ(place.bench, c.bench) << c.name;
        EXPECT_EQ(place.window, c.window) << c.name;
        EXPECT_EQ(place.width, c.width) << c.name;
        EXPECT_EQ(place.height, window.height()) << c.name;
    }
}

TEST(ExercisesWindowPlacementTest, ATallWindowRisesAsFarAsItMustAndNoHigherThanTheScreen) {
    const QRect bench(191, 107, 580, 373);
    struct Case {
        const char* name;
        int height;
        QRect screen;
        int top, shownHeight;
    };
    // Level with the bench, a window of 600 ends at 707 and fits. One of 700 must start at 768 -
    // 700 = 68. One of 900 is taller than the 738 rows of its screen, so it starts at the screen's
    // top, 30, and is cut to that height.
    const Case cases[] = {
        {"level with the bench", 600, QRect(0, 0, 1920, 1080), 107, 600},
        {"raised just enough", 700, QRect(0, 0, 1024, 768), 68, 700},
        {"as high as the screen", 900, QRect(0, 30, 1024, 738), 30, 738},
    };
    for (const Case& c : cases) {
        const SideBySide place = PlaceBeside(bench, QSize(400, c.height), 300, c.screen);
        EXPECT_EQ(place.window.y(), c.top) << c.name;
        EXPECT_EQ(place.height, c.shownHeight) << c.name;
    }
}

// A classroom projector's 1024 x 768: every window that works beside the bench shows every one
// of its buttons on the screen.
TEST_F(ExerciseBench, EachWindowBesideTheBenchHasItsButtonsOnA1024By768Screen) {
    ASSERT_TRUE(Open("02-cylinder-30ml"));  // the exercise's own buttons show too
    window->hide();
    // The help window is made on the first request; without this click form->Help() would put a
    // null pointer in the table below.
    form->HelpSBClick();
    form->Help()->hide();
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        const char* name;
        QWidget* window;
    };
    const Case cases[] = {
        {"exercises", window}, {"notebook", form->Notebook()}, {"help", form->Help()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each round, since placing the previous window may have moved the bench.
        form->setGeometry(191, 107, 572, 358);
        form->ShowBeside(c.window, screen);
        QCoreApplication::processEvents();
        const QList<QAbstractButton*> buttons = c.window->findChildren<QAbstractButton*>();
        // Without any button the loop below would check nothing and still pass.
        ASSERT_FALSE(buttons.isEmpty());
        for (QAbstractButton* button : buttons) {
            // isVisibleTo() leaves out buttons that stay hidden even in a shown window. The "qt_"
            // names belong to helper buttons that Qt makes inside its own widgets.
            if (!button->isVisibleTo(c.window) || button->objectName().startsWith("qt_")) continue;
            // The button's corner is taken within its window and then moved by the window's place,
            // because the screen rectangle is in desktop coordinates.
            const QRect onScreen(button->mapTo(c.window, QPoint(0, 0)) + c.window->pos(),
                                 button->size());
            EXPECT_TRUE(screen.contains(onScreen))
                << button->text().toStdString() << " at " << testing::PrintToString(onScreen);
        }
        // The bench may slide to make room, but it must not leave the screen to do so.
        EXPECT_TRUE(screen.contains(form->frameGeometry()));
        c.window->hide();
    }
}

TEST_F(ExerciseBench, TheChecklistShowsTicksValuesAndTheResult) {
    GreekNumbers greek;
    ASSERT_TRUE(Open("05-salt-water-10"));
    // Held by reference, so the checks after each Run() read the labels as the refresh has just
    // left them.
    const auto& rows = window->Checklist->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text->text(), "100 ml αλατόνερο στο ποτήρι");
    EXPECT_TRUE(rows[0].measured->text().isEmpty());  // no beaker on the bench yet
    EXPECT_FALSE(window->ReportButton->isEnabled());

    // 200 ticks of 0.5 ml are the 100 ml that the first goal asks for, but still as plain water.
    Run({Pour(T::Water, T::Beaker, 200)});
    EXPECT_EQ(rows[0].measured->text(), "100,0 ml");
    // The concentration is read on the meter, as on the bench: none in the beaker yet.
    EXPECT_EQ(rows[1].measured->text(), "χωρίς πυκνόμετρο");
    EXPECT_EQ(rows[0].mark->accessibleName(), "Ανοιχτός στόχος");  // water, not salt water yet

    // 463 ticks of 0.0216 g are 10.0 g of salt in 100 ml, so 10,0 %w/v. The meter goes in after
    // the salt, and without it the second row would have no concentration to show.
    Run({Pour(T::Salt, T::Beaker, 463), Drop(T::Meter, T::Beaker)});
    EXPECT_EQ(rows[1].measured->text(), "10,0 %w/v");
    EXPECT_EQ(rows[0].mark->accessibleName(), "Στόχος που επιτεύχθηκε");
    EXPECT_EQ(rows[1].mark->accessibleName(), "Στόχος που επιτεύχθηκε");
    // 663 ticks of 100 ms and a few gestures: the time the pupil took.
    EXPECT_TRUE(window->Result->text().contains("Μπράβο! Η άσκηση λύθηκε σε 1:06."))
        << window->Result->text().toStdString();
    EXPECT_TRUE(window->Result->text().contains("Ποτήρι 1: Νερό, Αλάτι · 100,0 ml · 10,0 %w/v"))
        << window->Result->text().toStdString();
    // The report opens with the solution: the same button was disabled while the goals were open.
    EXPECT_TRUE(window->ReportButton->isEnabled());
}

TEST_F(ExerciseBench, OnlyAGoalThatAsksForANumberHasABoxNamedByItsQuestion) {
    ASSERT_TRUE(Open("12-mixture-density"));
    const auto& rows = window->Checklist->Rows();
    ASSERT_EQ(rows.size(), 3u);
    // A null answer field marks a goal judged from the bench alone, so code that walks the rows
    // has to test for it.
    EXPECT_EQ(rows[0].answer, nullptr);
    EXPECT_EQ(rows[1].answer, nullptr);
    ASSERT_NE(rows[2].answer, nullptr);
    EXPECT_EQ(rows[2].answer->accessibleName(), "Η πυκνότητα του μείγματος σε g/ml");
    // The number the pupil is to work out is never shown beside the goal.
    Run({Pour(T::Water, T::Beaker, 100), Pour(T::Ethanol, T::Beaker, 100),
         Drop(T::Beaker, T::Balance), SwitchOn()});
    EXPECT_TRUE(rows[2].measured->text().isEmpty()) << rows[2].measured->text().toStdString();
    // Mixing and weighing are not enough: this goal stays open until a number is given and
    // checked.
    EXPECT_FALSE(rows[2].mark->accessibleName() == "Στόχος που επιτεύχθηκε");
}

TEST_F(ExerciseBench, AnAnswerIsCheckedOnRequestWithFeedbackInWordsAndTheAttemptsCounted) {
    GreekNumbers greek;
    ASSERT_TRUE(Open("12-mixture-density"));
    // The reference is kept through every refresh and answer below, so the rows must stay in place
    // while the exercise is open.
    const ExerciseChecklist::Row& row = window->Checklist->Rows().at(2);
    ASSERT_NE(row.checkButton, nullptr);
    Run({Pour(T::Water, T::Beaker, 100), Pour(T::Ethanol, T::Beaker, 100),
         Drop(T::Beaker, T::Balance), SwitchOn()});
    // Typing alone checks nothing, however right the number.
    row.answer->setFocus();
    QTest::keyClicks(row.answer, "0,895");
    // Refresh() reads the bench and the goals again, which must not count as a request to check
    // what stands in the box.
    window->Refresh();
    EXPECT_TRUE(row.feedback->text().isEmpty());
    EXPECT_FALSE(Met()[2]);
    struct Case {
        const char* typed;
        bool byButton;
        const char* feedback;
        bool met;
    };
    // The mixture's density is 0.895 g/ml; the goal takes it within 0.02.
    const Case cases[] = {
        {"1,2", false, "Όχι: ο αριθμός σου είναι μεγαλύτερος από το σωστό. (προσπάθειες: 1)", false},
        {"0,86", true, "Κοντά, αλλά όχι ακόμα. Ξαναλογάριασε με προσοχή. (προσπάθειες: 2)", false},
        {"0,9 g", false, "Η απάντηση ζητείται σε g/ml. (προσπάθειες: 3)", false},
        {"0.89 g/ml", true, "Σωστό! (προσπάθειες: 4)", true},
    };
    // Against 0.895, 1.2 is far above and is called too large, while 0.86 misses by 0.035, outside
    // the tolerance but near enough for the milder words. 0.9 would be within 0.02, yet its unit
    // is grams, so the unit is what gets named. 0.89 with a decimal point and the right unit is
    // accepted. Return and the button must behave alike.
    for (const Case& c : cases) {
        row.answer->clear();
        QTest::keyClicks(row.answer, QString::fromUtf8(c.typed));
        if (c.byButton)
            row.checkButton->click();
        else
            QTest::keyClick(row.answer, Qt::Key_Return);
        EXPECT_EQ(row.feedback->text().toStdString(), c.feedback) << c.typed;
        EXPECT_EQ(Met()[2], c.met) << c.typed;
        // The distance from the array's start plus one is the number of answers given so far: a
        // wrong unit counts as an attempt like a wrong number.
        EXPECT_EQ(window->Check()->AttemptsAt(2).count, &c - cases + 1) << c.typed;
    }
    EXPECT_TRUE(window->Check()->Solved());
}

TEST_F(ExerciseBench, HintsStayListedOneUnderTheOtherAndTheFocusStaysOffTheNameField) {
    ASSERT_TRUE(Open("01-water-weigh"));
    window->PupilName->setText("Ελένη");
    // The hints take no room in the window until the first one is read.
    EXPECT_FALSE(window->Hints->isVisibleTo(window));
    // The window's own focus, which its keys go to once it is the active window.
    window->HintButton->setFocus();
    QTest::keyClick(window->HintButton, Qt::Key_Space);
    EXPECT_EQ(window->Hints->text(), "Σύρε με το δεξί κουμπί το νερό πάνω στο ποτήρι· κάνε κλικ "
                                     "στο ποτήρι για να σταματήσεις.");
    // After the first hint the focus stays on the button, so the same key brings the next one.
    EXPECT_EQ(window->focusWidget(), window->HintButton);
    QTest::keyClick(window->HintButton, Qt::Key_Space);
    EXPECT_EQ(window->Hints->text().split('\n').size(), 2);
    // This exercise has two hints, so the second press uses them up. Qt moves the focus on when
    // the focused widget is disabled, which is how it could reach the name field.
    EXPECT_FALSE(window->HintButton->isEnabled());
    // The next key the pupil types must not land in the name.
    EXPECT_EQ(window->focusWidget(), window->Hints);
    // The key goes wherever the focus really is, and the unchanged name proves that this is not
    // the name field.
    QTest::keyClick(window->focusWidget(), Qt::Key_X);
    EXPECT_EQ(window->PupilName->text(), "Ελένη");
    // What was read stays read, and counted, after starting again.
    window->RestartButton->click();
    EXPECT_EQ(window->Hints->text().split('\n').size(), 2);
    EXPECT_EQ(window->Check()->HintsTaken(), 2);
}

TEST_F(ExerciseBench, TheListMarksEachExerciseUntouchedStartedOrSolved) {
    // Looks the row up by id, so that a new exercise in the catalogue does not shift the test; -1
    // means the id is not there.
    auto rowOf = [this](const char* id) {
        const auto& exercises = window->Catalogue().exercises;
        for (std::size_t i = 0; i < exercises.size(); ++i)
            if (exercises[i].exercise.id == id) return static_cast<int>(i);
        return -1;
    };
    const int cylinder = rowOf("02-cylinder-30ml"), weigh = rowOf("01-water-weigh");
    ASSERT_TRUE(Open("02-cylinder-30ml"));
    // Opening an exercise is not yet starting it.
    EXPECT_EQ(window->ProgressAt(cylinder), ExerciseProgress::Untouched);
    Run({Pour(T::Water, T::Cylinder, 60)});
    EXPECT_EQ(window->ProgressAt(cylinder), ExerciseProgress::Solved);
    ASSERT_TRUE(Open("01-water-weigh"));
    EXPECT_EQ(window->ProgressAt(weigh), ExerciseProgress::Untouched);
    // Reading a hint is enough to count as started, with nothing placed on the bench.
    window->HintButton->click();
    window->Refresh();
    EXPECT_EQ(window->ProgressAt(weigh), ExerciseProgress::Started);
    // The state is also given in words, for those who cannot see the row's icon.
    EXPECT_EQ(window->List->item(weigh)->data(Qt::AccessibleDescriptionRole).toString(),
              "ξεκίνησε");
    // What was solved stays marked so, whatever is chosen since.
    EXPECT_EQ(window->ProgressAt(cylinder), ExerciseProgress::Solved);
    EXPECT_FALSE(window->List->item(cylinder)->icon().isNull());
}

TEST_F(ExerciseBench, AnExerciseStartsOnACleanBenchAndUndoBringsTheUsedOneBack) {
    Run({Pour(T::Water, T::Beaker, 100)});  // 50 ml of water, left from earlier work
    // Taken before the exercise is opened, as the bench that undo has to bring back.
    const SavedBench used = form->Snapshot();
    ASSERT_TRUE(Open("01-water-weigh"));
    EXPECT_EQ(form->Bench().Items().size(), 1u);  // the bin alone
    // The earlier water must not count towards the new exercise's goals.
    EXPECT_EQ(Met(), (std::vector<bool>{false, false}));
    // One undo is enough: the cleaning is a single step, however many items it removed.
    form->Keeper->Undo();
    EXPECT_EQ(form->Snapshot(), used);
    // Starting again is a clean bench too.
    window->RestartButton->click();
    EXPECT_EQ(form->Bench().Items().size(), 1u);
}

TEST_F(ExerciseBench, EachPupilGetsNumbersOfTheirOwnInTheStatementTheCheckAndTheReport) {
    GreekNumbers greek;
    ASSERT_TRUE(Open("14-your-own-salt"));
    // Without a name the exercise shows its default numbers.
    EXPECT_EQ(window->Title->text(), "Το δικό σου αλάτι: 7 g");  // no name typed yet
    window->PupilName->setText("  Ελένη ");
    // setText() does not emit editingFinished, the signal a pupil's typing ends with, so the test
    // emits it by hand.
    emit window->PupilName->editingFinished();
    const QString firstDraw = window->Title->text();
    // The same pupil, written another way, gets the same numbers again.
    window->PupilName->setText("ΕΛΈΝΗ");
    emit window->PupilName->editingFinished();
    // Capitals and spaces around the name make no difference, so a pupil who types it another way
    // next time keeps the same exercise.
    EXPECT_EQ(window->Title->text(), firstDraw);
    window->PupilName->setText("Σοφία");
    emit window->PupilName->editingFinished();
    // The draw depends on the name and not on chance, which is why the test can state this pupil's
    // 12 g.
    EXPECT_EQ(window->Title->text(), "Το δικό σου αλάτι: 12 g");
    EXPECT_EQ(window->List->currentItem()->text(), window->Title->text()) << "the list's title too";
    EXPECT_EQ(window->Checklist->Rows().at(1).text->text(), "12 g αλάτι στο ποτήρι");
    // 556 ticks of 0.0216 g: 12.01 g, the pupil's own number.
    Run({Drop(T::Beaker, T::Balance), SwitchOn(), Pour(T::Salt, T::Beaker, 556)});
    ASSERT_TRUE(window->Check()->Solved());
    QTextDocument document;
    // The document drops the markup, so the text is compared as it reads in print.
    document.setHtml(ExerciseReportHtml(*window->Check(), window->PupilName->text()));
    EXPECT_TRUE(document.toPlainText().contains("Οι αριθμοί του μαθητή: salt = 12"))
        << document.toPlainText().toStdString();
}

// The values measured stand in one column, right-aligned, each level with its goal's first line,
// and every goal's text shows whole, in every exercise that comes with the program, at the
// window's least width.
TEST_F(ExerciseBench, TheValueColumnIsAlignedInEveryShippedExercise) {
    GreekNumbers greek;
    window->show();
    // The least width wraps the texts most, which is where a cut line or a crooked column would
    // show.
    window->resize(window->minimumSizeHint().width(), 600);
    for (const LoadedExercise& loaded : window->Catalogue().exercises) {
        const QString id = QString::fromStdString(loaded.exercise.id);
        ASSERT_TRUE(Open(id));
        // Filled in after opening, since on an empty bench a value may be blank and its label too
        // narrow to show a fault in the column.
        for (const auto& row : window->Checklist->Rows()) row.measured->setText("100,0 ml");
        QApplication::processEvents();
        // Forces the new sizes to be worked out now; otherwise geometry() could still give the
        // places from before the text was set.
        window->Checklist->layout()->activate();
        std::optional<int> right;
        for (const auto& row : window->Checklist->Rows()) {
            const QRect value = row.measured->geometry();
            const QRect text = row.text->geometry();
            // The first goal sets the column's right edge for this exercise, and the others are
            // held to it.
            if (!right) right = value.right();
            EXPECT_EQ(value.right(), *right) << id.toStdString();
            EXPECT_EQ(value.top(), text.top()) << id.toStdString();
            EXPECT_GE(value.left(), text.right()) << id.toStdString();  // never over the text
            // The text has the height its wrapped lines need: none cut off.
            EXPECT_GE(text.height(), row.text->heightForWidth(text.width())) << id.toStdString();
        }
    }
}

TEST_F(ExerciseBench, TheReportTellsTheAnswerItsAttemptsAndTheHintsRead) {
    GreekNumbers greek;
    ASSERT_TRUE(Open("12-mixture-density"));
    // The one hint of this exercise, which the report must list as 1 of 1.
    window->HintButton->click();
    Run({Pour(T::Water, T::Beaker, 100), Pour(T::Ethanol, T::Beaker, 100),
         Drop(T::Beaker, T::Balance), SwitchOn(), Type(2, "0,7"), Type(2, "0,89")});
    ASSERT_TRUE(window->Check()->Solved());
    QTextDocument document;
    document.setHtml(ExerciseReportHtml(*window->Check(), "Ελένη"));
    const QString text = document.toPlainText();
    // The report gives the answer that was accepted, 0,89, while the count includes the wrong 0,7
    // before it.
    EXPECT_TRUE(text.contains("απάντηση: 0,89 · προσπάθειες: 2")) << text.toStdString();
    EXPECT_TRUE(text.contains("Υποδείξεις που διαβάστηκαν: 1 από 1.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Λύθηκε σε ")) << text.toStdString();
}

TEST_F(ExerciseBench, PlainWaterHasNoConcentrationInTheSummary) {
    GreekNumbers greek;
    ASSERT_TRUE(Open("01-water-weigh"));
    Run({Pour(T::Water, T::Beaker, 100), Drop(T::Beaker, T::Balance), SwitchOn()});
    ASSERT_TRUE(window->Check()->Solved());
    // With nothing dissolved there is no concentration, and the summary leaves it out where it
    // might have written 0,0 %w/v.
    EXPECT_FALSE(window->Result->text().contains("%w/v")) << window->Result->text().toStdString();
}

TEST_F(ExerciseBench, TheReportIsAOnePagePdfWithThePupilAndTheReadings) {
    ASSERT_TRUE(Open("02-cylinder-30ml"));
    QTemporaryDir dir;
    QString error;
    // Saving is refused while the exercise is unsolved, and the reason comes back through error.
    EXPECT_FALSE(window->SaveReport(dir.filePath("early.pdf"), &error));  // not solved yet
    EXPECT_FALSE(error.isEmpty());
    Run({Pour(T::Water, T::Cylinder, 60)});
    window->PupilName->setText("Ελένη Π.");
    const QString html = ExerciseReportHtml(*window->Check(), window->PupilName->text());
    EXPECT_TRUE(html.contains("Ελένη Π."));
    EXPECT_TRUE(html.contains("Μέτρησε 30 ml στον κύλινδρο"));
    // The number is written by the current locale, as this test does not set the Greek one; a
    // fixed "30,0" would tie it to the machine's settings.
    EXPECT_TRUE(html.contains("Κύλινδρος 1: Νερό · " + QLocale().toString(30.0, 'f', 1) + " ml"));
    EXPECT_TRUE(html.contains("&#10004;"));

    const QString path = dir.filePath("report.pdf");
    ASSERT_TRUE(window->SaveReport(path, &error)) << error.toStdString();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The file's first bytes are checked as well, since a written file need not be a PDF.
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The exercise on its one page, the notebook's row (the pour's end) on the next.
    EXPECT_EQ(Pages(bytes), 2);
    // The folder is not created on the way: saving fails and the message names the path.
    EXPECT_FALSE(window->SaveReport(dir.filePath("no-such-folder/report.pdf"), &error));
    EXPECT_TRUE(error.contains("no-such-folder"));
}

TEST_F(ExerciseBench, TheReportPrintsTheNotebookAndTheGraphTheNotebookShows) {
    ASSERT_TRUE(Open("02-cylinder-30ml"));
    Run({Pour(T::Water, T::Cylinder, 60)});
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    // One row came from the end of the pour and one from Ctrl+R.
    ASSERT_EQ(form->Bench().Notes().Rows().size(), 2u);
    QTextDocument table;
    table.setHtml(NotebookReportHtml(form->Bench().Notes()));
    const QString text = table.toPlainText();
    for (const QString& cell : {QString("Όγκος (ml)"), QString("κύλινδρος 1"),
                                QLocale().toString(30.0, 'f', 1)})
        EXPECT_TRUE(text.contains(cell)) << cell.toStdString() << " in " << text.toStdString();

    struct Case {
        bool notebookShown;
        int pages;
    };
    // The exercise and the notebook's table take a page each. The graph adds a third only while
    // the notebook window is shown, so its visibility at the moment of saving decides.
    for (const Case& c : {Case{false, 2}, Case{true, 3}}) {
        SCOPED_TRACE(c.notebookShown);
        form->Notebook()->setVisible(c.notebookShown);
        QTemporaryDir dir;
        QString error;
        ASSERT_TRUE(window->SaveReport(dir.filePath("report.pdf"), &error)) << error.toStdString();
        QFile pdf(dir.filePath("report.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_EQ(Pages(pdf.readAll()), c.pages) << "the exercise, the graph shown, the table";
    }
}

TEST_F(BenchTest, ATeachersFolderLoadsBesideTheShippedOnesWithItsBadFilesListed) {
    QTemporaryDir dir;
    QFile bad(dir.filePath("300ml.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The JSON itself is well formed; it is the 300 ml asked of a beaker that gets the file
    // refused.
    bad.write(R"({"format": 1, "title": {"el": "Α"}, "statement": {"el": "Β"},
                  "goals": [{"text": {"el": "Γ"}, "vessel": "beaker",
                             "volume": {"value": 300, "tolerance": 5}}]})");
    bad.close();
    QFile good(dir.filePath("my-own.json"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(R"({"format": 1, "title": {"el": "Δική μου"}, "statement": {"el": "Νερό."},
                   "goals": [{"text": {"el": "Νερό"}, "contents": "water"}]})");
    good.close();
    // Set before the first call of Exercises(), which builds the window and loads the folders.
    // That is why this test uses BenchTest: the ExerciseBench fixture has already made the window
    // in its SetUp().
    form->ExerciseFolders = {dir.path()};
    ExercisesWindow* window = form->Exercises();
    ASSERT_EQ(window->Problems->count(), 1);
    // The message gives the file, then the place in it. Goals are counted from 1 there, as a
    // teacher would, so goals[1] is the first.
    EXPECT_TRUE(window->Problems->item(0)->text().startsWith(dir.filePath("300ml.json") +
                                                             ": goals[1].volume: "));
    EXPECT_TRUE(window->Problems->isVisibleTo(window));
    // The teacher's exercises come after the shipped ones, so the good file is the last row in
    // spite of the bad one beside it.
    EXPECT_EQ(window->List->item(window->List->count() - 1)->text(), "Δική μου");
    // The file gives no id of its own; it is opened by its name without the ending.
    EXPECT_TRUE(form->OpenExercise("my-own"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Title->text(), "Δική μου");
    // A bad file is reported in the list alone and does not stop the pupil with a message.
    EXPECT_TRUE(Messages().isEmpty());
}

// A shared file is shown as it stands: no markup of it reaches the window, and no unbroken
// run of characters widens the window past a 1024-pixel screen.
TEST_F(BenchTest, AnExerciseFilesTextsAreShownAsPlainTextAndWrapped) {
    QTemporaryDir dir;
    const QString markup = "<img src='/usr/share/pixmaps/debian-logo.png'><a href='x'>α</a>";
    const QString unbroken(40000, QChar(0x3b1));
    // Texts in an exercise file are kept by language, so each one is wrapped in an object with its
    // "el" entry.
    auto greek = [](const QString& text) { return QJsonObject{{"el", text}}; };
    const QJsonObject exercise{
        {"format", 1},
        {"title", greek(unbroken)},
        {"statement", greek(markup)},
        {"hints", QJsonArray{greek(unbroken)}},
        {"goals", QJsonArray{QJsonObject{{"text", greek(markup)}, {"contents", "water"}}}}};
    QFile file(dir.filePath("hostile.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(exercise).toJson());
    file.close();
    form->ExerciseFolders = {dir.path()};
    ExercisesWindow* window = form->Exercises();
    ASSERT_TRUE(form->OpenExercise("hostile")) << Messages().join('\n').toStdString();
    // Brings the long hint into its label, which the checks below cover too.
    window->HintButton->click();
    const auto& row = window->Checklist->Rows().at(0);
    for (QLabel* label : {window->Title, window->Statement, window->Hints, row.text})
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().left(40).toStdString();
    // The window may put zero-width spaces into a long run so that it can wrap. They are taken out
    // here, and what remains must be the file's text unchanged.
    auto shown = [](QLabel* label) { return label->text().remove(QChar(0x200B)); };
    EXPECT_EQ(shown(window->Statement), markup);
    EXPECT_EQ(shown(row.text), markup);
    EXPECT_EQ(shown(window->Title), unbroken);
    // The least width is what the window cannot be made narrower than, so one label that does not
    // wrap would push it off the screen.
    EXPECT_LE(window->minimumSizeHint().width(), 1024);
    EXPECT_LE(window->sizeHint().width(), 1024);
}

TEST_F(ExerciseBench, APupilNameTooLongForAFileNameIsSaidSo) {
    // The exercise's id is part of the file name, so the room left for the pupil's name depends on
    // which exercise is open.
    ASSERT_TRUE(Open("02-cylinder-30ml"));
    struct Case {
        QString name;
        bool fits;
    };
    // "02-cylinder-30ml-" and ".pdf" leave 234 bytes: 117 Greek letters, 234 Latin ones.
    const Case cases[] = {
        {"Ελένη Π.", true},
        {QString(117, QChar(0x3b1)), true},
        {QString(118, QChar(0x3b1)), false},
        {QString(234, 'a'), true},
        {QString(235, 'a'), false},
    };
    // The limit is counted in UTF-8 bytes and not in letters: 118 Greek letters take 236 bytes,
    // two more than fit, while 234 Latin ones fit exactly.
    for (const Case& c : cases) {
        window->PupilName->setText(c.name);
        QString error;
        const std::optional<QString> file = window->ReportFileName(&error);
        EXPECT_EQ(file.has_value(), c.fits) << c.name.size();
        if (file) {
            // A name that fits goes in as it was typed, with its space and full stop.
            EXPECT_EQ(*file, "02-cylinder-30ml-" + c.name + ".pdf");
        } else {
            // The message gives the limit in letters of both alphabets, since a count of bytes
            // would tell a pupil nothing.
            EXPECT_TRUE(error.contains("117 ελληνικά ή 234 λατινικά")) << error.toStdString();
        }
    }
}

TEST_F(BenchTest, AnExerciseNamedAtStartThatDoesNotExistIsSaidSo) {
    EXPECT_FALSE(form->OpenExercise("no-such-exercise"));
    EXPECT_EQ(Messages(), QStringList{"Δεν υπάρχει άσκηση με το όνομα «no-such-exercise»."});
    // The window opens all the same, so that an exercise can be picked from the list.
    EXPECT_TRUE(form->Exercises()->isVisible());
    // With no exercise chosen there is no check, so callers of Check() have to allow for null.
    EXPECT_EQ(form->Exercises()->Check(), nullptr);
}

}  // namespace
