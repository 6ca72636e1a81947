// SPDX-License-Identifier: GPL-3.0-or-later
// The program takes its pictures from the pixels the build decoded out of the PNG files, and
// makes a paletted picture transparent on its palette. Either shortcut must give the very
// pixels that decoding the PNG and clearing the corner's colour pixel by pixel gives, for every
// picture and every language's copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "Language.h"
#include "Services.h"

namespace {

const QString kFolder = QStringLiteral(":/resources/pictures");

// The PNG decoded as the program used to decode it at run time.
QImage Decoded(const QString& path) {
    const QImage image(path);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

// Every pixel of the bottom-left pixel's colour, whatever its alpha, made fully transparent.
QImage CornerCleared(const QImage& raw) {
    const QRgb corner = raw.pixel(0, raw.height() - 1) | 0xFF000000u;
    QImage image = raw.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == corner) image.setPixel(x, y, 0);
    return image;
}

class StoredPicturesTest : public ::testing::Test {
protected:
    void SetUp() override { SetMissingPictures({}); }
    void TearDown() override { UseLanguage(QString::fromLatin1(SourceLanguage)); }
};

TEST_F(StoredPicturesTest, EveryPictureHasThePixelsOfItsPng) {
    int compared = 0;
    for (const QString& language : AvailableLanguages()) {
        ASSERT_TRUE(UseLanguage(language));
        for (const QString& file : QDir(kFolder).entryList(QDir::Files)) {
            const QString name = file.section(u'.', 0, 0);
            const QString own = kFolder + u'/' + language + u'/' + file;
            const QImage png = Decoded(QFile::exists(own) ? own : kFolder + u'/' + file);
            SCOPED_TRACE((language + u' ' + name).toStdString());
            ASSERT_FALSE(png.isNull());
            const std::optional<QImage> raw = LoadRawPicture(name);
            const std::optional<QImage> shown = LoadPicture(name);
            ASSERT_TRUE(raw && shown);
            EXPECT_EQ(raw->format(), png.format());
            EXPECT_TRUE(*raw == png);
            EXPECT_EQ(shown->format(), QImage::Format_ARGB32);
            EXPECT_TRUE(*shown == CornerCleared(png));
            ++compared;
        }
    }
    // Both languages, each with every picture: an empty folder would pass the checks above.
    EXPECT_GT(compared, 60);
}

// Names before the first stored picture, after the last and between two are no pictures, in
// either language.
TEST_F(StoredPicturesTest, ANameThatIsNoPictureFindsNone) {
    for (const QString& language : AvailableLanguages()) {
        ASSERT_TRUE(UseLanguage(language));
        for (const char* name : {"AAA", "ZZZ", "WASTEBOX", "WASTEBOX77", "", "en/BALANCE7"}) {
            SCOPED_TRACE((language + u' ' + QLatin1StringView(name)).toStdString());
            EXPECT_FALSE(LoadPicture(name).has_value());
            EXPECT_FALSE(LoadRawPicture(name).has_value());
        }
    }
}

// A picture drawn into by an item is that item's own copy: the next item gets it as stored.
TEST_F(StoredPicturesTest, DrawingIntoAPictureLeavesTheStoredOneAlone) {
    for (const auto load : {&LoadRawPicture, &LoadPicture}) {
        std::optional<QImage> first = load("WASTEBOX7");
        ASSERT_TRUE(first);
        const QImage before = *first;
        first->fill(Qt::red);
        const std::optional<QImage> second = load("WASTEBOX7");
        ASSERT_TRUE(second);
        EXPECT_TRUE(*second == before);
        EXPECT_TRUE(*second != *first);
    }
}

}  // namespace
