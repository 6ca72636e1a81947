// SPDX-License-Identifier: GPL-3.0-or-later
// The tool strip's glyphs, the menu pictures and the application icon.
// Glyphs and menu pictures are pixel drawings on white (white is transparent);
// the icon is drawn smooth on a transparent background.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Pictures.h"
#include "Raster.h"
#include "Style.h"

namespace pics {
namespace {

const QColor kLiquid{0x8e, 0xc8, 0xea};
const QColor kLiquidDark{0x4f, 0x9a, 0xc8};
const QColor kAmber{0xf0, 0xc8, 0x78};
const QColor kBroom{0xf2, 0xc2, 0x2e};
const QColor kBroomDark{0xb8, 0x86, 0x0b};
const QColor kHandle{0xe6, 0xc0, 0x5c};
const QColor kHandleTop{0x8b, 0x1a, 0x1a};
const QColor kMenuYellow{0xff, 0xe0, 0x40};
const QColor kMenuCyan{0x3c, 0xc8, 0xd8};
const QColor kFolder{0xf2, 0xc2, 0x5a};
const QColor kFolderBack{0xd9, 0xa2, 0x3a};
const QColor kDisk{0x3f, 0x5f, 0x9a};
const QColor kPencil{0xe8, 0x6a, 0x2c};
const QColor kArrow{0x3a, 0x9a, 0x4a};

void Line(QImage& image, QPoint p, QPoint q, QColor colour) {
    PixelSet line(image.width(), image.height());
    line.AddLine(p, q);
    line.Add(q.x(), q.y());
    Paint(image, line, colour);
}

void Shape(QImage& image, const QPolygon& polygon, QColor fill, QColor outline) {
    PixelSet shape(image.width(), image.height());
    shape.AddPolygon(polygon);
    PaintShape(image, shape, fill, outline);
}

// ---- Tool strip --------------------------------------------------------------

QImage CleanGlyph() {
    QImage image = BlankPicture(34, 34);
    // Handle from the top right down to the head, its top end dark red.
    Shape(image, QPolygon({{29, 1}, {32, 4}, {18, 18}, {15, 15}}), kHandle, ink::kOutline);
    Shape(image, QPolygon({{29, 1}, {32, 4}, {28, 8}, {25, 5}}), kHandleTop, ink::kOutline);
    // Bristles fanning out to the lower left under a binding band.
    Shape(image, QPolygon({{12, 17}, {17, 22}, {12, 32}, {7, 33}, {1, 27}, {1, 22}}), kBroom,
          ink::kOutline);
    for (QPoint end : {QPoint(3, 24), QPoint(4, 28), QPoint(7, 31), QPoint(11, 31)})
        Line(image, {14, 19}, end, kBroomDark);
    Shape(image, QPolygon({{11, 16}, {14, 13}, {20, 19}, {17, 22}}), kBroomDark, ink::kOutline);
    return image;
}

// A small glass outlined, filled with liquid from row `level` down.
void Glassware(QImage& image, const QPolygon& outline, int level, QColor liquid) {
    PixelSet glass(image.width(), image.height());
    glass.AddPolygon(outline);
    const PixelSet border = glass.Border();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (glass.Has(x, y) && !border.Has(x, y))
                SetPixel(image, x, y, y >= level ? liquid : ink::kNearWhite);
    Paint(image, border, ink::kOutline);
}

QImage SubstancesGlyph() {
    QImage image = BlankPicture(32, 32);
    // Graduated cylinder at the back left.
    Glassware(image, QPolygon({{3, 3}, {8, 3}, {8, 28}, {3, 28}}), 14, kLiquid);
    for (int y = 7; y <= 25; y += 3) SetPixel(image, 7, y, ink::kScale);
    FillRect(image, 1, 28, 10, 30, ink::kGlassEdge);
    FillRow(image, 1, 10, 30, ink::kOutline);
    // Flask with a stopper and a bent tube.
    Glassware(
        image,
        QPolygon({{14, 9}, {18, 9}, {18, 15}, {25, 28}, {25, 30}, {7, 30}, {7, 28}, {14, 15}}), 22,
        kAmber);
    FillRect(image, 13, 6, 19, 8, ink::kBezel);
    Line(image, {16, 5}, {16, 1}, ink::kOutline);
    Line(image, {16, 1}, {27, 1}, ink::kOutline);
    Line(image, {27, 1}, {27, 10}, ink::kOutline);
    // Two beakers in front on the right.
    Glassware(image, QPolygon({{20, 19}, {30, 19}, {30, 30}, {20, 30}}), 24, kLiquid);
    for (int y = 22; y <= 28; y += 3) SetPixel(image, 28, y, ink::kScale);
    Glassware(image, QPolygon({{26, 24}, {31, 24}, {31, 30}, {26, 30}}), 27, kLiquidDark);
    return image;
}

// A blue disc with a white question mark: the help button at the foot of the strip.
QImage HelpGlyph() {
    QImage image = BlankPicture(32, 32);
    const auto within = [](int x, int y, double cx, double cy, double r) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= r * r;
    };
    PixelSet disc(32, 32), mark(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (within(x, y, 16, 16, 14.5)) disc.Add(x, y);
            // The hook: a ring around (16, 11.5), open in its lower-left quarter.
            const bool ring = within(x, y, 16, 11.5, 6.6) && !within(x, y, 16, 11.5, 3.4);
            if (ring && !(x + 0.5 < 16 && y + 0.5 > 11.5)) mark.Add(x, y);
        }
    }
    mark.AddRect(15, 17, 17, 20);  // the stem
    mark.AddRect(15, 23, 17, 25);  // the dot
    PaintShape(image, disc, ink::kWaterCap, ink::kOutline);
    Paint(image, mark, ink::kNearWhite);
    return image;
}

