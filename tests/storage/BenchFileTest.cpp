// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include "../support/FileFaults.h"
#include "BenchFile.h"
#include "SampleBench.h"

namespace {

// Saves and loads whole bench files on the real file system. WriteBenchFile returns an error that
// tests false on success, and ReadBenchFile returns either the bench or an error. After the round
// trips come the failures: bad paths, a huge file, a disk that fills up and files that are not
// regular ones. A failed save over an existing bench must leave both that file and its folder as
// they were.
class BenchFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // A successful read gives a default error, so a test that expects a certain problem fails with
    // a plain comparison, where std::get would throw.
    static BenchFileError ErrorOf(const BenchOrError& read) {
        if (const auto* error = std::get_if<BenchFileError>(&read)) return *error;
        return {};
    }

    QTemporaryDir folder;
};

TEST_F(BenchFileTest, ASavedBenchOpensAsItWas) {
    const QString path = Path("bench.kemra");
    ASSERT_FALSE(WriteBenchFile(path, SampleBench()));
    const BenchOrError read = ReadBenchFile(path);
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read)) << ErrorOf(read).Message().toStdString();
    EXPECT_EQ(std::get<SavedBench>(read), SampleBench());
    // Nothing is left beside it from the way it was written.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"bench.kemra"});
}

TEST_F(BenchFileTest, SavingAgainReplacesTheWholeFile) {
    const QString path = Path("bench.kemra");
    // The first save is the longer one, with 50 more rods. Writing the shorter bench over it in
    // place would leave the tail of the old text behind, and the file would no longer parse.
    SavedBench big = SampleBench();
    for (int i = 0; i < 50; ++i)
        big.items.push_back(SampleItem(100 + i, ItemKind::Rod, 10 + i, i, i));
    ASSERT_FALSE(WriteBenchFile(path, big));
    ASSERT_FALSE(WriteBenchFile(path, SampleBench()));
    const BenchOrError read = ReadBenchFile(path);
    ASSERT_TRUE(std::holds_alternative<SavedBench>(read));
    EXPECT_EQ(std::get<SavedBench>(read), SampleBench());
}

TEST_F(BenchFileTest, AFailedSaveLeavesNoFileAndSaysWhere) {
    // A folder cannot be made under a plain file.
    QFile plain(Path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The parent of the path is a plain file, so this fails for any user, whereas a folder without
    // write permission would not stop root.
    const BenchFileError error = WriteBenchFile(Path("plain/bench.kemra"), SampleBench());
    EXPECT_EQ(error.problem, BenchProblem::Unwritable);
    EXPECT_TRUE(error.Message().contains("bench.kemra")) << error.Message().toStdString();
}

TEST_F(BenchFileTest, AFileOfHundredsOfMegabytesIsRefusedUnread) {
    const QString path = Path("huge.kemra");
    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(300) * 1024 * 1024));  // sparse: costs no disk
    huge.close();
    const BenchFileError error = ErrorOf(ReadBenchFile(path));
    EXPECT_EQ(error.problem, BenchProblem::TooLarge);
    // The size is told in units of 1024 * 1024 bytes: the file has 314572800 bytes, in which the
    // digits 300 do not occur.
    EXPECT_TRUE(error.Message().contains("300")) << error.Message().toStdString();
}

TEST_F(BenchFileTest, PathsThatCannotBeReadSayWhy) {
    struct Case {
        QString path;
        BenchProblem problem;
    };
    // This file opens and reads well but holds no JSON, which keeps NotJson apart from Unreadable.
    QFile notJson(Path("notes.kemra"));
    ASSERT_TRUE(notJson.open(QIODevice::WriteOnly));
    notJson.write("Νερό 50 ml\n");
    notJson.close();
    const Case cases[] = {
        {Path("missing.kemra"), BenchProblem::Unreadable},
        {folder.path(), BenchProblem::Unreadable},
        {Path("notes.kemra"), BenchProblem::NotJson},
    };
    for (const Case& c : cases) {
        const BenchFileError error = ErrorOf(ReadBenchFile(c.path));
        EXPECT_EQ(int(error.problem), int(c.problem)) << c.path.toStdString();
        EXPECT_FALSE(error.Message().isEmpty());
    }
}

TEST_F(BenchFileTest, ASaveThatCannotFinishLeavesTheOldFileWhole) {
    const QString path = Path("bench.kemra");
    SavedBench old = SampleBench();
    // Were the old and the new bench written alike, the comparison of bytes below could not tell a
    // kept file from a replaced one.
    old.scrollX = 1;
    ASSERT_FALSE(WriteBenchFile(path, old));
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    struct Case {
        const char* name;
        rlim_t room;  // bytes any file may grow to
        std::size_t rows;  // notebook rows
    };
    // The sample bench is some kilobytes: the disk fills before the first byte, or half way. A
    // notebook makes a file larger than the buffer before the disk, which the disk cuts short.
    const Case cases[] = {{"no room at all", 0, 0},
                          {"room for a part", 1000, 0},
                          {"room for a part of a long notebook", 1000, 500}};
    for (const Case& c : cases) {
        SavedBench bench = SampleBench();
        // Zero rows also drops the sample's own notebook, which keeps the first two cases small.
        bench.notebook.resize(c.rows);
        BenchFileError error;
        {
            // The limit holds for any file of the process, so it must end with this block, before
            // the checks read the folder and report.
            DiskFullAfter full(c.room);
            error = WriteBenchFile(path, bench);
        }
        EXPECT_EQ(int(error.problem), int(BenchProblem::Unwritable)) << c.name;
        EXPECT_TRUE(error.Message().contains("bench.kemra")) << error.Message().toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before) << c.name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"bench.kemra"})
            << c.name << ": the temporary file is left behind";
    }
}

TEST_F(BenchFileTest, OnlyRegularFilesAreReadOrWritten) {
    // Opening a FIFO for reading waits until someone opens the other end, so a reader that opened
    // first and looked at the kind later would hang the test.
    Fifo fifo(Path("fifo.kemra"));
    ASSERT_TRUE(fifo.Made());
    UnixSocket socket(Path("socket.kemra"));
    ASSERT_TRUE(socket.Made());
    // The link is judged by what it points to.
    ASSERT_TRUE(QFile::link(Path("fifo.kemra"), Path("link.kemra")));
    struct Case {
        QString path;
        bool write;
    };
    const Case cases[] = {
        {Path("fifo.kemra"), false},  {Path("fifo.kemra"), true},
        {Path("socket.kemra"), false}, {Path("socket.kemra"), true},
        {Path("link.kemra"), false},  {Path("link.kemra"), true},
        {"/dev/zero", false},  // a device that never ends
    };
    for (const Case& c : cases) {
        // std::get throws if the read succeeds, which also fails the test.
        const BenchFileError error = c.write ? WriteBenchFile(c.path, SampleBench())
                                             : std::get<BenchFileError>(ReadBenchFile(c.path));
        const BenchProblem expected = c.write ? BenchProblem::Unwritable : BenchProblem::Unreadable;
        EXPECT_EQ(int(error.problem), int(expected)) << c.path.toStdString() << " " << c.write;
        EXPECT_TRUE(error.Message().contains(QFileInfo(c.path).fileName()))
            << error.Message().toStdString();
    }
    // A save that renames a finished file over the path would succeed on a FIFO or a socket and
    // turn it into a plain file, so the error alone is not proof enough.
    EXPECT_FALSE(QFileInfo(Path("fifo.kemra")).isFile()) << "the FIFO was replaced";
    EXPECT_FALSE(QFileInfo(Path("socket.kemra")).isFile()) << "the socket was replaced";
}

}  // namespace
