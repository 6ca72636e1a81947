// SPDX-License-Identifier: GPL-3.0-or-later
// The water and ethanol bottles and the salt and sugar boxes, upright and
// lying on their side while they pour. White plastic: the clear parts are the
// pixels the containers paint their contents into, framed by a grey edge.
#include <algorithm>

#include "Pictures.h"
#include "Raster.h"
#include "Style.h"

namespace pics {
namespace {

// Plastic around an interior: an edge layer touching it, then the outline.
void PaintPlasticWalls(QImage& image, const PixelSet& inside, const PixelSet& open) {
    // Pixels in the open set get no plastic, which keeps a mouth or a lid's place free; an empty
    // set gives walls all round.
    const PixelSet edge = inside.Ring(&open);
    // The outline is taken round interior and edge together, because a ring round the interior
    // alone would give the edge layer again.
    PixelSet solid = inside;
    solid.AddSet(edge);
    Paint(image, edge, ink::kPlasticEdge);
    Paint(image, solid.Ring(&open), ink::kOutline);
}

// A grey label with a band in the cap's colour along one side.
enum class Band { kTop, kLeft };

// The band is three pixels deep and starts one pixel in from the label's edge. It takes up part of
// the box, so callers choose their text offsets with it in mind.
void PaintLabel(QImage& image, QRect box, Band band, QColor bandColour) {
    RoundBox(image, box.left(), box.top(), box.right(), box.bottom(), 1, ink::kLabel,
             ink::kLabelEdge);
    if (band == Band::kTop)
        FillRect(image, box.left() + 1, box.top() + 1, box.right() - 1, box.top() + 3, bandColour);
    else
        FillRect(image, box.left() + 1, box.top() + 1, box.left() + 3, box.bottom() - 1,
                 bandColour);
}

// A reagent's picture names, the name on its label and the colour of its cap or lid.
struct Reagent {
    // Only the stem: ContainerPictures appends _UP7 and _DOWN7 to it.
    QString file;
    QString name;
    // The base tone, from which the ribs, rims and highlights are derived with Darker and Lighter.
    QColor colour;
};

// ---- Bottles ---------------------------------------------------------------

constexpr int kBottleWidth = 85, kBottleHeight = 142;
// Contents rows count upward from the bottom: row k is picture row 139 - k, so 50 rows run from
// 138 up to 89.
constexpr int kBottleRows = 50;
constexpr int kBottleAxis = 42;
// Axis 42 with a half width of 39 gives columns 3 to 81, the same limits that BottleUp writes out
// for the contents rows. Change them together.
constexpr int kBottleBodyHalf = 39, kBottleNeckHalf = 11;
constexpr int kBottleNeckTop = 12, kBottleShoulderTop = 20;  // shoulder: 45 degrees
constexpr QRect kBottleCap{27, 2, 31, 13};
// The last label row is 54 + 31 - 1 = 84, above the highest contents row at 89. More contents rows
// would run in behind the label.
constexpr QRect kBottleLabel{8, 54, 69, 31};

QImage BottleUp(const Reagent& liquid) {
    QImage image = BlankPicture(kBottleWidth, kBottleHeight);
    PixelSet inside(kBottleWidth, kBottleHeight);
    // The bottom corners are rounded by widening one pixel a side per row: k = 1 gives 6 to 78, k
    // = 2 gives 5 to 79, and from k = 4 on the full 3 to 81.
    for (int k = 1; k <= kBottleRows; ++k)
        inside.AddRow(std::max(3, 7 - k), std::min(81, 77 + k), 139 - k);
    // Stops at row 88, just above the top contents row, so the two loops join without a gap.
    for (int y = kBottleNeckTop; y < 139 - kBottleRows; ++y) {
        // Row 20 still has the neck's half width of 11, row 30 has 21, and from row 48 on the
        // clamp holds it at the body's 39.
        const int half = std::clamp(kBottleNeckHalf + (y - kBottleShoulderTop), kBottleNeckHalf,
                                    kBottleBodyHalf);
        inside.AddRow(kBottleAxis - half, kBottleAxis + half, y);
    }
    PaintPlasticWalls(image, inside, PixelSet(kBottleWidth, kBottleHeight));

    // Screw cap with ribs, and the ring it leaves on the neck.
    const QRect cap = kBottleCap;
    // Painted after the walls, since the cap covers rows 2 to 14 and so hides the closed top of
    // the neck, whose interior begins at row 12.
    RoundBox(image, cap.left(), cap.top(), cap.right(), cap.bottom(), 2, liquid.colour,
             Darker(liquid.colour, 45));
    for (int x = cap.left() + 3; x < cap.right() - 1; x += 3)
        FillRect(image, x, cap.top() + 2, x, cap.bottom() - 1, Darker(liquid.colour, 20));
    FillRect(image, cap.left() + 2, cap.top() + 2, cap.left() + 2, cap.bottom() - 2,
             Lighter(liquid.colour, 45));
    FillRow(image, cap.left() + 2, cap.right() - 2, cap.top() + 1, Lighter(liquid.colour, 30));
    FillRect(image, cap.left() + 1, cap.bottom() + 1, cap.right() - 1, cap.bottom() + 2,
             Darker(liquid.colour, 25));

    PaintLabel(image, kBottleLabel, Band::kTop, liquid.colour);
    // The name ends nine rows above the label's bottom to leave room for the size line, which
    // starts seven rows above it.
    DrawLabelText(image, kBottleLabel.left() + 2, kBottleLabel.top() + 5, kBottleLabel.right() - 2,
                  kBottleLabel.bottom() - 9, liquid.name, 13, true, ink::kLabelText);
    const QString size = QStringLiteral("250 ml");
    DrawTinyText(image, kBottleAxis - TinyTextWidth(size) / 2, kBottleLabel.bottom() - 7, size,
                 ink::kLabelText);
    return image;
}

constexpr int kTiltedBottleWidth = 154, kTiltedBottleHeight = 100;
constexpr int kTiltedBottleTop = 15, kTiltedBottleBottom = 81;  // body, clear rows
constexpr int kTiltedNeckTop = 38, kTiltedNeckBottom = 58;
constexpr int kTiltedBottleMouthX = 17;
constexpr QPoint kTiltedBottlePivot{19, 57};
// Rows 18 to 31, just above row 32, the highest that a contents line reaches at the right wall.
constexpr QRect kTiltedBottleLabel{64, 18, 79, 14};

QImage BottleDown(const Reagent& liquid) {
    QImage image = BlankPicture(kTiltedBottleWidth, kTiltedBottleHeight);
    PixelSet inside(kTiltedBottleWidth, kTiltedBottleHeight);
    // The outline mirrors about row 48: rows 15 and 81 both start at column 56, rows 37 and 59 at
    // 34, and the neck between them at 17.
    for (int y = kTiltedBottleTop; y <= kTiltedBottleBottom; ++y) {
        // Shoulders at 45 degrees down to the neck; rounded corners at the bottom.
        const int left = y < kTiltedNeckTop      ? kTiltedNeckTop + kTiltedBottleMouthX + 16 - y
                         : y > kTiltedNeckBottom ? y - (kTiltedNeckBottom - 33)
                                                 : kTiltedBottleMouthX;
        const int fromEdge = std::min(kTiltedBottleBottom - y, y - kTiltedBottleTop);
        const int right = fromEdge == 0 ? 147 : fromEdge <= 2 ? 148 : 149;
        inside.AddRow(left, right, y);
    }
    // The contents rows of the lying bottle. Up to k = 24 they are level; from k = 25, at the
    // height of the mouth, they fan out from the pivot to heights 57 up to 32 at the right. Adding
    // them to the interior keeps their pixels free of plastic.
    for (int k = 1; k <= kBottleRows; ++k) {
        if (k <= 24)
            inside.AddRow(57 - k, k == 1 ? 147 : k <= 3 ? 148 : 149, 82 - k);
        else
            inside.AddLine(kTiltedBottlePivot, QPoint(150, 82 - k));
    }
    PixelSet open(kTiltedBottleWidth, kTiltedBottleHeight);
    // Covers just the neck's clear rows left of the mouth, so the walls above and below the neck
    // remain.
    open.AddRect(0, kTiltedNeckTop, kTiltedBottleMouthX - 1, kTiltedNeckBottom);
    PaintPlasticWalls(image, inside, open);

    // The open mouth's lip, and the cap's ring on the neck.
    FillRect(image, kTiltedBottleMouthX - 2, kTiltedNeckTop - 2, kTiltedBottleMouthX - 1,
             kTiltedNeckTop - 1, ink::kOutline);
    FillRect(image, kTiltedBottleMouthX - 2, kTiltedNeckBottom + 1, kTiltedBottleMouthX - 1,
             kTiltedNeckBottom + 2, ink::kOutline);
    // Two rows just outside the neck's two wall layers, in the same shade as the upright bottle's
    // ring.
    FillRect(image, kTiltedBottleMouthX + 4, kTiltedNeckTop - 4, kTiltedBottleMouthX + 6,
             kTiltedNeckTop - 3, Darker(liquid.colour, 25));
    FillRect(image, kTiltedBottleMouthX + 4, kTiltedNeckBottom + 3, kTiltedBottleMouthX + 6,
             kTiltedNeckBottom + 4, Darker(liquid.colour, 25));

    PaintLabel(image, kTiltedBottleLabel, Band::kLeft, liquid.colour);
    DrawLabelText(image, kTiltedBottleLabel.left() + 5, kTiltedBottleLabel.top() + 1,
                  kTiltedBottleLabel.right() - 1, kTiltedBottleLabel.bottom() - 1, liquid.name, 11,
                  true, ink::kLabelText);
    return image;
}

// ---- Boxes -----------------------------------------------------------------

constexpr int kBoxWidth = 77, kBoxHeight = 58;
constexpr int kBoxRows = 20;
constexpr int kBoxInnerLeft = 4, kBoxInnerRight = 72, kBoxInnerTop = 14;
// Ends at row 32, clear of the highest contents row, 55 - 20 = 35.
constexpr QRect kBoxLabel{10, 17, 57, 16};
constexpr int kLidTop = 4, kLidRimTop = 9, kLidBottom = 13;

QImage BoxUp(const Reagent& solid) {
    QImage image = BlankPicture(kBoxWidth, kBoxHeight);
    PixelSet inside(kBoxWidth, kBoxHeight);
    for (int k = 1; k <= kBoxRows; ++k) {
        const int x1 = k == 1 ? 7 : k == 2 ? 5 : 4, x2 = k == 1 ? 69 : k == 2 ? 71 : 72;
        inside.AddRow(x1, x2, 55 - k);
    }
    inside.AddRect(kBoxInnerLeft, kBoxInnerTop, kBoxInnerRight, 55 - kBoxRows);
    PixelSet open(kBoxWidth, kBoxHeight);
    // Leaves everything above the interior without walls; the lid is painted there and ends at row
    // 13, directly on the interior's first row.
    open.AddRect(0, 0, kBoxWidth - 1, kBoxInnerTop - 1);
    PaintPlasticWalls(image, inside, open);

    // Lid: a domed top over a wider rim.
    RoundBox(image, kBoxInnerLeft, kLidTop, kBoxInnerRight, kLidRimTop + 1, 2, solid.colour,
             Darker(solid.colour, 45));
    FillRow(image, kBoxInnerLeft + 3, kBoxInnerRight - 3, kLidTop + 1, Lighter(solid.colour, 40));
    // Must follow the dome, which reaches one row into the rim so that its lower edge is hidden.
    RoundBox(image, kBoxInnerLeft - 3, kLidRimTop, kBoxInnerRight + 3, kLidBottom, 1,
             Darker(solid.colour, 12), Darker(solid.colour, 45));
    FillRow(image, kBoxInnerLeft - 1, kBoxInnerRight + 1, kLidRimTop + 1,
            Lighter(solid.colour, 25));

    PaintLabel(image, kBoxLabel, Band::kTop, solid.colour);
    DrawLabelText(image, kBoxLabel.left() + 2, kBoxLabel.top() + 3, kBoxLabel.right() - 2,
                  kBoxLabel.bottom() - 1, solid.name, 11, true, ink::kLabelText);
    return image;
}

constexpr int kTiltedBoxWidth = 70, kTiltedBoxHeight = 90;
constexpr QPoint kTiltedBoxPivot{15, 72};
constexpr int kTiltedBoxTop = 4, kTiltedBoxBottom = 72, kTiltedBoxMouthX = 15;
// Twice the upright box's 20, so a row number does not mean the same level in both pictures.
constexpr int kTiltedBoxRows = 40;
constexpr int kTiltedLidEnd = 64;  // the lid stops here; below it the box stands open
// Ends at column 32 and row 56. The steepest contents line is still near row 59 there, so it
// passes below the label.
constexpr QRect kTiltedBoxLabel{17, 12, 16, 45};

QImage BoxDown(const Reagent& solid) {
    QImage image = BlankPicture(kTiltedBoxWidth, kTiltedBoxHeight);
    PixelSet inside(kTiltedBoxWidth, kTiltedBoxHeight);
    for (int y = kTiltedBoxTop; y <= kTiltedBoxBottom; ++y) {
        const int fromEdge = std::min(kTiltedBoxBottom - y, y - kTiltedBoxTop);
        inside.AddRow(kTiltedBoxMouthX, fromEdge == 0 ? 64 : fromEdge <= 2 ? 65 : 66, y);
    }
    // Contents lines fan out from the interior's lower left corner. Their ends follow the rounded
    // right side, one column past it: k = 1 aims at (65, 72), k = 40 at (67, 33).
    for (int k = 1; k <= kTiltedBoxRows; ++k) {
        const int x2 = k == 1 ? 64 : k <= 3 ? 65 : 66;
        inside.AddLine(kTiltedBoxPivot, QPoint(x2 + 1, 73 - k));
    }
    PixelSet open(kTiltedBoxWidth, kTiltedBoxHeight);
    // The whole left side goes without a wall: the lid closes it down to row 64, and the rows
    // below stay open.
    open.AddRect(0, 0, kTiltedBoxMouthX - 1, kTiltedBoxHeight - 1);
    PaintPlasticWalls(image, inside, open);

    // The lid, turned with the box; its lower end stands open for pouring.
    const int lidTop = kTiltedBoxTop - 3, lidBottom = kTiltedLidEnd;
    // The upright lid's heights become widths here: the rim takes columns 10 to 14 and the dome
    // starts at column 5. Changing the upright lid's constants reshapes this one too.
    const int rimLeft = kTiltedBoxMouthX - 1 - (kLidBottom - kLidRimTop);
    const int domeLeft = kTiltedBoxMouthX - 1 - (kLidBottom - kLidTop);
    RoundBox(image, domeLeft, lidTop + 3, rimLeft + 1, lidBottom - 3, 2, solid.colour,
             Darker(solid.colour, 45));
    FillRect(image, domeLeft + 1, lidTop + 6, domeLeft + 1, lidBottom - 6,
             Lighter(solid.colour, 40));
    RoundBox(image, rimLeft, lidTop, kTiltedBoxMouthX - 1, lidBottom, 1, Darker(solid.colour, 12),
             Darker(solid.colour, 45));
    FillRect(image, rimLeft + 1, lidTop + 2, rimLeft + 1, lidBottom - 2, Lighter(solid.colour, 25));
    // The flap of the opening, swung out to the left.
    for (int i = 0; i < 7; ++i)
        FillRect(image, 12 - i, lidBottom + 1 + i / 2, 13 - i, lidBottom + 1 + i / 2,
                 Darker(solid.colour, 30));

    PaintLabel(image, kTiltedBoxLabel, Band::kLeft, solid.colour);
    // The label is only 16 columns wide but 45 rows high, so the name runs along its height.
    DrawLabelTextUpward(image, kTiltedBoxLabel.left() + 4, kTiltedBoxLabel.top() + 2,
                        kTiltedBoxLabel.right() - 1, kTiltedBoxLabel.bottom() - 2, solid.name, 11,
                        true, ink::kLabelText, ink::kLabel);
    return image;
}

}  // namespace

// Returns an upright and a pouring picture per reagent: bottles first, then the salt and sugar
// boxes, then the further boxes.
std::vector<Picture> ContainerPictures(const LabelWords& words) {
    const Reagent liquids[] = {{"WATERBOTTLE", words.water, ink::kWaterCap},
                               {"ETHANOLBOTTLE", words.ethanol, ink::kEthanolCap}};
    const Reagent solids[] = {{"NACLBOX", words.salt, ink::kSaltLid},
                              {"SUGARBOX", words.sugar, ink::kSugarLid}};
    std::vector<Picture> pictures;
    for (const Reagent& liquid : liquids) {
        pictures.push_back({liquid.file + "_UP7", BottleUp(liquid)});
        pictures.push_back({liquid.file + "_DOWN7", BottleDown(liquid)});
    }
    std::vector<Reagent> boxes(std::begin(solids), std::end(solids));
    // The language is found by address, not by content, so words must be an element of
    // LabelLanguages() itself. For a copy the search ends at end(), and the index is then one past
    // the last language.
    const auto language = std::find_if(LabelLanguages().begin(), LabelLanguages().end(),
                                       [&](const LabelWords& w) { return &w == &words; });
    const qsizetype index = language - LabelLanguages().begin();
    // A box without a label at this index falls back to its first label, so a missing translation
    // still gives a picture.
    for (const FurtherBox& box : FurtherBoxes())
        boxes.push_back({box.name, box.labels.value(index, box.labels.value(0)), box.lid});
    for (const Reagent& solid : boxes) {
        pictures.push_back({solid.file + "_UP7", BoxUp(solid)});
        pictures.push_back({solid.file + "_DOWN7", BoxDown(solid)});
    }
    return pictures;
}

}  // namespace pics