// A clipboard with a checklist: two lines ticked, the last still open.
QImage ExercisesGlyph() {
    QImage image = BlankPicture(32, 32);
    RoundBox(image, 4, 3, 27, 30, 1, kBroomDark, ink::kOutline);
    FillRect(image, 7, 6, 24, 28, ink::kNearWhite);
    RoundBox(image, 11, 1, 20, 5, 1, ink::kSteel, ink::kOutline);
    const QColor tick{0x1a, 0x8a, 0x2a};
    for (int row = 0; row < 3; ++row) {
        const int y = 10 + row * 6;
        RoundBox(image, 9, y, 13, y + 4, 0, ink::kNearWhite, ink::kOutline);
        FillRow(image, 16, 23, y + 2, ink::kLabelEdge);
        if (row == 2) continue;
        // A bold tick from inside the box out past its top right corner.
        for (int dx = 0; dx < 2; ++dx) {
            Line(image, {9 + dx, y + 2}, {11 + dx, y + 4}, tick);
            Line(image, {11 + dx, y + 4}, {15 + dx, y - 1}, tick);
        }
    }
    return image;
}

// A ruled notebook on a spiral, a rising line of points drawn across its page.
QImage NotebookGlyph() {
    QImage image = BlankPicture(32, 32);
    RoundBox(image, 5, 2, 28, 30, 1, ink::kNearWhite, ink::kOutline);
    for (int y = 8; y <= 26; y += 4) FillRow(image, 9, 26, y, kLiquid);
    // The spiral's rings down the left edge.
    for (int y = 5; y <= 27; y += 4) {
        FillRow(image, 3, 7, y, ink::kSteelDark);
        FillRow(image, 3, 7, y + 1, ink::kSteel);
    }
    const QPoint points[] = {{11, 24}, {15, 20}, {19, 17}, {24, 10}};
    for (int i = 1; i < 4; ++i) Line(image, points[i - 1], points[i], kPencil);
    for (QPoint p : points) FillRect(image, p.x() - 1, p.y() - 1, p.x() + 1, p.y() + 1, kPencil);
    return image;
}

