// SPDX-License-Identifier: GPL-3.0-or-later
// The typical experiment written down by the notebook: water measured in the cylinder, poured
// into a beaker on the balance, the meter dipped, ethanol added. The rows read what the
// instruments show, and the CSV file reads back, by Python's own csv module, as the same table.
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "BenchKeeper.h"
#include "Services.h"
#include "NotebookTable.h"
#include "NotebookWindow.h"
#include "VesselScenario.h"

namespace {

class NotebookScenario : public VesselScenario {
protected:
    // The typical experiment; the last row is the beaker after the ethanol.
    void Experiment() {
        beaker = Create<TGlass250ml>("CMGlass250ml", {20, 200});
        cylinder = Create<TCylinder100ml>("CMCylinder", {420, 120});
        auto* water = Create<TWaterBottle>("CMWater", {20, 20});
        auto* ethanol = Create<TEthanolBottle>("CMAlcohol", {120, 20});
        balance = Create<TBalance>("CMBalance", {200, 230});
        meter = Create<TPycnometer>("CMPycnometer", {360, 5});
        PourFor(water, cylinder, 101);  // 50.5 ml
        RightDragOnto(beaker, balance);
        LeftClick(balance, QPoint(100, 70));
        ASSERT_TRUE(balance->SwitchedOn());
        RightDragOnto(cylinder, beaker);
        PourToEnd(beaker);
        afterWater = balance->DisplayText();
        RightDragOnto(meter, beaker);
        ASSERT_EQ(meter->Vessel(), beaker);
        PourFor(ethanol, beaker, 61);
    }

    const std::vector<NotebookRow>& Rows() const { return form->Bench().Notes().Rows(); }
    QString Cell(int row, NotebookColumn column) const {
        return NotebookCell(Rows()[std::size_t(row)], column, NumberStyle::Language);
    }

    TGlass250ml* beaker = nullptr;
    TCylinder100ml* cylinder = nullptr;
    TBalance* balance = nullptr;
    TPycnometer* meter = nullptr;
    QString afterWater;  // the balance's display once the cylinder has poured
    GreekNumbers greek;
};

TEST_F(NotebookScenario, TheRowsReadWhatTheInstrumentsShow) {
    Experiment();
    // Each pour's end wrote its receiver: the cylinder, the beaker, the beaker again.
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Cell(0, NotebookColumn::Vessel), "κύλινδρος 1");
    EXPECT_EQ(Cell(0, NotebookColumn::Volume), "50,5");
    EXPECT_EQ(Cell(0, NotebookColumn::Balance), "") << "the cylinder stood on no balance";
    EXPECT_EQ(Cell(1, NotebookColumn::Vessel), "ποτήρι 1");
    EXPECT_EQ(Cell(1, NotebookColumn::Balance) + " g", afterWater);
    EXPECT_EQ(Cell(1, NotebookColumn::Density), "1,000");
    EXPECT_EQ(Cell(2, NotebookColumn::Contents), "Νερό, Αιθανόλη");
    EXPECT_EQ(Cell(2, NotebookColumn::Balance) + " g", balance->DisplayText());
    EXPECT_EQ(Cell(2, NotebookColumn::VolumePerVolume), meter->ReadingText());
    EXPECT_EQ(meter->UnitText(), "%v/v");

    // Recorded by the key: every vessel with a reading, as the displays show it now.
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(Rows().size(), 4u) << "the emptied cylinder holds nothing to read";
    EXPECT_EQ(Cell(3, NotebookColumn::Balance) + " g", balance->DisplayText());
    EXPECT_EQ(Cell(3, NotebookColumn::VolumePerVolume), meter->ReadingText());
    ASSERT_TRUE(Rows()[3].seconds.has_value());
    EXPECT_GE(*Rows()[3].seconds, *Rows()[2].seconds);
}

