// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pour sounds are found: a file in the working directory wins over the installed one,
// so a teacher can put other sounds beside the program; an installed program started from a
// menu, in some other directory, still finds its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Services.h"

namespace {

enum class Where { Nowhere, WorkingDir, DataFolder, Both, FolderInWorkingDir };

struct LookupCase {
    const char* name;
    Where where;
    Where expected;
};

class SoundLookupTest : public ::testing::Test {
protected:
    // Every case changes the working directory; the other tests get theirs back.
    void SetUp() override { previous = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(previous); }

    static void Touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }

    QString previous;
};

TEST_F(SoundLookupTest, WorkingDirectoryFirstThenDataFolder) {
    const LookupCase cases[] = {
        {"pourliq.wav", Where::Nowhere, Where::Nowhere},
        {"pourliq.wav", Where::DataFolder, Where::DataFolder},
        {"poursol.wav", Where::WorkingDir, Where::WorkingDir},
        {"poursol.wav", Where::Both, Where::WorkingDir},
        // A folder that bears the name is no sound: the installed file is used.
        {"pourliq.wav", Where::FolderInWorkingDir, Where::DataFolder},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.where));
        QTemporaryDir here, there;
        ASSERT_TRUE(QDir::setCurrent(here.path()));
        const QString local = here.filePath(c.name), installed = there.filePath(c.name);
        if (c.where == Where::WorkingDir || c.where == Where::Both) Touch(local);
        if (c.where == Where::DataFolder || c.where == Where::Both) Touch(installed);
        if (c.where == Where::FolderInWorkingDir) {
            ASSERT_TRUE(QDir(here.path()).mkdir(c.name));
            Touch(installed);
        }
        const QString found = LocateSound(c.name, there.path());
        switch (c.expected) {
            case Where::Nowhere:
                EXPECT_EQ(found, QString());
                break;
            case Where::WorkingDir:
                EXPECT_EQ(found, QFileInfo(local).absoluteFilePath());
                break;
            default:
                EXPECT_EQ(found, QFileInfo(installed).absoluteFilePath());
                break;
        }
    }
}

TEST_F(SoundLookupTest, DataFolderMissingOrEmptyIsIgnored) {
    QTemporaryDir work;
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    EXPECT_EQ(LocateSound("pourliq.wav", work.filePath("no-such-folder")), QString());
    EXPECT_EQ(LocateSound("pourliq.wav", QString()), QString());
    Touch(work.filePath("pourliq.wav"));
    EXPECT_EQ(LocateSound("pourliq.wav", QString()),
              QFileInfo(work.filePath("pourliq.wav")).absoluteFilePath());
}

}  // namespace