// A small beaker of blue liquid, the bench's own mark on the file glyphs.
void LittleBeaker(QImage& image, int x, int y) {
    Glassware(image, QPolygon({{x, y}, {x + 7, y}, {x + 7, y + 8}, {x, y + 8}}), y + 4, kLiquid);
}

QImage OpenGlyph() {
    QImage image = BlankPicture(32, 32);
    // The folder's back with its tab, a beaker standing in it, the front flap tipped open.
    Shape(image, QPolygon({{2, 7}, {11, 7}, {13, 10}, {27, 10}, {27, 27}, {2, 27}}), kFolderBack,
          ink::kOutline);
    LittleBeaker(image, 12, 6);
    Shape(image, QPolygon({{7, 15}, {31, 15}, {26, 27}, {2, 27}}), kFolder, ink::kOutline);
    Line(image, {8, 17}, {28, 17}, Lighter(kFolder, 40));
    return image;
}

// A diskette: its body, the metal shutter above and the paper label below.
void Diskette(QImage& image, int x1, int y1, int x2, int y2) {
    Shape(image, QPolygon({{x1, y1}, {x2 - 3, y1}, {x2, y1 + 3}, {x2, y2}, {x1, y2}}), kDisk,
          ink::kOutline);
    const int w = x2 - x1;
    FillRect(image, x1 + w / 4, y1 + 1, x2 - w / 4 - 1, y1 + 8, ink::kSteel);
    FillRect(image, x2 - w / 4 - 5, y1 + 2, x2 - w / 4 - 3, y1 + 7, ink::kSteelDark);
    RoundBox(image, x1 + 3, y2 - 12, x2 - 3, y2 - 1, 0, ink::kNearWhite, ink::kLabelEdge);
}

QImage SaveGlyph() {
    QImage image = BlankPicture(32, 32);
    Diskette(image, 3, 3, 28, 28);
    LittleBeaker(image, 12, 17);
    return image;
}

QImage SaveAsGlyph() {
    QImage image = BlankPicture(32, 32);
    Diskette(image, 1, 1, 24, 24);
    LittleBeaker(image, 9, 14);
    // A pencil across the corner: a new name.
    Shape(image, QPolygon({{29, 13}, {31, 15}, {19, 27}, {17, 25}}), kPencil, ink::kOutline);
    Shape(image, QPolygon({{17, 25}, {19, 27}, {15, 29}}), kAmber, ink::kOutline);
    SetPixel(image, 15, 29, ink::kOutline);
    return image;
}

// A green arrow that bends back over the top to the left: a step taken back. Redo is its mirror.
QImage UndoGlyph() {
    QImage image = BlankPicture(32, 32);
    const double cx = 17, cy = 18;
    PixelSet arrow(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double r2 = dx * dx + dy * dy;
            // The upper half of a ring, and its right side a little way down.
            const bool ring = r2 <= 11.5 * 11.5 && r2 >= 6.5 * 6.5;
            if (ring && (dy <= 0 || (dx > 0 && dy < dx))) arrow.Add(x, y);
        }
    }
    arrow.AddPolygon(QPolygon({{0, 17}, {15, 17}, {8, 26}}));  // the head, pointing down
    PaintShape(image, arrow, kArrow, ink::kOutline);
    return image;
}

QImage RedoGlyph() {
    return UndoGlyph().mirrored(true, false);
}

// ---- Menu pictures -------------------------------------------------------------

QImage MenuBeaker() {
    QImage image = BlankPicture(16, 16);
    Glassware(image, QPolygon({{3, 3}, {12, 3}, {12, 14}, {3, 14}}), 9, kLiquid);
    SetPixel(image, 2, 2, ink::kOutline);
    for (int y = 5; y <= 11; y += 3) FillRow(image, 9, 11, y, ink::kScale);
    return image;
}

