// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave is never written over by a bench the user did not have: a broken one is kept
// aside, a file that does not open leaves it alone, a second window keeps its own.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../support/FileFaults.h"
#include "BenchFile.h"
#include "BenchKeeper.h"
#include "KemraForm.h"
#include "TestSupport.h"

namespace {

// Plays two runs of the program over one temporary data folder. The window of the base class,
// form, is the earlier run, and LeaveABench closes it to leave an autosave behind; Start then
// opens the next run's window on the same folder. Tests compare the autosave's bytes before and
// after, the bench shown with the one left or with the empty one, and the messages the user was
// given.
class AutosaveTest : public BenchTest {
protected:
    void TearDown() override {
        // The second window goes first, while the fakes and the base class's window are still
        // there.
        next.reset();
        ResetFakes();
        BenchTest::TearDown();
    }

    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString Autosave() const { return Path("autosave.kemra"); }

    void Write(const QString& path, const QByteArray& text) const {
        QFile file(path);
        // A failed ASSERT returns from this helper only; the test that called it runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty, so this cannot tell a missing file from an
        // empty one; use QFileInfo::exists for that.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The window of the next run, started on the data folder.
    TKemraForm& Start(const QString& file = {}, bool fresh = false) {
        // A second call in one test destroys the window of the first, so a reference returned
        // earlier must not be used after it.
        next = std::make_unique<TKemraForm>();
        next->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(next.get()));
        // Taken before StartWith, which may put the last run's bench or a file's in place of this
        // one.
        empty = next->Snapshot();
        // The folder has to be known before StartWith, which looks there for the last run's bench.
        next->Keeper->AutosaveInto(folder.path());
        next->Keeper->StartWith(file, fresh);
        return *next;
    }

    // A bench left by a run: a beaker and a rod, autosaved as the window closed.
    SavedBench LeaveABench() {
        form->Keeper->AutosaveInto(folder.path());
        Choose("CMGlass250ml");
        Choose("CMRod");
        // Taken before the close, so it is the bench the closing window should have written.
        const SavedBench left = form->Snapshot();
        form->close();
        return left;
    }

    // Files in the data folder whose name starts so, besides the autosave.
    QStringList KeptAside() const {
        // QDir::System is needed to list a FIFO, which is no regular file. The dash in the pattern
        // leaves out autosave.kemra itself, but a second window's autosave-2.kemra would match.
        return QDir(folder.path()).entryList({"autosave-*.kemra"}, QDir::AllEntries | QDir::System);
    }

    QTemporaryDir folder;
    std::unique_ptr<TKemraForm> next;
    SavedBench empty;
};

TEST_F(AutosaveTest, AnAutosaveThatCannotBeReadIsKeptAsideNotWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* inMessage;
    };
    const Case cases[] = {
        {"not JSON", [&](const QString& p) { Write(p, "{\"format\": \"kemra-bench\", \"items\": ["); },
         "JSON"},
        {"a bench the reader refuses",
         [&](const QString& p) {
             // Starts from a file the writer made and turns its bin into a rod: still good JSON,
             // so it gets past the parser and is refused for its items. WriteBenchFile's result is
             // false when the write succeeded.
             SavedBench bench = form->Snapshot();
             ASSERT_FALSE(WriteBenchFile(p, bench));
             QByteArray text = Read(p);
             text.replace("\"kind\": \"bin\"", "\"kind\": \"rod\"");
             Write(p, text);
         },
         "items"},
        {"a FIFO", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p), 0600), 0); },
         "autosave.kemra"},
    };
    for (const Case& c : cases) {
        QFile::remove(Autosave());
        // Each case starts without the files the one before it kept aside, so the count of one
        // below is its own.
        for (const QString& name : KeptAside()) QFile::remove(Path(name));
        c.make(Autosave());
        // A FIFO must not be read: opening one for reading waits for a writer, and the test would
        // hang.
        const bool regular = QFileInfo(Autosave()).isFile();
        const QByteArray before = regular ? Read(Autosave()) : QByteArray();
        ResetFakes();
        TKemraForm& window = Start();
        EXPECT_EQ(window.Snapshot(), empty) << c.name;
        const QStringList aside = KeptAside();
        ASSERT_EQ(aside.size(), 1) << c.name;
        ASSERT_EQ(Messages().size(), 1) << c.name;
        EXPECT_TRUE(Messages()[0].contains(c.inMessage)) << Messages()[0].toStdString();
        EXPECT_TRUE(Messages()[0].contains(aside[0])) << Messages()[0].toStdString();
        // What was kept aside is the thing itself, so a FIFO is still a FIFO under its new name.
        EXPECT_EQ(QFileInfo(Path(aside[0])).isFile(), regular) << c.name;
        if (regular) {
            EXPECT_EQ(Read(Path(aside[0])), before) << c.name;
        }
        // Closed unchanged, the window writes no autosave; changed, it writes a new one.
        window.close();
        EXPECT_FALSE(QFileInfo::exists(Autosave())) << c.name;
        // This run finds no autosave, so it starts empty and has nothing to complain of; the first
        // window is destroyed here.
        TKemraForm& again = Start();
        again.PlaceKind(ItemKind::Rod);
        const SavedBench changed = again.Snapshot();
        again.close();
        // std::get throws if the file could not be read back, which fails the test too.
        EXPECT_EQ(std::get<SavedBench>(ReadBenchFile(Autosave())), changed) << c.name;
        EXPECT_EQ(KeptAside(), aside) << c.name;
    }
}

