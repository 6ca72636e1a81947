// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services.h"

#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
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
    // Messages quote file names, values read from files and the command line: never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageSink SetMessageSink(MessageSink sink) {
    MessageSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

namespace {
ButtonSink& CurrentButtonSink() {
    static ButtonSink sink;
    return sink;
}
}  // namespace

void ShowMessage(const QString& title, const QString& text, const QString& button,
                 const std::function<void()>& action) {
    if (CurrentSink()) {
        CurrentSink()(text);
        if (CurrentButtonSink() && CurrentButtonSink()(title, button)) action();
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    QPushButton* extra = box.addButton(button, QMessageBox::ActionRole);
    box.exec();
    if (box.clickedButton() == extra) action();
}

ButtonSink SetButtonSink(ButtonSink sink) {
    ButtonSink previous = std::move(CurrentButtonSink());
    CurrentButtonSink() = std::move(sink);
    return previous;
}

// --- Pictures ------------------------------------------------------------------------------
namespace {
QSet<QString>& MissingPictures() {
    static QSet<QString> missing;
    return missing;
}

// The stored picture of that name, ignoring case, in the bench's language; nullptr when there is
// none (or a test has made it missing). The bench's language has its own copy of a picture with
// words on it; every other picture, and every picture in Greek, is the common one.
const StoredPicture* FindPicture(const QString& name) {
    const QString key = name.toUpper();
    if (MissingPictures().contains(key)) return nullptr;
    const QString language = CurrentLanguage();
    if (language != QLatin1StringView(SourceLanguage)) {
        if (const StoredPicture* own = FindStoredPicture(language, key)) return own;
    }
    return FindStoredPicture(QStringView(), key);
}

// Pictures ready for use are shared: QImage is copy-on-write, so items that draw into their own
// copy detach and the cache stays pristine. Every beaker on the bench holds the same picture,
// which also lets the overlay of contents reuse its spans.
using PictureCache = QHash<const StoredPicture*, QImage>;
}  // namespace

std::optional<QImage> LoadRawPicture(const QString& name) {
    const StoredPicture* stored = FindPicture(name);
    if (!stored) return std::nullopt;
    static PictureCache cache;
    auto found = cache.constFind(stored);
    if (found != cache.constEnd()) return *found;
    const QImage image = stored->Image();
    // One format for every picture; the icons keep the transparency they are stored with.
    return *cache.insert(stored,
                         image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                       : QImage::Format_RGB32));
}

std::optional<QImage> LoadPicture(const QString& name) {
    const StoredPicture* stored = FindPicture(name);
    if (!stored) return std::nullopt;
    // Made transparent when the program was built.
    static PictureCache cache;
    auto found = cache.constFind(stored);
    if (found != cache.constEnd()) return *found;
    return *cache.insert(stored, stored->Shown());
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
