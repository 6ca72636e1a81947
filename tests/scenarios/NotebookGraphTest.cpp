// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook's graph, read back from the graph module itself: the rows it draws per vessel,
// density as the slope of mass against volume, the live graph of a pour, and saved pictures.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "FileFaults.h"
#include "GraphCanvas.h"
#include "NotebookGraph.h"
#include "NotebookTable.h"
#include "NotebookWindow.h"
#include "VesselScenario.h"

namespace {

// The least-squares slope of the points.
double Slope(const QList<QPointF>& points) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = double(points.size());
    for (const QPointF& p : points) {
        sx += p.x();
        sy += p.y();
        sxx += p.x() * p.x();
        sxy += p.x() * p.y();
    }
    // Needs at least two different x values, or the divisor is zero. For (1, 2) and (2, 4) the
    // sums are 3, 6, 5 and 10, giving (20 - 18) / (10 - 9) = 2.
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// Keeps the figure's order, so comparing with a list checks the order of the lines as well as
// their names.
QStringList Names(const GraphFigure& figure) {
    QStringList names;
    for (const GraphLine& line : figure.lines) names << line.name;
    return names;
}

// The beaker and balance pointers are good only until the next clean, which empties the bench; a
// test that cleans and goes on must call BeakerOnBalance again.
class NotebookGraphTest : public VesselScenario {
protected:
    // A beaker on a switched-on balance.
    void BeakerOnBalance() {
        beaker = Create<TGlass250ml>("CMGlass250ml", {20, 200});
        balance = Create<TBalance>("CMBalance", {200, 230});
        RightDragOnto(beaker, balance);
        // This point lies on the balance's switch; the assertion below catches a click that missed
        // it.
        LeftClick(balance, QPoint(100, 70));
        ASSERT_TRUE(balance->SwitchedOn());
    }

    NotebookGraph* Graph() {
        // The check below is an EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        NotebookGraph* graph = form->Notebook()->Graph;
        EXPECT_NE(graph->Canvas(), nullptr) << "the graph module did not load";
        return graph;
    }
    // Returns a copy, so a figure taken earlier does not follow later rows or axes; call again
    // after a change.
    GraphFigure Shown() { return Graph()->Canvas()->Shown(); }

    TGlass250ml* beaker = nullptr;
    TBalance* balance = nullptr;
};

TEST_F(NotebookGraphTest, MassAgainstVolumeHasTheLiquidsDensityAsItsSlope) {
    struct Case {
        const char* bottle;
        double density;
    };
    for (const Case& c : {Case{"CMWater", 1.00}, Case{"CMAlcohol", 0.79}}) {
        SCOPED_TRACE(c.bottle);
        // Empties the notebook, so the second liquid's rows do not mix with the first's, and the
        // new beaker is again number 1, as the check on the names expects.
        form->CleanSBClick();
        BeakerOnBalance();
        // The cast gives both arms of the conditional a common type. The std::string makes the
        // comparison one of text, not of pointers.
        TBenchItem* bottle = c.bottle == std::string("CMWater")
                                 ? static_cast<TBenchItem*>(Create<TWaterBottle>(c.bottle, {20, 20}))
                                 : Create<TEthanolBottle>(c.bottle, {20, 20});
        // Step by step, each pour ending on its own row of the beaker.
        for (int step = 0; step < 6; ++step) PourFor(bottle, beaker, 15 + 7 * step);
        Graph()->SetAxes(NotebookColumn::Volume, NotebookColumn::Balance);
        const GraphFigure figure = Shown();
        EXPECT_EQ(figure.xTitle, "Όγκος (ml)");
        EXPECT_EQ(figure.yTitle, "Ζυγός (g)");
        ASSERT_EQ(Names(figure), QStringList{"ποτήρι 1"});
        ASSERT_EQ(figure.lines[0].points.size(), 6);
        // The balance weighs the glass too, but a constant weight only shifts the line and leaves
        // its slope alone. The pours differ in length, from 15 to 50 steps, so the points are
        // unevenly spaced.
        EXPECT_NEAR(Slope(figure.lines[0].points), c.density, 0.005);
    }
}

// Three finished pours write the rows, and each case then picks two columns. A row lacking either
// figure gives no point, and a vessel left without points gives no line: the cylinder was never
// weighed, so it is absent from the first case, and no row has a figure for the last.
TEST_F(NotebookGraphTest, EachVesselIsALineOfTheRowsThatHaveBothFigures) {
    BeakerOnBalance();
    auto* cylinder = Create<TCylinder100ml>("CMCylinder", {420, 120});
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    PourFor(water, cylinder, 40);
    PourFor(water, beaker, 30);
    RightDragOnto(cylinder, beaker);
    PourToEnd(beaker);
    // Rows: the cylinder, the beaker, the beaker again; the cylinder stood on no balance.
    struct Case {
        NotebookColumn x, y;
        QStringList lines;
        // Parallel to `lines`: entry i is the number of points on line i.
        QList<int> points;
    };
    const Case cases[] = {
        {NotebookColumn::Volume, NotebookColumn::Balance, {"ποτήρι 1"}, {2}},
        {NotebookColumn::Time, NotebookColumn::Volume, {"κύλινδρος 1", "ποτήρι 1"}, {1, 2}},
        {NotebookColumn::Volume, NotebookColumn::Density, {"κύλινδρος 1", "ποτήρι 1"}, {1, 2}},
        {NotebookColumn::Time, NotebookColumn::VolumePerVolume, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.y));
        Graph()->SetAxes(c.x, c.y);
        const GraphFigure figure = Shown();
        EXPECT_EQ(figure.xTitle, NotebookHeading(c.x));
        EXPECT_EQ(figure.yTitle, NotebookHeading(c.y));
        // Has to stop the test on a mismatch, since the loop below indexes the figure's lines by
        // the expected count.
        ASSERT_EQ(Names(figure), c.lines);
        for (int i = 0; i < c.lines.size(); ++i) EXPECT_EQ(figure.lines[i].points.size(), c.points[i]);
    }
    // The graph follows the notebook: a new row is a new point at once.
    Graph()->SetAxes(NotebookColumn::Time, NotebookColumn::Volume);
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Shown().lines[1].points.size(), 3);
    EXPECT_EQ(Shown().lines[1].points.back().y(), double(beaker->Contents.Volume()));
}

