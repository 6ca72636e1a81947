// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the user's steps, bench files opened and saved from the tool strip, and the
// autosave, on the real window.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "Bench.h"
#include "BenchFile.h"
#include "BenchKeeper.h"
#include "Cylinder100ml.h"
#include "Glass250ml.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "TestSupport.h"

namespace {

// Drives the real window through its menu, mouse, keys and tool strip, then compares whole
// snapshots of the bench. The file dialog is replaced: each request is noted in asked and answered
// with chosen, so a test sets chosen before the click. Undo, redo and opening a file rebuild the
// bench, so tests look items up again with Newest afterwards and do not hold on to old pointers.
class BenchKeeperTest : public BenchTest {
protected:
    void SetUp() override {
        BenchTest::SetUp();
        // The function holds this fixture's address, so it must not be called once the test object
        // is gone.
        SetFileChooser([this](bool save, const QString& suggested) {
            asked.push_back({save, suggested});
            // An empty answer stands for a dialog the user cancelled.
            return chosen;
        });
    }
    void TearDown() override {
        ResetFakes();
        BenchTest::TearDown();
    }

    template <class Item>
    Item* Newest() const {
        Item* newest = nullptr;
        // Goes through to the end, so the last match in the list wins; with no match the result is
        // null.
        for (TBenchItem* item : form->ScrollBox->ItemsInOrder())
            if (auto* found = qobject_cast<Item*>(item)) newest = found;
        return newest;
    }

    // A water bottle pouring into a beaker for `ticks` steps.
    TGlass250ml* Pour(int ticks) {
        Choose("CMGlass250ml");
        auto* beaker = Newest<TGlass250ml>();
        beaker->SetPosition(150, 150);
        Choose("CMWater");
        // Dropping the bottle on the beaker is what starts the pour.
        RightDragOnto(Newest<TWaterBottle>(), beaker);
        // Steps are called directly, so the amount poured follows from the count and not from the
        // clock: 30 steps of 0.5 give 15.
        for (int i = 0; i < ticks; ++i) beaker->PourTick();
        return beaker;
    }

    QString Write(const char* name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // The full path, ready to be handed to Open.
        return file.fileName();
    }

    SavedBench Saved(const QString& path) {
        const BenchOrError read = ReadBenchFile(path);
        // Reports the reader's own message, where std::get alone would throw without saying what
        // was wrong with the file.
        if (const auto* error = std::get_if<BenchFileError>(&read)) {
            ADD_FAILURE() << error->Message().toStdString();
            return {};
        }
        return std::get<SavedBench>(read);
    }

