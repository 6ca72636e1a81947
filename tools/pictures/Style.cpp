// SPDX-License-Identifier: GPL-3.0-or-later
#include "Style.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <array>

#include "Raster.h"

namespace pics {

// Scales each channel and rounds down: 200 darkened by 25 becomes 150. percent must stay within 0
// to 100, or the channels leave their range.
QColor Darker(QColor colour, int percent) {
    const int keep = 100 - percent;
    return QColor(colour.red() * keep / 100, colour.green() * keep / 100,
                  colour.blue() * keep / 100);
}

QColor Lighter(QColor colour, int percent) {
    // Moves a channel that share of the way to 255: 200 lightened by 40 gains 55 * 40 / 100 = 22
    // and becomes 222.
    auto up = [percent](int c) { return c + (255 - c) * percent / 100; };
    QColor lighter(up(colour.red()), up(colour.green()), up(colour.blue()));
    // Opaque parts must never turn into the transparent white.
    return lighter.rgb() == qRgb(255, 255, 255) ? ink::kNearWhite : lighter;
}

namespace {

// Every string in rows must have width characters, because DrawTinyText reads that many columns
// from each.
struct TinyGlyph {
    char ch;
    int width;
    std::array<const char*, 5> rows;
};

// Five rows of up to three columns each; '#' is ink.
constexpr TinyGlyph kTinyGlyphs[] = {
    {'0', 3, {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', 2, {".#", "##", ".#", ".#", ".#"}},
    {'2', 3, {"###", "..#", "###", "#..", "###"}},
    {'3', 3, {"###", "..#", ".##", "..#", "###"}},
    {'4', 3, {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', 3, {"###", "#..", "###", "..#", "###"}},
    {'6', 3, {"###", "#..", "###", "#.#", "###"}},
    {'7', 3, {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', 3, {"###", "#.#", "###", "#.#", "###"}},
    {'9', 3, {"###", "#.#", "###", "..#", "###"}},
    {'.', 1, {".", ".", ".", ".", "#"}},
    {'l', 1, {"#", "#", "#", "#", "#"}},
    {'m', 5, {".....", ".....", "####.", "#.#.#", "#.#.#"}},
    {'%', 3, {"#.#", "..#", ".#.", "#..", "#.#"}},
};

const TinyGlyph* FindGlyph(QChar ch) {
    // toLatin1 gives 0 for characters outside Latin-1, which no glyph uses, so they end in the
    // null result.
    for (const TinyGlyph& glyph : kTinyGlyphs)
        if (glyph.ch == ch.toLatin1()) return &glyph;
    return nullptr;
}

// Picks the condensed family when the text is wider than room pixels. The size is not reduced and
// the condensed text is not measured again, so a very long text can still be too wide.
QFont LabelFont(const QString& text, int pixelSize, bool bold, int room) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Size and weight must be set before this, as they change the measured width.
    if (QFontMetrics(font).horizontalAdvance(text) > room)
        font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    return font;
}

}  // namespace

// Must advance exactly as DrawTinyText does. "100ml" takes 3 + 4 + 4 + 6 + 2 = 19, less the gap
// after the last glyph, so 18. Empty text gives 0.
int TinyTextWidth(const QString& text) {
    int width = 0;
    for (QChar ch : text) {
        const TinyGlyph* glyph = FindGlyph(ch);
        width += (glyph ? glyph->width : 3) + 1;
    }
    return width > 0 ? width - 1 : 0;
}

// x and y are the top left of the first glyph. Only ink pixels are written, so the background
// shows between them.
void DrawTinyText(QImage& image, int x, int y, const QString& text, QColor colour) {
    for (QChar ch : text) {
        const TinyGlyph* glyph = FindGlyph(ch);
        if (!glyph) {
            // An unknown character leaves a gap of 3 pixels plus the usual 1, the same as
            // TinyTextWidth counts.
            x += 4;
            continue;
        }
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < glyph->width; ++col)
                if (glyph->rows[static_cast<size_t>(row)][col] == '#')
                    SetPixel(image, x + col, y + row, colour);
        x += glyph->width + 1;
    }
}

void DrawLabelText(QImage& image, int x1, int y1, int x2, int y2, const QString& text,
                   int pixelSize, bool bold, QColor colour) {
    // Antialiased edges blend with what is already in the image, so the background has to be
    // painted first.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(LabelFont(text, pixelSize, bold, x2 - x1 + 1));
    painter.setPen(colour);
    // The corners are inclusive, hence the + 1 in width and height.
    painter.drawText(QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1), Qt::AlignCenter, text);
}

void DrawLabelTextUpward(QImage& image, int x1, int y1, int x2, int y2, const QString& text,
                         int pixelSize, bool bold, QColor colour, QColor background) {
    // Lay the text out across a turned box, then turn it to run upward.
    const int across = y2 - y1 + 1, high = x2 - x1 + 1;
    QImage flat(across, high, QImage::Format_RGB32);
    flat.fill(background);
    DrawLabelText(flat, 0, 0, across - 1, high - 1, text, pixelSize, bold, colour);
    const QImage upward = TurnLeft(flat);
    // Copies the whole rectangle, background included, over what was there. There is no bounds
    // check, so the box must lie inside the image.
    for (int y = 0; y < upward.height(); ++y)
        for (int x = 0; x < upward.width(); ++x) image.setPixel(x1 + x, y1 + y, upward.pixel(x, y));
}

void RoundBox(QImage& image, int x1, int y1, int x2, int y2, int radius, QColor fill,
              QColor outline) {
    // Corner cut per row for radii 0..3: a quarter circle drawn by hand.
    static constexpr int kCut[4][3] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 1}};
    // Keeps the index within kCut; a larger radius is drawn as 3.
    const int r = std::clamp(radius, 0, 3);
    for (int y = y1; y <= y2; ++y) {
        const int fromEdge = std::min(y - y1, y2 - y);
        // Radius 2 cuts 2 pixels in the outermost row, 1 in the next and none in the third, at top
        // and bottom alike. The pixels cut off keep their old colour.
        const int cut = fromEdge < 3 ? kCut[r][fromEdge] : 0;
        const int left = x1 + cut, right = x2 - cut;
        const bool edgeRow = fromEdge == 0;
        for (int x = left; x <= right; ++x) {
            bool border = edgeRow || x == left || x == right;
            if (!border && fromEdge < 3) {
                // Keep the outline closed along a step of the cut.
                const int nextCut = fromEdge > 0 ? kCut[r][fromEdge - 1] : cut;
                // With radius 3 the second row starts at x1 + 1 while the first starts at x1 + 3,
                // so x1 + 2 is also outlined to join them.
                border = x < x1 + nextCut || x > x2 - nextCut;
            }
            SetPixel(image, x, y, border ? outline : fill);
        }
    }
}

void SwitchKey(QImage& image, QRect s, bool on) {
    RoundBox(image, s.left(), s.top(), s.right(), s.bottom(), 2, ink::kSteelLight, ink::kOutline);
    // Starts 2 pixels in, since the rounded corner's outline takes the first ones of this row; the
    // row above needs only 1.
    FillRow(image, s.left() + 2, s.right() - 2, s.bottom() - 1, ink::kSteelDark);
    FillRect(image, s.left() + 1, s.bottom() - 2, s.right() - 1, s.bottom() - 2, ink::kSteel);
    // For a key at (85, 62), 36 by 17, the lamp covers x 89 to 94 and y 67 to 72, and the text box
    // starts at x 96. The offsets are fixed, so a much smaller key would not hold them.
    RoundBox(image, s.left() + 4, s.top() + 5, s.left() + 9, s.top() + 10, 1,
             on ? ink::kLedOn : ink::kLedOff, ink::kOutline);
    DrawLabelText(image, s.left() + 11, s.top() + 1, s.right() - 2, s.bottom() - 3,
                  QStringLiteral("I/O"), 10, true, ink::kLabelText);
}

}  // namespace pics
