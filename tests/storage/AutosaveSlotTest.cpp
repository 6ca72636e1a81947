// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include "AutosaveSlot.h"

namespace {

// Runs AutosaveSlot and KeepAside on real files in a temporary folder that each test gets afresh.
// Take claims the first numbered autosave whose lock is free; Number and Path then say which one
// it got, and PreviousHolderDied whether a dead process had left the lock. Earlier holders stay in
// scope while later ones ask, since the outcome depends on which locks stand at that moment.
class AutosaveSlotTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void Write(const QString& name, const QByteArray& text) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder;
};

TEST_F(AutosaveSlotTest, EachWindowOnAFolderHasAnAutosaveOfItsOwn) {
    // Another program, or another window of this one, holds the first.
    QLockFile other(Path("autosave.kemra.lock"));
    // QLockFile counts a lock held by another object of the same process as held, so no second
    // program is needed here.
    ASSERT_TRUE(other.tryLock(0));
    AutosaveSlot second;
    ASSERT_TRUE(second.Take(folder.path()));
    EXPECT_EQ(second.Number(), 2);
    EXPECT_EQ(second.Path(), Path("autosave-2.kemra"));
    EXPECT_FALSE(second.PreviousHolderDied());
    AutosaveSlot third;
    ASSERT_TRUE(third.Take(folder.path()));
    EXPECT_EQ(third.Path(), Path("autosave-3.kemra"));
    // Once the first lets go, the next window has its file.
    other.unlock();
    // The second and third slots still hold their files, so this shows that the search starts from
    // the first name again and not after the highest.
    AutosaveSlot next;
    ASSERT_TRUE(next.Take(folder.path()));
    EXPECT_EQ(next.Path(), Path("autosave.kemra"));
}

TEST_F(AutosaveSlotTest, EveryFileHeldLeavesNoneToTake) {
    std::vector<std::unique_ptr<AutosaveSlot>> windows;
    for (int i = 0; i < AutosaveSlot::MaxWindows; ++i) {
        windows.push_back(std::make_unique<AutosaveSlot>());
        ASSERT_TRUE(windows.back()->Take(folder.path()));
    }
    AutosaveSlot last;
    EXPECT_FALSE(last.Take(folder.path()));
    EXPECT_FALSE(last.Taken());
    EXPECT_TRUE(last.Path().isEmpty());
}

// Linux gives out no process number above 4194304, so 2147483000 belongs to no running process and
// the lock is stale however new its file is.
TEST_F(AutosaveSlotTest, ALockLeftByAWindowThatDiedIsTakenAndSaid) {
    // The lock of a process that is gone: its number, no host (this machine), the program.
    Write("autosave.kemra.lock", "2147483000\nkemra\n\n");
    AutosaveSlot slot;
    ASSERT_TRUE(slot.Take(folder.path()));
    EXPECT_EQ(slot.Number(), 1);
    EXPECT_TRUE(slot.PreviousHolderDied());
}

TEST_F(AutosaveSlotTest, TemporaryFilesOfACutShortSaveAreRemoved) {
    const QString leftovers[] = {"autosave.kemra.Ab12Cd", "autosave.kemra.XXXXXX"};
    // Each name misses the pattern of this slot's own name, a dot and six characters: the autosave
    // itself, another slot's temporary file, a suffix of three letters, another bench's file and a
    // copy kept aside.
    const QString kept[] = {"autosave.kemra", "autosave-2.kemra.Ab12Cd", "autosave.kemra.old",
                            "bench.kemra.Ab12Cd", "autosave-2026-01-01-101010.kemra"};
    for (const QString& name : leftovers) Write(name, "{");
    for (const QString& name : kept) Write(name, "{");
    AutosaveSlot slot;
    ASSERT_TRUE(slot.Take(folder.path()));
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(Path(name))) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFileInfo::exists(Path(name))) << name.toStdString();
}

TEST_F(AutosaveSlotTest, AFileKeptAsideIsNeverOverwritten) {
    Write("autosave.kemra", "first");
    // Both calls fall within moments, so a name telling only the time to the second could come up
    // twice.
    const QString first = KeepAside(Path("autosave.kemra"));
    Write("autosave.kemra", "second");
    const QString second = KeepAside(Path("autosave.kemra"));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_FALSE(QFileInfo::exists(Path("autosave.kemra")));
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith("autosave-"));
    EXPECT_TRUE(first.endsWith(".kemra"));
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "first");
    EXPECT_EQ(b.readAll(), "second");
}

}  // namespace