TEST_F(NotebookScenario, TheWindowShowsTheRowsAsATableAndTheNoteWritesThrough) {
    Experiment();
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    NotebookWindow* window = form->Notebook();
    ASSERT_TRUE(window->isVisible());
    QAbstractItemModel* table = window->Table->model();
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), NotebookColumnCount);
    EXPECT_EQ(table->headerData(3, Qt::Horizontal).toString(), "Όγκος (ml)");
    EXPECT_EQ(table->data(table->index(2, 5)).toString() + " g", balance->DisplayText());

    EXPECT_FALSE(table->flags(table->index(0, 3)) & Qt::ItemIsEditable);
    ASSERT_TRUE(table->setData(table->index(0, 11), "νερό από τη βρύση"));
    EXPECT_EQ(Rows()[0].note, "νερό από τη βρύση");

    // The window's button and the bench's Ctrl+R both add rows, which the table shows at once.
    QTest::mouseClick(window->RecordButton, Qt::LeftButton);
    EXPECT_EQ(table->rowCount(), 4);
    window->Copy();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].split('\t').size(), NotebookColumnCount);
    EXPECT_EQ(lines[1].split('\t')[3], "50,5") << "the language's decimal comma";

    // A clean empties the notebook; undo brings it back with its note.
    form->CleanSBClick();
    EXPECT_EQ(table->rowCount(), 0);
    form->Keeper->Undo();
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(Rows()[0].note, "νερό από τη βρύση");
}

TEST_F(NotebookScenario, TheCsvFileReadsBackByPythonsCsvModuleAsTheSameTable) {
    Experiment();
    QTableView* table = form->Notebook()->Table;
    // A note that needs quoting every way RFC 4180 knows.
    table->model()->setData(table->model()->index(1, 11), "ζέστη, \"λίγη\"\nκαι αέρας");
    QTemporaryDir folder;
    const QString path = folder.filePath("τετράδιο.csv");
    ASSERT_TRUE(form->Notebook()->SaveCsv(path));

    QProcess python;
    python.start("python3",
                 {"-c",
                  "import csv, json, sys\n"
                  "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                  "    print(json.dumps(list(csv.reader(f, strict=True))))\n",
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray read = QJsonDocument::fromJson(python.readAllStandardOutput()).array();

    ASSERT_EQ(read.size(), qsizetype(Rows().size()) + 1);
    for (int c = 0; c < NotebookColumnCount; ++c) {
        const auto column = static_cast<NotebookColumn>(c);
        EXPECT_EQ(read[0][c].toString(), NotebookHeading(column));
        for (std::size_t r = 0; r < Rows().size(); ++r)
            EXPECT_EQ(read[qsizetype(r) + 1][c].toString(),
                      NotebookCell(Rows()[r], column, NumberStyle::Point))
                << "row " << r << ", column " << c;
    }
    EXPECT_EQ(read[2][11].toString(), "ζέστη, \"λίγη\"\nκαι αέρας");
    EXPECT_EQ(read[3][5].toString() + " g", QString(balance->DisplayText()).replace(',', '.'));
}

TEST_F(NotebookScenario, TheDensityBoxIsNamedAfterTheBeakerAndRecordsItsRow) {
    Experiment();
    QStringList asked;
    SetButtonSink([&asked](const QString& title, const QString& button) {
        asked << title << button;
        return true;
    });
    Messages().clear();
    const std::size_t before = Rows().size();
    beaker->DblClick();
    SetButtonSink({});
    EXPECT_EQ(asked, (QStringList{"Ποτήρι 1", "Καταγραφή στο τετράδιο"}));
    // The number as the box always wrote it, now with its unit.
    EXPECT_EQ(Messages(),
              QStringList{QLocale().toString(double(beaker->Contents.Density()), 'g', 15) + " g/ml"});
    ASSERT_EQ(Rows().size(), before + 1);
    EXPECT_EQ(Cell(int(before), NotebookColumn::Vessel), "ποτήρι 1");
    EXPECT_EQ(Cell(int(before), NotebookColumn::Density), Cell(int(before) - 1, NotebookColumn::Density));
}

TEST_F(NotebookScenario, AnExportThatCannotBeWrittenSaysSo) {
    Experiment();
    QTemporaryDir folder;
    const QString path = folder.filePath("folder-in-the-way.csv");
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(form->Notebook()->SaveCsv(path));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
