// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window as the pupil and the teacher meet it: opened from the tool strip or with
// Ctrl+E beside a bench that keeps working, the checklist showing ticks and measured values,
// the result and the report, a teacher's folder with a bad file in it, an exercise named at start.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ExerciseBench.h"
#include "ExerciseReport.h"
#include "WindowPlacement.h"

namespace {

using T = Thing;

TEST_F(ExerciseBench, TheButtonAndCtrlEOpenTheWindowBesideAWorkingBench) {
    window->hide();
    ASSERT_NE(form->ExercisesSB, nullptr);
    form->ExercisesSB->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->List->count(), static_cast<int>(window->Catalogue().exercises.size()));
    window->hide();
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible());
    // The bench still takes gestures while the window is open.
    Run({Pour(T::Water, T::Beaker, 10)});
    EXPECT_EQ(static_cast<TVessel*>(Get(T::Beaker))->Contents.Volume(), 5);
}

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
    }
}

TEST_F(ExerciseBench, TheChecklistShowsTicksValuesAndTheResult) {
    GreekNumbers greek;
    ASSERT_TRUE(Open("05-salt-water-10"));
    const auto& rows = window->Checklist->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text->text(), "100 ml αλατόνερο στο ποτήρι");
    EXPECT_TRUE(rows[0].measured->text().isEmpty());  // no beaker on the bench yet
    EXPECT_FALSE(window->ReportButton->isEnabled());

    Run({Pour(T::Water, T::Beaker, 200)});
    EXPECT_EQ(rows[0].measured->text(), "100,0 ml");
    // The concentration is read on the meter, as on the bench: none in the beaker yet.
    EXPECT_EQ(rows[1].measured->text(), "χωρίς πυκνόμετρο");
    EXPECT_EQ(rows[0].mark->accessibleName(), "Ανοιχτός στόχος");  // water, not salt water yet

    Run({Pour(T::Salt, T::Beaker, 463), Drop(T::Meter, T::Beaker)});
    EXPECT_EQ(rows[1].measured->text(), "10,0 %w/v");
    EXPECT_EQ(rows[0].mark->accessibleName(), "Στόχος που επιτεύχθηκε");
    EXPECT_EQ(rows[1].mark->accessibleName(), "Στόχος που επιτεύχθηκε");
    // 663 ticks of 100 ms and a few gestures: the time the pupil took.
    EXPECT_TRUE(window->Result->text().contains("Μπράβο! Η άσκηση λύθηκε σε 1:06."))
        << window->Result->text().toStdString();
    EXPECT_TRUE(window->Result->text().contains("Ποτήρι 1: Νερό, Αλάτι · 100,0 ml · 10,0 %w/v"))
        << window->Result->text().toStdString();
    EXPECT_TRUE(window->ReportButton->isEnabled());
}

TEST_F(ExerciseBench, OnlyAGoalThatAsksForANumberHasABoxNamedByItsQuestion) {
    ASSERT_TRUE(Open("12-mixture-density"));
    const auto& rows = window->Checklist->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].answer, nullptr);
    EXPECT_EQ(rows[1].answer, nullptr);
    ASSERT_NE(rows[2].answer, nullptr);
    EXPECT_EQ(rows[2].answer->accessibleName(), "Η πυκνότητα του μείγματος σε g/ml");
    // The number the pupil is to work out is never shown beside the goal.
    Run({Pour(T::Water, T::Beaker, 100), Pour(T::Ethanol, T::Beaker, 100),
         Drop(T::Beaker, T::Balance), SwitchOn()});
    EXPECT_TRUE(rows[2].measured->text().isEmpty()) << rows[2].measured->text().toStdString();
    EXPECT_FALSE(rows[2].mark->accessibleName() == "Στόχος που επιτεύχθηκε");
}

TEST_F(ExerciseBench, HintsComeOneAtATimeOnRequest) {
    ASSERT_TRUE(Open("06-sugar-water-20"));
    EXPECT_TRUE(window->Hints->text().isEmpty());
    window->HintButton->click();
    EXPECT_EQ(window->Hints->text(), "20 g σε 100 ml είναι 10 g σε 50 ml.");
    window->HintButton->click();
    EXPECT_EQ(window->Hints->text().count('\n'), 1);
    EXPECT_FALSE(window->HintButton->isEnabled());
}

TEST_F(ExerciseBench, TheReportIsAOnePagePdfWithThePupilAndTheReadings) {
    ASSERT_TRUE(Open("02-cylinder-30ml"));
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(window->SaveReport(dir.filePath("early.pdf"), &error));  // not solved yet
    EXPECT_FALSE(error.isEmpty());
    Run({Pour(T::Water, T::Cylinder, 60)});
    window->PupilName->setText("Ελένη Π.");
    const QString html = ExerciseReportHtml(*window->Check(), window->PupilName->text());
    EXPECT_TRUE(html.contains("Ελένη Π."));
    EXPECT_TRUE(html.contains("Μέτρησε 30 ml στον κύλινδρο"));
    EXPECT_TRUE(html.contains("Κύλινδρος 1: Νερό · " + QLocale().toString(30.0, 'f', 1) + " ml"));
    EXPECT_TRUE(html.contains("&#10004;"));

    const QString path = dir.filePath("report.pdf");
    ASSERT_TRUE(window->SaveReport(path, &error)) << error.toStdString();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              1);
    EXPECT_FALSE(window->SaveReport(dir.filePath("no-such-folder/report.pdf"), &error));
    EXPECT_TRUE(error.contains("no-such-folder"));
}

TEST_F(BenchTest, ATeachersFolderLoadsBesideTheShippedOnesWithItsBadFilesListed) {
    QTemporaryDir dir;
    QFile bad(dir.filePath("300ml.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(R"({"format": 1, "title": {"el": "Α"}, "statement": {"el": "Β"},
                  "goals": [{"text": {"el": "Γ"}, "vessel": "beaker",
                             "volume": {"value": 300, "tolerance": 5}}]})");
    bad.close();
    QFile good(dir.filePath("my-own.json"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(R"({"format": 1, "title": {"el": "Δική μου"}, "statement": {"el": "Νερό."},
                   "goals": [{"text": {"el": "Νερό"}, "contents": "water"}]})");
    good.close();
    form->ExerciseFolders = {dir.path()};
    ExercisesWindow* window = form->Exercises();
    ASSERT_EQ(window->Problems->count(), 1);
    EXPECT_TRUE(window->Problems->item(0)->text().startsWith(dir.filePath("300ml.json") +
                                                             ": goals[1].volume: "));
    EXPECT_TRUE(window->Problems->isVisibleTo(window));
    EXPECT_EQ(window->List->item(window->List->count() - 1)->text(), "Δική μου");
    EXPECT_TRUE(form->OpenExercise("my-own"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Title->text(), "Δική μου");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(BenchTest, AnExerciseNamedAtStartThatDoesNotExistIsSaidSo) {
    EXPECT_FALSE(form->OpenExercise("no-such-exercise"));
    EXPECT_EQ(Messages(), QStringList{"Δεν υπάρχει άσκηση με το όνομα «no-such-exercise»."});
    EXPECT_TRUE(form->Exercises()->isVisible());
    EXPECT_EQ(form->Exercises()->Check(), nullptr);
}

}  // namespace