TEST_F(AutosaveTest, AFileThatDoesNotOpenLeavesTheLastBenchInPlace) {
    const SavedBench left = LeaveABench();
    const QByteArray autosaved = Read(Autosave());
    Write(Path("bad.kemra"), "not a bench");
    TKemraForm& window = Start(Path("bad.kemra"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("JSON")) << Messages()[0].toStdString();
    // The file asked for was refused, so the window falls back on the last run's bench, not on an
    // empty one.
    EXPECT_EQ(window.Snapshot(), left);
    window.close();
    EXPECT_EQ(Read(Autosave()), autosaved);
}

TEST_F(AutosaveTest, AFreshStartWritesNothingUntilTheUserChangesTheBench) {
    LeaveABench();
    const QByteArray autosaved = Read(Autosave());
    TKemraForm& window = Start({}, true);
    EXPECT_EQ(window.Snapshot(), empty);
    window.close();
    // The empty bench on the screen is not a change of the user's, so closing must leave the last
    // run's file byte for byte.
    EXPECT_EQ(Read(Autosave()), autosaved);
}

TEST_F(AutosaveTest, ASecondWindowSaysSoAndAutosavesUnderItsOwnName) {
    const SavedBench left = LeaveABench();
    const QByteArray autosaved = Read(Autosave());
    // The first window is still open: it holds the data folder's autosave.
    QLockFile first(Autosave() + ".lock");
    // Does not wait. That the lock can be had at all also shows that the form closed above has let
    // go of it.
    ASSERT_TRUE(first.tryLock(0));
    TKemraForm& second = Start();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("autosave-2.kemra")) << Messages()[0].toStdString();
    EXPECT_EQ(second.Keeper->AutosavePath(), Path("autosave-2.kemra"));
    // The second window does not show the first one's bench; it starts empty.
    EXPECT_EQ(second.Snapshot(), empty);
    second.PlaceKind(ItemKind::Cylinder);
    const SavedBench own = second.Snapshot();
    second.close();
    EXPECT_EQ(Read(Autosave()), autosaved) << "the first window's bench was written over";
    EXPECT_EQ(std::get<SavedBench>(ReadBenchFile(Path("autosave-2.kemra"))), own);
    // Guards the checks above: were the two benches equal, a mix-up of the files would go unseen.
    EXPECT_NE(own, left);
}

TEST_F(AutosaveTest, AFullDiskSaysSoOnceAndKeepsTheLastAutosave) {
    LeaveABench();
    const QByteArray autosaved = Read(Autosave());
    TKemraForm& window = Start();
    window.PlaceKind(ItemKind::Cylinder);
    {
        // Both saves fail while this object lives. The rod placed between them makes the bench
        // differ again, so the second save has something to write and its silence is not for want
        // of a change.
        DiskFullAfter full(0);
        window.Keeper->AutosaveNow();
        window.PlaceKind(ItemKind::Rod);
        window.Keeper->AutosaveNow();
    }
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("autosave.kemra")) << Messages()[0].toStdString();
    EXPECT_EQ(Read(Autosave()), autosaved);
    // No partly written file is left beside the autosave. The lock file stays, as the window is
    // still open.
    EXPECT_EQ(QDir(folder.path()).entryList({"autosave.kemra.*"}, QDir::Files),
              QStringList{"autosave.kemra.lock"});
}

TEST_F(AutosaveTest, TheMenuAddsNoItemPastTheMostABenchHolds) {
    BenchSnapshot full = form->Bench().Snapshot();
    // Puts the next id past the last one allowed, so the bench takes no new item without a test
    // having to place them one by one.
    full.nextId = BenchModel::MaxId + 1;
    form->Bench().Restore(full);
    const std::size_t items = form->Bench().Items().size();
    Choose("CMGlass250ml");
    Choose("CMWater");
    EXPECT_EQ(form->Bench().Items().size(), items);
    // One message for each item refused.
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages()[0].contains("1000")) << Messages()[0].toStdString();
}

}  // namespace
