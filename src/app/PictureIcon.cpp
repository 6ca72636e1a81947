// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <optional>

#include "Services.h"

namespace {

// The largest whole scale an icon carries; a denser screen gets this one, smoothed.
constexpr int kLargestScale = 4;

// The picture with each pixel a square of `scale` device pixels a side.
QPixmap PixmapAtScale(const QImage& image, int scale) {
    QPixmap pixmap =
        QPixmap::fromImage(scale == 1 ? image
                                      : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

// The whole scale that serves a device pixel ratio without stretching the picture.
int ScaleFor(qreal ratio) {
    return std::clamp(static_cast<int>(std::ceil(ratio - 1e-9)), 1, kLargestScale);
}

}  // namespace

QIcon IconOf(const char* picture) {
    const std::optional<QImage> image = LoadPicture(picture);
    if (!image) return QIcon();
    QIcon icon;
    for (int scale = 1; scale <= kLargestScale; ++scale)
        icon.addPixmap(PixmapAtScale(*image, scale));
    return icon;
}

namespace {

// Decodes its picture on the first question and makes it ready at a scale only when a screen of
// that scale asks: a plain screen never pays for the enlarged copies (each one the whole picture
// drawn again, four times over at the largest).
class LazyPictureEngine final : public QIconEngine {
public:
    explicit LazyPictureEngine(const char* picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        IconAt(ScaleFor(ratio)).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return IconAt(1).pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // `size` is in device pixels here.
        return IconAt(ScaleFor(scale)).pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    // Sizes are answered by the icon with every scale, as IconOf makes it.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return WholeIcon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return WholeIcon().availableSizes(mode, state);
    }
    bool isNull() override { return Picture().isNull(); }
    QString key() const override { return QStringLiteral("KemraPicture"); }
    QIconEngine* clone() const override { return new LazyPictureEngine(*this); }

private:
    const QImage& Picture() {
        if (!image_) image_ = LoadPicture(picture_).value_or(QImage());
        return *image_;
    }

    // The icon with the picture ready at `scale`, beside any scales made before.
    const QIcon& IconAt(int scale) {
        const unsigned bit = 1u << scale;
        if (!(scales_ & bit) && !Picture().isNull()) {
            icon_.addPixmap(PixmapAtScale(Picture(), scale));
            scales_ |= bit;
        }
        return icon_;
    }

    const QIcon& WholeIcon() {
        constexpr unsigned kEveryScale = (2u << kLargestScale) - 2u;
        if (scales_ != kEveryScale && !Picture().isNull()) {
            // Made again in the order IconOf makes it, smallest first.
            icon_ = QIcon();
            scales_ = 0;
            for (int scale = 1; scale <= kLargestScale; ++scale) IconAt(scale);
        }
        return icon_;
    }

    const char* picture_;
    std::optional<QImage> image_;
    QIcon icon_;
    unsigned scales_ = 0;  // bit n set: the picture is in icon_ at scale n
};

}  // namespace

QIcon LazyIconOf(const char* picture) {
    return QIcon(new LazyPictureEngine(picture));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const char* size : {"16", "32", "48", "64", "128", ""}) {
        if (auto picture = LoadRawPicture(QStringLiteral("KEMRA_ICON") + QLatin1StringView(size)))
            icon.addPixmap(QPixmap::fromImage(*picture));
    }
    return icon;
}
