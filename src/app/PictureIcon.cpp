// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <optional>

#include "Services.h"

QIcon IconOf(const char* picture) {
    const std::optional<QImage> image = LoadPicture(picture);
    if (!image) return QIcon();
    QIcon icon;
    for (int scale = 1; scale <= 4; ++scale) {
        QPixmap pixmap = QPixmap::fromImage(
            image->scaled(image->size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

namespace {

// Hands every question to the icon made by IconOf, which it makes on the first question.
class LazyPictureEngine final : public QIconEngine {
public:
    explicit LazyPictureEngine(const char* picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // `size` is in device pixels here.
        return Icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("KemraPicture"); }
    QIconEngine* clone() const override { return new LazyPictureEngine(*this); }

private:
    const QIcon& Icon() {
        if (!icon_) icon_ = IconOf(picture_);
        return *icon_;
    }

    const char* picture_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon LazyIconOf(const char* picture) {
    return QIcon(new LazyPictureEngine(picture));
}