TEST_F(NotebookGraphTest, TheLiveGraphFollowsTheBalanceStepByStepAndStartsAgainOnAClean) {
    BeakerOnBalance();
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    NotebookGraph* graph = Graph();
    // Finds the entry by the column number stored as its data, so the order of the list does not
    // matter.
    graph->YAxis->setCurrentIndex(graph->YAxis->findData(int(NotebookColumn::Balance)));
    form->NotebookSBClick();
    // The shortcut below is meant for the notebook, so its window has to be the active one first.
    QApplication::setActiveWindow(form->Notebook());
    QTest::keyClick(form->Notebook(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(graph->Live->isChecked());
    EXPECT_FALSE(graph->XAxis->isEnabled()) << "the live graph is always against time";
    EXPECT_EQ(Shown().xTitle, "Χρόνος (s)");

    RightDragOnto(water, beaker);
    QList<double> shown;  // what the balance showed after each step
    for (int step = 0; step < 8; ++step) {
        // Steps the pour by hand, so each turn of the loop is exactly one step and can be matched
        // with one point.
        beaker->PourTick();
        QCoreApplication::processEvents();  // the sample waits for the whole step
        shown << double(form->Bench().Item(balance->Id())->reading);
    }
    LeftClick(beaker);
    QCoreApplication::processEvents();
    const GraphFigure figure = Shown();
    ASSERT_EQ(Names(figure), QStringList{"ποτήρι 1"});
    // Refers into the local copy, so the points stay put while the live graph goes on.
    const QList<QPointF>& points = figure.lines[0].points;
    // The empty beaker as the graph started, then one point per step, then none for the end.
    ASSERT_GE(points.size(), 1 + shown.size());
    QList<double> stepped;
    // Starts at 1 to pass over the empty beaker's point; the eight steps are points 1 to 8, which
    // the size check above guarantees.
    for (qsizetype i = 1; i <= shown.size(); ++i) stepped << points[i].y();
    EXPECT_EQ(stepped, shown);
    // Equal times are allowed, as steps run this quickly may share one.
    for (qsizetype i = 1; i < points.size(); ++i) EXPECT_GE(points[i].x(), points[i - 1].x());
    EXPECT_TRUE(form->Bench().Notes().Rows().size() > 0) << "the pour's end still writes its row";

    form->CleanSBClick();
    QCoreApplication::processEvents();
    // Checked while the graph is still live: the clean itself must drop the samples, not the
    // change of mode below.
    EXPECT_TRUE(Shown().lines.isEmpty());
    graph->SetLive(false);
    EXPECT_EQ(Shown().xTitle, "Όγκος (ml)") << "back to the rows, with the axes chosen before";
}

TEST_F(NotebookGraphTest, TheGraphSavesAsPngAndSvgAndAFailedSaveLeavesTheOldFile) {
    BeakerOnBalance();
    auto* water = Create<TWaterBottle>("CMWater", {20, 20});
    for (int step = 0; step < 3; ++step) PourFor(water, beaker, 20);
    NotebookGraph* graph = Graph();
    QTemporaryDir folder;
    const QString png = folder.filePath("γράφημα.png"), svg = folder.filePath("γράφημα.svg");
    ASSERT_TRUE(graph->SaveGraph(png));
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 640);
    // Takes every third pixel both ways, about a ninth of the picture. A blank one would give a
    // single colour.
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "a drawn graph, not a blank picture";
    ASSERT_TRUE(graph->SaveGraph(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read as text, so the vessel's name must be in the file as characters and not only as drawn
    // shapes.
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("ποτήρι 1")) << "the legend names the vessel";
    file.close();
    EXPECT_TRUE(Messages().isEmpty());

    for (const QString& path : {png, svg}) {
        SCOPED_TRACE(path.toStdString());
        QFile old(path);
        // Puts known words in place of the good graph, so any change made by the failed save would
        // show.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("the old graph");
        old.close();
        // Cleared for each path, so the single message counted below belongs to this save.
        Messages().clear();
        {
            // Lives only inside this block, so the fault is over before the file is read back.
            DiskFullAfter full(64);
            EXPECT_FALSE(graph->SaveGraph(path));
        }
        EXPECT_EQ(Messages().size(), 1);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old graph");
        old.close();
    }
}

}  // namespace
