// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMessageBox>
#include <QResource>
#include <QSet>
#include <QTimer>

#include "Language.h"

// --- Messages -----------------------------------------------------------------------------
namespace {
MessageSink& CurrentSink() {
    static MessageSink sink;
    return sink;
}
}  // namespace

void ShowMessage(const QString& text) {
    if (CurrentSink()) {
        CurrentSink()(text);
        return;
    }
    // Titled with the program's name: an untitled box says nothing of where it comes from.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.exec();
}

MessageSink SetMessageSink(MessageSink sink) {
    MessageSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

// --- Pictures ------------------------------------------------------------------------------
namespace {
constexpr const char* kPictureFolder = ":/resources/pictures";

QSet<QString>& MissingPictures() {
    static QSet<QString> missing;
    return missing;
}

// Upper-case name -> resource path, built once per folder.
const QHash<QString, QString>& PictureIndex(const QString& folder) {
    static QHash<QString, QHash<QString, QString>> indexes;
    auto found = indexes.constFind(folder);
    if (found != indexes.constEnd()) return *found;
    QHash<QString, QString> map;
    // The names straight from the compiled-in folder: asking a file system for each file's
    // details would cost more than all the rest of the look-up.
    struct CompiledFolder : QResource {
        using QResource::children;
        using QResource::QResource;
    };
    for (const QString& file : CompiledFolder(folder).children()) {
        const qsizetype dot = file.indexOf(u'.');
        if (dot > 0) map.insert(file.left(dot).toUpper(), folder + u'/' + file);
    }
    return *indexes.insert(folder, map);
}

// Where the picture of that upper-case name is: the bench's language has its own copy of a
// picture with words on it; every other picture, and every picture in Greek, is the common one.
QString PicturePath(const QString& key) {
    const QString common = QString::fromLatin1(kPictureFolder);
    const QString language = CurrentLanguage();
    if (language != QLatin1StringView(SourceLanguage)) {
        const QString path = PictureIndex(common + u'/' + language).value(key);
        if (!path.isEmpty()) return path;
    }
    return PictureIndex(common).value(key);
}

// Decoded pictures are shared, by path: QImage is copy-on-write, so items that draw into their own
// copy detach and the cache stays pristine.
QHash<QString, QImage>& DecodedPictures() {
    static QHash<QString, QImage> cache;
    return cache;
}
}  // namespace

std::optional<QImage> LoadRawPicture(const QString& name) {
    const QString key = name.toUpper();
    if (MissingPictures().contains(key)) return std::nullopt;
    const QString path = PicturePath(key);
    if (path.isEmpty()) return std::nullopt;
    auto& cache = DecodedPictures();
    auto found = cache.constFind(path);
    if (found != cache.constEnd()) return *found;
    // Read by the format its name gives, with Qt's own reader: left to guess, the reader first
    // loads every image format plug-in installed to ask each whether it knows the format.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    // One format for every picture; the icons keep the transparency they are stored with.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB32);
    cache.insert(path, image);
    return image;
}

std::optional<QImage> LoadPicture(const QString& name) {
    std::optional<QImage> raw = LoadRawPicture(name);
    if (!raw) return std::nullopt;
    // Made transparent once per picture and shared, like the decoded ones: every beaker on the
    // bench holds the same picture data, which also lets the overlay of contents reuse its spans.
    static QHash<QString, QImage> transparentPictures;
    const QString key = PicturePath(name.toUpper());
    auto found = transparentPictures.constFind(key);
    if (found != transparentPictures.constEnd()) return *found;
    const QRgb transparent = raw->pixel(0, raw->height() - 1) | 0xFF000000u;
    QImage image = raw->convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((line[x] | 0xFF000000u) == transparent) line[x] = 0;
        }
    }
    transparentPictures.insert(key, image);
    return image;
}

void SetMissingPictures(const QStringList& names) {
    MissingPictures().clear();
    for (const QString& name : names) MissingPictures().insert(name.toUpper());
}

// --- Timers --------------------------------------------------------------------------------
namespace {
bool& TimersAvailable() {
    static bool available = true;
    return available;
}
}  // namespace

QTimer* CreateTimer(QObject* owner, int intervalMs, std::function<void()> tick) {
    if (!TimersAvailable()) return nullptr;
    auto* timer = new QTimer(owner);
    // The default coarse timer drifts by up to 5 % per tick, which makes every pour slow.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(tick));
    timer->start();
    if (!timer->isActive()) {
        delete timer;
        return nullptr;
    }
    return timer;
}

void SetTimersAvailable(bool available) {
    TimersAvailable() = available;
}
