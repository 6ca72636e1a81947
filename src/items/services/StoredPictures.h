// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as the build decoded them from their PNG files (src/pictures/store_pictures.cpp):
// the pixels lie in the program ready for use, so showing a picture decodes nothing.
#pragma once

#include <QImage>
#include <span>

struct StoredPicture {
    const char* folder;  // empty for a common picture, else the language whose copy it is
    const char* name;    // the file's name without its suffix, in capitals
    int width;
    int height;
    int bytesPerLine;
    QImage::Format format;
    std::span<const QRgb> colors;  // the palette of an indexed picture
    const char* bits;
    // The pixels as the bench draws them (QImage::Format_ARGB32, rows of width * 4 bytes): the
    // colour of the bottom-left pixel made transparent, wherever it is.
    const char* shownBits;

    // The picture over the stored pixels, which it does not copy: drawing into it makes a copy.
    QImage Image() const;
    // The picture as the bench draws it, likewise over the stored pixels.
    QImage Shown() const;
};

// Every picture the program has, in the order of folder and name.
std::span<const StoredPicture> StoredPictures();
// The picture of that name (in capitals) in that folder (empty for the common pictures), or
// nullptr when there is none.
const StoredPicture* FindStoredPicture(QStringView folder, QStringView name);
