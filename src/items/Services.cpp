// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services.h"

#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include "Language.h"
#include "StoredPictures.h"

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
QSet<QString>& MissingPictures() {
    static QSet<QString> missing;
    return missing;
}

// Where a picture is kept: its upper-case name, after its language's folder for a language's own
// copy ("en/BALANCE7").
QString PictureKey(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + u'/' + name;
}

const QHash<QString, const StoredPicture*>& PictureIndex() {
    static const QHash<QString, const StoredPicture*> index = [] {
        QHash<QString, const StoredPicture*> map;
        for (const StoredPicture& picture : StoredPictures())
            map.insert(PictureKey(QString::fromLatin1(picture.folder),
                                  QString::fromLatin1(picture.name).toUpper()),
                       &picture);
        return map;
    }();
    return index;
}

// Where the picture of that upper-case name is: the bench's language has its own copy of a
// picture with words on it; every other picture, and every picture in Greek, is the common one.
QString PicturePath(const QString& key) {
    const QString language = CurrentLanguage();
    if (language != QLatin1StringView(SourceLanguage)) {
        const QString own = PictureKey(language, key);
        if (PictureIndex().contains(own)) return own;
    }
    return PictureIndex().contains(key) ? key : QString();
}

// Raw pictures ready for use are shared, by path: QImage is copy-on-write, so items that draw into
// their own copy detach and the cache stays pristine.
QHash<QString, QImage>& DecodedPictures() {
    static QHash<QString, QImage> cache;
    return cache;
}

// The stored picture of that name in the bench's language and its path; nullptr when there is
// none (or a test has made it missing).
const StoredPicture* FindPicture(const QString& name, QString& path) {
    const QString key = name.toUpper();
    if (MissingPictures().contains(key)) return nullptr;
    path = PicturePath(key);
    return path.isEmpty() ? nullptr : PictureIndex().value(path);
}

}  // namespace

std::optional<QImage> LoadRawPicture(const QString& name) {
    QString path;
    const StoredPicture* stored = FindPicture(name, path);
    if (!stored) return std::nullopt;
    auto& cache = DecodedPictures();
    auto found = cache.constFind(path);
    if (found != cache.constEnd()) return *found;
    const QImage image = stored->Image();
    // One format for every picture; the icons keep the transparency they are stored with.
    const QImage used = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                      : QImage::Format_RGB32);
    cache.insert(path, used);
    return used;
}

std::optional<QImage> LoadPicture(const QString& name) {
    QString path;
    const StoredPicture* stored = FindPicture(name, path);
    if (!stored) return std::nullopt;
    // Made transparent when the program was built, and shared like the raw pictures: every
    // beaker on the bench holds the same picture, which also lets the overlay of contents reuse
    // its spans.
    static QHash<QString, QImage> shownPictures;
    auto found = shownPictures.constFind(path);
    if (found != shownPictures.constEnd()) return *found;
    return *shownPictures.insert(path, stored->Shown());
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
