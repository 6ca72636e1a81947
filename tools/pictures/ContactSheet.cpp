// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "Preview.h"

namespace pics {
namespace {

// Builds one image from a folder's PNG files in two passes. The first loads the pictures in name
// order and works out where each tile goes, which fixes the height of the sheet; the second paints
// the picture, its keyed copy, a filled copy where there is one, and the caption at those places.
// Scaling comes last, so the layout is in unscaled pixels.
constexpr int kSheetWidth = 960;
constexpr int kGap = 10;
constexpr int kCaption = 14;
const QColor kBackdrop{0xe4, 0xe7, 0xea};
const QColor kKey{0xff, 0xc8, 0xdc};

// The colour of the bottom-left pixel counts as transparent, so pixels of that colour inside the
// drawing turn pink too.
QImage Keyed(const QImage& picture) {
    QImage keyed = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y)
        for (int x = 0; x < keyed.width(); ++x)
            if (keyed.pixel(x, y) == transparent) keyed.setPixel(x, y, kKey.rgb());
    return keyed;
}

}  // namespace

QImage ContactSheet(const QString& folder, int scale) {
    const QDir dir(folder);
    struct Tile {
        QString name;
        QImage picture;
    };
    std::vector<Tile> tiles;
    for (const QString& file : dir.entryList({"*.png"}, QDir::Files, QDir::Name))
        tiles.push_back({file.chopped(4), QImage(dir.filePath(file))});

    // Lay the tiles out in rows, each tile the picture beside its keyed copy.
    struct Placed {
        // Points into tiles, which must not grow once placing starts.
        const Tile* tile;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const Tile& tile : tiles) {
        const int copies = WithContents(tile.name, tile.picture).isNull() ? 2 : 3;
        // A picture 40 wide in two copies needs 2 * 50 - 10 = 90, raised to 110 to give the
        // caption room.
        const int w = std::max(copies * (tile.picture.width() + kGap) - kGap, 110);
        const int h = tile.picture.height() + kCaption;
        // The second test keeps a tile too wide for the sheet from wrapping when it already starts
        // a row.
        if (x + w > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placed.push_back({&tile, QPoint(x, y)});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // With no pictures the sheet is still 10 + 0 + 10 = 20 pixels high.
    QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(kBackdrop);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    painter.setFont(font);
    for (const Placed& p : placed) {
        const QImage& picture = p.tile->picture;
        painter.fillRect(QRect(p.at, picture.size()), Qt::white);
        painter.drawImage(p.at, picture);
        painter.drawImage(p.at + QPoint(picture.width() + kGap, 0), Keyed(picture));
        const QImage filled = WithContents(p.tile->name, picture);
        if (!filled.isNull())
            painter.drawImage(p.at + QPoint(2 * (picture.width() + kGap), 0), filled);
        painter.setPen(Qt::black);
        painter.drawText(p.at + QPoint(0, picture.height() + 10), QStringLiteral("%1 %2x%3")
                                                                      .arg(p.tile->name)
                                                                      .arg(picture.width())
                                                                      .arg(picture.height()));
    }
    painter.end();
    return sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace pics
