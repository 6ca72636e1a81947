// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredPictures.h"

// The image borrows the stored bits, so they must outlive it.
QImage StoredPicture::Image() const {
    QImage image(reinterpret_cast<const uchar*>(bits), width, height, bytesPerLine, format);
    if (!colors.empty()) image.setColorTable(QList<QRgb>(colors.begin(), colors.end()));
    return image;
}

// Four bytes per pixel, rows unpadded: 10 pixels take 40 bytes.
QImage StoredPicture::Shown() const {
    return QImage(reinterpret_cast<const uchar*>(shownBits), width, height, width * 4,
                  QImage::Format_ARGB32);
}
