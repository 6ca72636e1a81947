// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures with words on them: the store takes the bench's language's copy and falls back to the
// common, Greek picture; each copy can stand in for the common one.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "Language.h"
#include "Services.h"
#include "TestSupport.h"

namespace {

const QString kCommon = QStringLiteral(":/resources/pictures");

QImage Stored(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

class LanguagePicturesTest : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(QString::fromLatin1(SourceLanguage)); }
};

TEST_F(LanguagePicturesTest, TheLanguagesOwnCopyElseTheCommonPicture) {
    const struct {
        const char* language;
        const char* picture;
        QString expected;
    } cases[] = {
        {"en", "BALANCE7", kCommon + "/en/BALANCE7.png"},
        {"en", "waterbottle_up7", kCommon + "/en/WATERBOTTLE_UP7.png"},
        {"en", "NACLBOX_UP7", kCommon + "/NACLBOX_UP7.png"},  // NaCl reads the same
        {"en", "GLASS250ML_UP7", kCommon + "/GLASS250ML_UP7.png"},
        {"el", "BALANCE7", kCommon + "/BALANCE7.png"},
        {"el", "WATERBOTTLE_UP7", kCommon + "/WATERBOTTLE_UP7.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.picture);
        ASSERT_TRUE(UseLanguage(c.language));
        const std::optional<QImage> loaded = LoadRawPicture(c.picture);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(*loaded, Stored(c.expected));
    }
    // The transparent picture the items draw follows the language too.
    ASSERT_TRUE(UseLanguage("en"));
    const std::optional<QImage> english = LoadPicture("BALANCE7");
    ASSERT_TRUE(UseLanguage("el"));
    const std::optional<QImage> greek = LoadPicture("BALANCE7");
    ASSERT_TRUE(english && greek);
    EXPECT_NE(*english, *greek);
}

TEST_F(LanguagePicturesTest, EveryCopyHasACommonPictureOfItsSize) {
    for (const QString& language : AvailableLanguages()) {
        const QDir folder(kCommon + u'/' + language);
        for (const QString& file : folder.entryList(QDir::Files)) {
            SCOPED_TRACE((language + u'/' + file).toStdString());
            const QImage common(kCommon + u'/' + file);
            ASSERT_FALSE(common.isNull());
            EXPECT_EQ(QImage(folder.filePath(file)).size(), common.size());
        }
    }
    // English has its own labels: without them the check above would hold for nothing.
    EXPECT_FALSE(QDir(kCommon + "/en").entryList(QDir::Files).isEmpty());
}

}  // namespace
