// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchFile.h"
#include "SampleBench.h"

namespace {

class BenchFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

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
    SavedBench big = SampleBench();
    for (int i = 0; i < 50; ++i)
        big.items.push_back(SampleItem(100 + i, SavedKind::Rod, 10 + i, i, i));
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
    EXPECT_TRUE(error.Message().contains("300")) << error.Message().toStdString();
}

TEST_F(BenchFileTest, PathsThatCannotBeReadSayWhy) {
    struct Case {
        QString path;
        BenchProblem problem;
    };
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

}  // namespace