    QTemporaryDir folder;
    QString chosen;
    // For each request: whether it was to save, and the path suggested.
    std::vector<std::pair<bool, QString>> asked;
};

TEST_F(BenchKeeperTest, UndoTakesANewItemAwayAndRedoBringsItBackUnderItsId) {
    const SavedBench start = form->Snapshot();
    Choose("CMCylinder");
    const SavedBench withCylinder = form->Snapshot();
    // The cylinder and the bin, which a new bench already holds.
    ASSERT_EQ(withCylinder.items.size(), 2u);
    form->Keeper->Undo();
    EXPECT_EQ(form->Snapshot(), start);
    EXPECT_EQ(form->Bench().Items().size(), 1u);
    form->Keeper->Redo();
    EXPECT_EQ(form->Snapshot(), withCylinder);
    // The bin is the form's bin again, and takes what is thrown in.
    Settle();
    // Redo made the widgets anew, so the form's own pointer to the bin has to be the new one or
    // the drop below would miss.
    ASSERT_NE(form->Bin(), nullptr);
    RightDragOnto(Newest<TCylinder100ml>(), form->Bin());
    EXPECT_EQ(form->Bench().Items().size(), 1u);
}

TEST_F(BenchKeeperTest, APourIsUndoneWholeBackToBeforeItsDrop) {
    Choose("CMGlass250ml");
    Newest<TGlass250ml>()->SetPosition(150, 150);
    Choose("CMWater");
    // Taken with both items placed and the bottle not yet dropped: the state one undo must come
    // back to.
    const SavedBench beforeDrop = form->Snapshot();
    RightDragOnto(Newest<TWaterBottle>(), Newest<TGlass250ml>());
    for (int i = 0; i < 30; ++i) Newest<TGlass250ml>()->PourTick();
    const SavedBench pouring = form->Snapshot();
    ASSERT_EQ(Newest<TGlass250ml>()->Contents.Volume(), 15);

    form->Keeper->Undo();
    // A single undo takes back the drop and the 30 steps that followed, since the steps of a pour
    // are not the user's.
    EXPECT_EQ(form->Snapshot(), beforeDrop);
    EXPECT_EQ(Newest<TGlass250ml>()->Timer, nullptr);
    EXPECT_TRUE(Sounds().playing.isEmpty());

    form->Keeper->Redo();
    EXPECT_EQ(form->Snapshot(), pouring);
    // Redo restores a pour in progress, not just its volume: the timer and the sound start again
    // as well.
    EXPECT_NE(Newest<TGlass250ml>()->Timer, nullptr);
    EXPECT_EQ(Sounds().playing, "pourliq.wav");
    // The pour goes on from its step.
    Newest<TGlass250ml>()->PourTick();
    // One more step of 0.5 on the 15 already poured.
    EXPECT_EQ(Newest<TGlass250ml>()->Contents.Volume(), 15.5L);
}

TEST_F(BenchKeeperTest, TheBroomIsUndoneAndAGestureThatChangesNothingIsNoStep) {
    Pour(4);
    // Called before counting, so that what Pour did is already in the history and cannot raise the
    // count later.
    form->Keeper->UserStep();
    const std::size_t steps = form->Keeper->History().UndoSteps();
    // A click on the pouring bottle does nothing; the pour's own ticks are no step either.
    LeftClick(Newest<TWaterBottle>(), QPoint(3, 3));
    Newest<TGlass250ml>()->PourTick();
    // The bench has changed by one pour step, yet the count must stay: a change that comes from a
    // pour is not put down to the user.
    form->Keeper->UserStep();
    EXPECT_EQ(form->Keeper->History().UndoSteps(), steps);
    const SavedBench before = form->Snapshot();
    QTest::mouseClick(form->CleanSB, Qt::LeftButton);
    // The broom leaves the bin.
    ASSERT_EQ(form->Snapshot().items.size(), 1u);
    QTest::mouseClick(form->UndoSB, Qt::LeftButton);
    EXPECT_EQ(form->Snapshot(), before);
}

TEST_F(BenchKeeperTest, EachPressInTheWindowBeginsAStep) {
    Choose("CMGlass250ml");
    auto* beaker = Newest<TGlass250ml>();
    const SavedBench placed = form->Snapshot();
    // Two moves by the mouse and one by the keys, each undone on its own.
    LeftPress(beaker, {20, 20});
    LeftMove(beaker, {60, 40});
    LeftRelease(beaker, {60, 40});
    const SavedBench moved = form->Snapshot();
    LeftPress(beaker, {20, 20});
    LeftMove(beaker, {30, 90});
    LeftRelease(beaker, {30, 90});
    const SavedBench movedTwice = form->Snapshot();
    // The key goes to the beaker, which must have the focus to take it.
    beaker->setFocus();
    QTest::keyClick(beaker, Qt::Key_Right);
    // Without this a key that moved nothing would make no step, and the loop below would be off by
    // one.
    ASSERT_NE(form->Snapshot(), movedTwice);
    // Newest first: the key's move is undone, then the second drag, then the first.
    for (const SavedBench* expected : {&movedTwice, &moved, &placed}) {
        form->Keeper->Undo();
        EXPECT_EQ(form->Snapshot(), *expected);
    }
}

TEST_F(BenchKeeperTest, KeepsMoreThanAHundredSteps) {
    const SavedBench start = form->Snapshot();
    // Salt and rod by turns, 60 of each, every one a step.
    for (int i = 0; i < 120; ++i) Choose(i % 2 ? "CMRod" : "CMSalt");
    for (int i = 0; i < 120; ++i) form->Keeper->Undo();
    EXPECT_EQ(form->Snapshot(), start);
    // Exactly 120 steps were kept, and the bench the window began with is not one of them.
    EXPECT_FALSE(form->Keeper->History().CanUndo());
}

TEST_F(BenchKeeperTest, ShortcutsUndoAndRedo) {
    form->activateWindow();
    // Shortcuts reach only the active window, so the keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Choose("CMRod");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    // Back to the bin alone.
    EXPECT_EQ(form->Snapshot().items.size(), 1u);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->Snapshot().items.size(), 2u);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Y redoes as Ctrl+Shift+Z does; the undo just before gives it something to redo.
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->Snapshot().items.size(), 2u);
}

