// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the program's PNG pictures once, at build time, and writes their pixels out as C++
// arrays that the program uses where they lie: the window's first frame then decodes nothing.
// Each picture is stored twice: as it is stored in its file, and as the bench draws it, with its
// background colour made transparent.
//
//   store_pictures OUTPUT.cpp ROOT PICTURE...
//
// Each PICTURE is a path under ROOT, `NAME.png` for a common picture or `LANGUAGE/NAME.png` for
// a language's own copy. Each picture is read exactly as the program used to read it at run
// time, so the stored pixels, palette and format are the ones it would have decoded.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// The bytes as a string literal, every byte that is not plainly printable written as a
// three-digit octal escape (a fixed width, so a digit after it is never taken as part of it).
void WriteBytes(QTextStream& out, const QByteArray& bytes) {
    constexpr int kLine = 96;
    QByteArray line;
    out << "    \"";
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ';
        if (plain) {
            line += byte;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            line += escape;
        }
        if (line.size() >= kLine) {
            out << line << "\"\n    \"";
            line.clear();
        }
    }
    out << line << "\"";
}

// The rows as stored, each padded to a multiple of four bytes with zeros (the decoder leaves
// whatever it likes in its own padding). Pixels of 32 bits are in this machine's byte order, which
// is the order of the program built on it.
QByteArray Rows(const QImage& image, int bytesPerLine) {
    const int used = (image.width() * image.depth() + 7) / 8;
    QByteArray rows(qsizetype(bytesPerLine) * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(rows.data() + qsizetype(y) * bytesPerLine, image.constScanLine(y), used);
    return rows;
}

void WriteColours(QTextStream& out, const QImage& image, int n) {
    out << "const QRgb colors" << n << "[] = {";
    for (int i = 0; i < image.colorCount(); ++i)
        out << (i % 6 == 0 ? "\n    " : " ") << "0x" << QString::number(image.color(i), 16) << "u,";
    out << "\n};\n";
}

// The picture as the bench draws it: every pixel of the colour of its bottom-left pixel, whatever
// its alpha, made fully transparent, in the one format every item draws with.
QImage Shown(const QImage& stored) {
    const QImage raw = stored.convertToFormat(stored.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                       : QImage::Format_RGB32);
    const QRgb transparent = raw.pixel(0, raw.height() - 1) | 0xFF000000u;
    QImage image = raw.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xFF000000u) == transparent) line[x] = 0;
        }
    }
    return image;
}

// The language folder of a picture's path, empty for a common picture.
QString FolderOf(const QString& picture) {
    return picture.contains(u'/') ? picture.section(u'/', 0, -2) : QString();
}

// The name the program asks for: the file's name without its suffix, in capitals.
QString NameOf(const QString& picture) {
    return QFileInfo(picture).completeBaseName().toUpper();
}

bool Store(QTextStream& out, const QString& root, const QString& picture, int n, QString& entries) {
    const QString path = root + u'/' + picture;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "store_pictures: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(reader.errorString()));
        return false;
    }
    const QString folder = FolderOf(picture);
    const QString name = NameOf(picture);
    const int bytesPerLine = ((image.width() * image.depth() + 31) / 32) * 4;
    const QString colors =
        image.colorCount() > 0 ? QStringLiteral("colors%1").arg(n) : QStringLiteral("{}");
    if (image.colorCount() > 0) WriteColours(out, image, n);
    out << "alignas(4) const char bits" << n << "[] =\n";
    WriteBytes(out, Rows(image, bytesPerLine));
    out << ";\n";
    const QImage shown = Shown(image);
    out << "alignas(4) const char shown" << n << "[] =\n";
    WriteBytes(out, Rows(shown, shown.width() * 4));
    out << ";\n\n";
    entries += QStringLiteral(
                   "    {\"%1\", \"%2\", %3, %4, %5, QImage::Format(%6), %7, bits%8, shown%8},\n")
                   .arg(folder, name)
                   .arg(image.width())
                   .arg(image.height())
                   .arg(bytesPerLine)
                   .arg(int(image.format()))
                   .arg(colors)
                   .arg(n);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: store_pictures OUTPUT.cpp ROOT PICTURE...\n", stderr);
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Made by store_pictures from the PNG pictures at build time.\n"
           "#include \"StoredPictures.h\"\n\n"
           "namespace {\n\n";
    // In the order of folder and name, in which the program looks a picture up.
    QStringList pictures;
    for (int i = 3; i < argc; ++i) pictures << QString::fromLocal8Bit(argv[i]);
    std::sort(pictures.begin(), pictures.end(), [](const QString& a, const QString& b) {
        return std::pair(FolderOf(a), NameOf(a)) < std::pair(FolderOf(b), NameOf(b));
    });
    QString entries;
    const QString root = QString::fromLocal8Bit(argv[2]);
    for (int i = 0; i < pictures.size(); ++i)
        if (!Store(out, root, pictures[i], i, entries)) return 1;
    out << "const StoredPicture pictures[] = {\n"
        << entries << "};\n\n}  // namespace\n\n"
        << "std::span<const StoredPicture> StoredPictures() {\n    return pictures;\n}\n";
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "store_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
