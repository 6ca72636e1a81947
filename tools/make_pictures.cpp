// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program and writes them as PNG files.
//
//   make_pictures <folder>                      write all pictures into <folder>, and into
//                                               <folder>/<language> the ones whose words differ
//   make_pictures --sheet <folder> <scale> <png> write a contact sheet of <folder>
//
// Run by hand; its output is committed under resources/pictures.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <cstdio>

#include "pictures/ContactSheet.h"
#include "pictures/Pictures.h"

namespace {

void LoadFonts() {
    // Labels use DejaVu; load it straight from the Debian package's files so the
    // result does not depend on the font configuration of the machine.
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf",
                             "DejaVuSansCondensed-Bold.ttf"})
        if (QFontDatabase::addApplicationFont(dir + file) < 0)
            std::fprintf(stderr, "warning: cannot load %s\n", file);
}

// Every picture with the words of one language.
std::vector<pics::Picture> AllPictures(const pics::LabelWords& words) {
    std::vector<pics::Picture> all = pics::VesselPictures();
    for (std::vector<pics::Picture> group :
         {pics::ContainerPictures(words), pics::InstrumentPictures(words),
          pics::HeatInstrumentPictures(), pics::GlyphPictures()})
        for (pics::Picture& picture : group) all.push_back(std::move(picture));
    return all;
}

// The picture with a palette when it has few enough colours to take one: the same pixels in a
// third of the data, which the program decodes in a fraction of the time, at every start.
QImage WithPalette(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> colours;
    QHash<QRgb, int> seen;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (seen.contains(line[x])) continue;
            if (colours.size() == 256) return image;
            seen.insert(line[x], int(colours.size()));
            colours.append(line[x]);
        }
    }
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colours);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) to[x] = uchar(seen.value(from[x]));
    }
    return indexed;
}

bool Write(const pics::Picture& picture, const QString& folder) {
    const QString path = QDir(folder).filePath(picture.name + QStringLiteral(".png"));
    if (WithPalette(picture.image).save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The program's own pictures into `folder`; for every other language, the pictures its words
// change into a folder named after it.
int WritePictures(const QString& folder) {
    const std::vector<pics::Picture> own = AllPictures(pics::LabelLanguages().front());
    std::size_t written = 0;
    for (const pics::LabelWords& words : pics::LabelLanguages()) {
        const bool isOwn = &words == &pics::LabelLanguages().front();
        const QString target = isOwn ? folder : QDir(folder).filePath(words.language);
        if (!QDir().mkpath(target)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(target));
            return 1;
        }
        const std::vector<pics::Picture> all = isOwn ? own : AllPictures(words);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!isOwn && all[i].image == own[i].image) continue;
            if (!Write(all[i], target)) return 1;
            ++written;
        }
    }
    std::printf("%zu pictures written to %s\n", written, qPrintable(folder));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    LoadFonts();
    const QStringList args = app.arguments();
    if (args.size() == 2) return WritePictures(args[1]);
    if (args.size() == 5 && args[1] == QStringLiteral("--sheet")) {
        const QImage sheet = pics::ContactSheet(args[2], args[3].toInt());
        if (!sheet.save(args[4], "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[4]));
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr,
                 "usage: make_pictures <folder>\n"
                 "       make_pictures --sheet <folder> <scale> <out.png>\n");
    return 2;
}
