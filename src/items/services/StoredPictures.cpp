// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredPictures.h"

#include <algorithm>

// Finds a picture by binary search in the built-in table and wraps its pixels as images without
// copying them. The search relies on the table being sorted by folder, then name, under this same
// comparison.
const StoredPicture* FindStoredPicture(QStringView folder, QStringView name) {
    const std::span<const StoredPicture> pictures = StoredPictures();
    // Compares a picture's folder and name with the ones looked for.
    const auto order = [&](const StoredPicture& picture) {
        const int byFolder = folder.compare(QLatin1StringView(picture.folder));
        // Negated to give the picture's place relative to the one sought: seeking "B", picture "A"
        // yields a negative value and is passed over.
        return byFolder != 0 ? -byFolder : -name.compare(QLatin1StringView(picture.name));
    };
    const auto found = std::partition_point(pictures.begin(), pictures.end(),
                                            [&](const StoredPicture& p) { return order(p) < 0; });
    return found != pictures.end() && order(*found) == 0 ? &*found : nullptr;
}

QImage StoredPicture::Image() const {
    // The const pointer makes the pixels read-only to QImage, so a write detaches first.
    QImage image(reinterpret_cast<const uchar*>(bits), width, height, bytesPerLine, format);
    if (!colors.empty()) image.setColorTable(QList<QRgb>(colors.begin(), colors.end()));
    return image;
}

QImage StoredPicture::Shown() const {
    return QImage(reinterpret_cast<const uchar*>(shownBits), width, height, width * 4,
                  QImage::Format_ARGB32);
}