TEST_F(BenchKeeperTest, SaveAsAndOpenThroughTheToolStrip) {
    Pour(10);
    const SavedBench pouring = form->Snapshot();
    chosen = folder.filePath("lab");
    QTest::mouseClick(form->SaveAsSB, Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    // The dialog asked for was one to save.
    EXPECT_TRUE(asked[0].first);
    // The suffix is added to a name typed without one.
    const QString path = folder.filePath("lab.kemra");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(form->Keeper->FilePath(), path);
    EXPECT_EQ(form->windowTitle(), "lab.kemra — Κέμρα");

    // A cleaned bench is no file's: a save must not put it over the file.
    form->CleanSBClick();
    EXPECT_EQ(form->windowTitle(), "Κέμρα");
    EXPECT_TRUE(form->Keeper->FilePath().isEmpty());
    chosen = path;
    QTest::mouseClick(form->OpenSB, Qt::LeftButton);
    // With no file of its own after the broom, the bench has the documents folder suggested to it.
    EXPECT_EQ(asked.back().second,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The pour was saved in progress and comes back so.
    EXPECT_EQ(form->Snapshot(), pouring);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    // Opening was a step of its own.
    form->Keeper->Undo();
    // Undoing the open returns to the swept bench, with its bin.
    EXPECT_EQ(form->Snapshot().items.size(), 1u);

    // Save writes to the file opened, without asking.
    form->Keeper->Redo();
    Choose("CMRod");
    // Forgets the earlier requests, so any new one shows.
    asked.clear();
    QTest::mouseClick(form->SaveSB, Qt::LeftButton);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Saved(path), form->Snapshot());
}

TEST_F(BenchKeeperTest, ACancelledDialogChangesNothing) {
    Choose("CMRod");
    const SavedBench bench = form->Snapshot();
    chosen.clear();
    form->Keeper->OpenClick();
    form->Keeper->SaveAsClick();
    EXPECT_EQ(form->Snapshot(), bench);
    // Neither cancelled dialog gave the bench a file.
    EXPECT_TRUE(form->Keeper->FilePath().isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(BenchKeeperTest, ABadFileSaysWhyAndLeavesTheBenchAsItWas) {
    Pour(6);
    const SavedBench bench = form->Snapshot();
    const QByteArray good = BenchToJson(bench);
    QByteArray negative = good;
    // After 6 steps of 0.5 the bottle has given 3 and holds 247, which is the amount made negative
    // here.
    negative.replace("\"amount\": \"247\"", "\"amount\": \"-3\"");
    // If the text to replace were not found, the case would open a good file; this catches that.
    ASSERT_NE(negative, good);
    // A kind the files know and the window cannot show yet.
    SavedBench heated = bench;
    SavedItem& plate = heated.items.emplace_back();
    plate.id = 900;
    plate.kind = ItemKind::HotPlate;
    plate.number = 1;
    plate.hotPlate = SavedHotPlate{};
    struct Case {
        QString path;
        const char* inMessage;
    };
    // The files are written while the table is built, so they are there before the first case
    // runs; missing.kemra is named but never written.
    const Case cases[] = {
        {Write("text.kemra", "a beaker of water"), "JSON"},
        {Write("newer.kemra", QByteArray(good).replace("\"version\": 3", "\"version\": 70")),
         "νεότερη"},
        {Write("negative.kemra", negative), "αρνητική"},
        {Write("plate.kemra", BenchToJson(heated)), "hotPlate"},
        {Write("other.kemra", "{\"format\": \"kemra-exercise\", \"version\": 1}"), "Κέμρα"},
        {folder.filePath("missing.kemra"), "missing.kemra"},
        {folder.path(), "φάκελος"},
    };
    for (const Case& c : cases) {
        // Leaves each case with its own message to count.
        Messages().clear();
        EXPECT_FALSE(form->Keeper->Open(c.path));
        ASSERT_EQ(Messages().size(), 1) << c.path.toStdString();
        EXPECT_TRUE(Messages()[0].contains(c.inMessage)) << Messages()[0].toStdString();
        EXPECT_EQ(form->Snapshot(), bench) << c.path.toStdString();
        // The pour still runs, so a file is checked whole before the bench on the screen is
        // touched.
        EXPECT_NE(Newest<TGlass250ml>()->Timer, nullptr) << "the pour was stopped";
    }
    EXPECT_TRUE(form->Keeper->FilePath().isEmpty());
}

TEST_F(BenchKeeperTest, ASaveThatFailsSaysSoAndKeepsTheFileItHad) {
    Choose("CMRod");
    const QString path = folder.filePath("kept.kemra");
    ASSERT_TRUE(form->Keeper->SaveTo(path));
    const QString title = form->windowTitle();
    // Makes the bench differ from the file, as it would when a user saves again.
    Choose("CMSalt");
    // A name under a file, as if it were a folder: nothing can be written there.
    EXPECT_FALSE(form->Keeper->SaveTo(path + "/inside.kemra"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("inside.kemra")) << Messages()[0].toStdString();
    // Save goes on writing where the bench was last saved.
    EXPECT_EQ(form->Keeper->FilePath(), path);
    EXPECT_EQ(form->windowTitle(), title);
}

TEST_F(BenchKeeperTest, AutosavesWhileTheBenchChangesAndWhenTheWindowCloses) {
    form->Keeper->AutosaveInto(folder.path());
    EXPECT_TRUE(form->Keeper->AutosaveRunning());
    const QString path = form->Keeper->AutosavePath();
    EXPECT_EQ(path, QDir(folder.path()).filePath("autosave.kemra"));
    Pour(3);
    // Saves at once, without waiting for the timer.
    form->Keeper->AutosaveNow();
    EXPECT_EQ(Saved(path), form->Snapshot());
    // Unchanged, the bench is not written again.
    QFile::remove(path);
    form->Keeper->AutosaveNow();
    EXPECT_FALSE(QFile::exists(path));
    // A pour's step changes it.
    Newest<TGlass250ml>()->PourTick();
    form->Keeper->AutosaveNow();
    EXPECT_EQ(Saved(path), form->Snapshot());

    Choose("CMRod");
    const SavedBench last = form->Snapshot();
    form->close();
    // The rod was never autosaved by hand, so it can only have been written by the close.
    EXPECT_EQ(Saved(path), last);
}

TEST_F(BenchKeeperTest, StartsWithTheAutosavedBenchAFileOrAFreshOne) {
    form->Keeper->AutosaveInto(folder.path());
    Pour(8);
    const SavedBench left = form->Snapshot();
    // The close leaves the poured bench as the autosave; the balance chosen next goes to
    // other.kemra, which gives the cases two benches to tell apart.
    form->close();
    Choose("CMBalance");
    const QString file = folder.filePath("other.kemra");
    ASSERT_TRUE(form->Keeper->SaveTo(file));
    const SavedBench other = form->Snapshot();

    struct Case {
        const char* name;
        QString file;
        bool fresh;
        std::optional<SavedBench> expected;  // none: the bench the window starts with
    };
    // A file named at the start wins, whether a fresh bench was asked for or not.
    const Case cases[] = {
        {"the last run's", {}, false, left},
        {"fresh", {}, true, std::nullopt},
        {"a file", file, false, other},
        {"a file over fresh", file, true, other},
    };
    for (const Case& c : cases) {
        // Lives for one pass, so it has gone before the next case's window takes the same folder.
        TKemraForm next;
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        const SavedBench empty = next.Snapshot();
        next.Keeper->AutosaveInto(folder.path());
        next.Keeper->StartWith(c.file, c.fresh);
        EXPECT_EQ(next.Snapshot(), c.expected.value_or(empty)) << c.name;
        EXPECT_FALSE(next.Keeper->History().CanUndo()) << c.name;
        // Opening at the start is no step, so an undo has nothing to go back to and must not empty
        // the bench.
        next.Keeper->Undo();
        EXPECT_EQ(next.Snapshot(), c.expected.value_or(empty)) << c.name;
    }
    EXPECT_EQ(Saved(QDir(folder.path()).filePath("autosave.kemra")), left)
        << "no start writes over the last run's bench before anything changes";
}

TEST_F(BenchKeeperTest, ABrokenAutosaveSaysSoAndStartsEmpty) {
    // Cut off inside its list of items, so it fails as JSON before the version or items are looked
    // at.
    Write("autosave.kemra", "{\"format\": \"kemra-bench\", \"version\": 1, \"items\": [");
    TKemraForm next;
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    const SavedBench empty = next.Snapshot();
    next.Keeper->AutosaveInto(folder.path());
    next.Keeper->StartWith({}, false);
    EXPECT_EQ(next.Snapshot(), empty);
    // The user is told once, and the window still starts.
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("JSON")) << Messages()[0].toStdString();
}

}  // namespace
