// Draws every picture of the program and writes them as PNG files.
//
//   make_pictures <folder>                      write all pictures into <folder>
//   make_pictures --sheet <folder> <scale> <png> write a contact sheet of <folder>
//
// Run by hand; its output is committed under resources/pictures.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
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

int WritePictures(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    std::vector<pics::Picture> all;
    for (auto group : {pics::VesselPictures, pics::ContainerPictures, pics::InstrumentPictures,
                       pics::GlyphPictures})
        for (pics::Picture& picture : group()) all.push_back(std::move(picture));
    for (const pics::Picture& picture : all) {
        const QString path = QDir(folder).filePath(picture.name + QStringLiteral(".png"));
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("%zu pictures written to %s\n", all.size(), qPrintable(folder));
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