QImage MenuCylinder() {
    QImage image = BlankPicture(16, 16);
    Glassware(image, QPolygon({{6, 1}, {10, 1}, {10, 13}, {6, 13}}), 7, kLiquid);
    for (int y = 3; y <= 11; y += 2) SetPixel(image, 9, y, ink::kScale);
    FillRow(image, 3, 13, 14, ink::kOutline);
    return image;
}

QImage MenuBalance() {
    QImage image = BlankPicture(16, 16);
    FillRow(image, 3, 12, 3, ink::kOutline);
    FillRect(image, 7, 4, 8, 5, ink::kSteelDark);
    RoundBox(image, 1, 6, 14, 14, 1, kMenuCyan, ink::kOutline);
    FillRect(image, 3, 8, 12, 10, kMenuYellow);
    FillRow(image, 3, 12, 11, ink::kOutline);
    return image;
}

QImage MenuPycnometer() {
    QImage image = BlankPicture(16, 16);
    RoundBox(image, 4, 0, 11, 6, 1, kMenuCyan, ink::kOutline);
    FillRect(image, 6, 2, 9, 3, ink::kAqua);
    FillRect(image, 7, 7, 8, 13, ink::kSteelDark);
    FillRect(image, 7, 13, 8, 14, ink::kBezel);
    return image;
}

QImage MenuRod() {
    QImage image = BlankPicture(16, 16);
    Line(image, {3, 14}, {13, 1}, ink::kGlassEdge);
    Line(image, {4, 14}, {14, 1}, ink::kGlassThick);
    Line(image, {2, 13}, {12, 0}, Darker(ink::kGlassEdge, 30));
    Line(image, {5, 14}, {14, 2}, Darker(ink::kGlassEdge, 30));
    return image;
}

QImage MenuHotPlate() {
    QImage image = BlankPicture(16, 16);
    FillRect(image, 3, 2, 12, 3, ink::kBezel);
    FillRow(image, 4, 11, 2, ink::kSteelDark);
    RoundBox(image, 1, 5, 14, 13, 1, QColor(0xe6, 0xe3, 0xdc), ink::kOutline);
    RoundBox(image, 3, 7, 6, 10, 1, ink::kBezel, ink::kOutline);
    RoundBox(image, 9, 8, 11, 10, 0, QColor(0xff, 0x7a, 0x1a), ink::kOutline);
    FillRow(image, 2, 4, 14, ink::kOutline);
    FillRow(image, 11, 13, 14, ink::kOutline);
    return image;
}

QImage MenuThermometer() {
    QImage image = BlankPicture(16, 16);
    RoundBox(image, 4, 0, 11, 6, 1, QColor(0xf0, 0xa8, 0x2c), ink::kOutline);
    FillRect(image, 6, 2, 9, 3, ink::kAqua);
    FillRect(image, 7, 7, 8, 12, ink::kSteelDark);
    SetPixel(image, 7, 13, ink::kSteelDark);
    return image;
}

QImage MenuBottle(QColor cap) {
    QImage image = BlankPicture(16, 16);
    Shape(image, QPolygon({{6, 4}, {9, 4}, {9, 5}, {12, 8}, {12, 14}, {3, 14}, {3, 8}, {6, 5}}),
          ink::kNearWhite, ink::kOutline);
    RoundBox(image, 5, 1, 10, 4, 1, cap, Darker(cap, 40));
    FillRect(image, 4, 9, 11, 11, ink::kLabel);
    return image;
}

QImage MenuBox(QColor lid) {
    QImage image = BlankPicture(16, 16);
    RoundBox(image, 3, 6, 12, 14, 0, ink::kNearWhite, ink::kOutline);
    RoundBox(image, 2, 3, 13, 6, 1, lid, Darker(lid, 40));
    FillRect(image, 5, 9, 10, 11, ink::kLabel);
    return image;
}

// ---- Application icon ----------------------------------------------------------

// A beaker half full of blue liquid with a large Kappa on it, drawn on a 256
// grid and scaled to `size`.
QImage AppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 256.0, size / 256.0);
    const double stroke = size >= 128 ? 9 : 14;

    QPainterPath beaker;
    beaker.moveTo(40, 30);
    beaker.lineTo(58, 44);
    beaker.lineTo(58, 216);
    beaker.quadTo(58, 236, 78, 236);
    beaker.lineTo(198, 236);
    beaker.quadTo(218, 236, 218, 216);
    beaker.lineTo(218, 36);
    QPainterPath inside = beaker;
    inside.closeSubpath();

    // Glass, then the liquid clipped to it, then the outline.
    p.fillPath(inside, QColor(0xee, 0xf6, 0xfa));
    p.save();
    p.setClipPath(inside);
    QLinearGradient liquid(0, 110, 0, 236);
    liquid.setColorAt(0, QColor(0x6c, 0xbd, 0xe9));
    liquid.setColorAt(1, QColor(0x2a, 0x7f, 0xc0));
    p.fillRect(QRectF(0, 112, 256, 140), liquid);
    p.setPen(QPen(QColor(0x1d, 0x5e, 0x96), stroke * 0.6));
    p.drawLine(QPointF(58, 112), QPointF(218, 112));
    p.restore();

    p.setPen(QPen(ink::kOutline, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(beaker);
    if (size >= 128) {
        p.setPen(QPen(ink::kOutline, stroke * 0.6, Qt::SolidLine, Qt::RoundCap));
        for (int y = 70; y <= 190; y += 40) p.drawLine(QPointF(186, y), QPointF(210, y));
    }

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(132);
    p.setFont(font);
    p.setPen(ink::kNearWhite);  // opaque even where white is taken as transparent
    p.drawText(QRectF(58, 104, 160, 132), Qt::AlignCenter, QStringLiteral("Κ"));
    p.end();
    return image;
}

}  // namespace

std::vector<Picture> GlyphPictures() {
    std::vector<Picture> glyphs{{"CLEANSB", CleanGlyph()},
            {"SUBSTANCESSB", SubstancesGlyph()},
            {"HELPSB", HelpGlyph()},
            {"EXERCISESSB", ExercisesGlyph()},
            {"NOTEBOOKSB", NotebookGlyph()},
            {"OPENSB", OpenGlyph()},
            {"SAVESB", SaveGlyph()},
            {"SAVEASSB", SaveAsGlyph()},
            {"UNDOSB", UndoGlyph()},
            {"REDOSB", RedoGlyph()},
            {"CMGLASS250ML", MenuBeaker()},
            {"CMCYLINDER", MenuCylinder()},
            {"CMBALANCE", MenuBalance()},
            {"CMPYCNOMETER", MenuPycnometer()},
            {"CMROD", MenuRod()},
            {"CMHOTPLATE", MenuHotPlate()},
            {"CMTHERMOMETER", MenuThermometer()},
            {"CMWATER", MenuBottle(ink::kWaterCap)},
            {"CMALCOHOL", MenuBottle(ink::kEthanolCap)},
            {"CMSUGAR", MenuBox(ink::kSugarMenuLid)},
            {"CMSALT", MenuBox(ink::kSaltLid)},
            {"KEMRA_ICON", AppIcon(256)},
            {"KEMRA_ICON16", AppIcon(16)},
            {"KEMRA_ICON32", AppIcon(32)},
            {"KEMRA_ICON48", AppIcon(48)},
            {"KEMRA_ICON64", AppIcon(64)},
            {"KEMRA_ICON128", AppIcon(128)}};
    for (const FurtherBox& box : FurtherBoxes()) glyphs.push_back({"CM" + box.name, MenuBox(box.lid)});
    return glyphs;
}

}  // namespace pics
