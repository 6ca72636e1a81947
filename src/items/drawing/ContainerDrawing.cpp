// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContainerDrawing.h"

#include <algorithm>
#include <functional>
#include <span>

#include "PixelCanvas.h"

namespace {

using Pt = PixelPoint;

// A row covers both its ends.
struct Row {
    Pt from, to;
};

// Drawn from `from` up to, not including, `to`.
struct Stroke {
    Pt from, to;
};

// The drawing at n rows paints the marks of rows 1 to n − 1 only, so a mark with index 4 first
// shows when there are five rows.
struct Mark {
    int index;
    Stroke stroke;
};

struct Grain {
    int index;
    Pt at;
};

struct StreamShape {
    std::span<const Pt> polygon;
    std::span<const Stroke> strokes;
};

constexpr std::uint32_t kBlack = 0x000000;

// --- Bottle -------------------------------------------------------------------------------
constexpr int kBottleRows = 50;
// With 50 rows the bottle's table ends at 250 ml.
constexpr Real kBottleMlPerRow = 5;

Row BottleUpRow(int k) {
    // The first rows are shortened for the rounded bottom.
    const int y = 139 - k;
    // Row 1 runs from x 6 to 78 at y 138; from row 4 on both limits hold and every row spans 3 to
    // 81.
    return {{std::max(3, 7 - k), y}, {std::min(81, 77 + k), y}};
}

// Rows 1 to 24 are level lines reaching further left as they rise, down to x 33 at y 58. From row
// 25 on each starts at (19, 57) while its right end climbs one pixel a row, to y 32 at row 50.
Row BottleDownRow(int k) {
    if (k <= 24) {
        const int x2 = k == 1 ? 147 : k <= 3 ? 148 : 149;
        return {{57 - k, 82 - k}, {x2, 82 - k}};
    }
    // Past the neck the liquid fans out from it.
    return {{19, 57}, {149, 82 - k}};
}

constexpr Mark kBottleUpMarks[] = {
    {4, {{40, 135}, {60, 135}}},  {14, {{20, 125}, {40, 125}}}, {24, {{45, 115}, {65, 115}}},
    {34, {{25, 105}, {45, 105}}}, {44, {{5, 95}, {25, 95}}},
};
// Each mark lies a few pixels below the right-hand part of the row it comes with, so the later
// rows, which pass higher there, do not paint over it: row 10 is at y 72, its mark at y 75.
constexpr Mark kBottleDownMarks[] = {
    {10, {{90, 75}, {110, 75}}},
    {20, {{120, 65}, {140, 65}}},
    {30, {{100, 55}, {120, 55}}},
    {42, {{120, 45}, {140, 45}}},
};

// Both frames keep to x 14 or less and the tilted rows start at x 19 or more, so stream and
// contents never share a pixel.
constexpr Pt kBottleStream1[] = {{14, 59},  {10, 60}, {4, 74}, {0, 100},
                                 {10, 100}, {9, 86},  {14, 61}};
constexpr Stroke kBottleStroke1[] = {
    {{10, 65}, {10, 69}}, {{7, 74}, {7, 78}},  {{5, 84}, {5, 88}},
    {{3, 93}, {3, 97}},   {{6, 96}, {6, 100}},
};
constexpr Pt kBottleStream2[] = {{14, 59}, {8, 64}, {3, 85},  {2, 100},
                                 {8, 100}, {7, 83}, {11, 68}, {14, 61}};
constexpr Stroke kBottleStroke2[] = {{{10, 64}, {10, 67}}, {{7, 75}, {7, 78}}, {{5, 86}, {5, 90}}};

// --- Box ----------------------------------------------------------------------------------
constexpr int kBoxUpRows = 20;
constexpr int kBoxDownRows = 40;
constexpr Real kBoxUpMlPerRow = 3;
// Half the upright value with twice the rows, so both box tables end at 60 ml: 20 × 3 and 40 ×
// 1.5.
constexpr Real kBoxDownMlPerRow = 1.5L;

Row BoxUpRow(int k) {
    const int x1 = k == 1 ? 7 : k == 2 ? 5 : 4;
    const int x2 = k == 1 ? 69 : k == 2 ? 71 : 72;
    return {{x1, 55 - k}, {x2, 55 - k}};
}

Row BoxDownRow(int k) {
    // A fan about the opening at the lower left.
    const int x2 = k == 1 ? 64 : k <= 3 ? 65 : 66;
    // Row 1 is level at y 72 and row 40 ends at (66, 33). Near the shared starting point rows
    // cross the same pixels, so the order of painting decides what shows there.
    return {{15, 72}, {x2, 73 - k}};
}

// Upright grains lie on the row below the one just drawn, every 8 px, in two staggered sets.
constexpr int kBoxGrainRowsA[] = {2, 10, 18};
constexpr int kBoxGrainXsA[] = {10, 18, 26, 34, 42, 50, 58, 66};
constexpr int kBoxGrainRowsB[] = {6, 14};
constexpr int kBoxGrainXsB[] = {6, 14, 22, 30, 38, 46, 54, 62, 70};

// Tilted grains, by the row from which they show. Later fan rows pass over earlier grains, so
// at each listed row every grain up to it is set again.
constexpr Grain kBoxDownGrains[] = {
    {4, {62, 70}},  {5, {54, 70}},  {6, {46, 70}},  {10, {38, 70}}, {11, {58, 66}}, {13, {50, 66}},
    {14, {62, 62}}, {14, {30, 70}}, {18, {54, 62}}, {18, {42, 66}}, {21, {58, 58}}, {24, {62, 54}},
    {24, {46, 62}}, {26, {34, 66}}, {28, {50, 58}}, {28, {22, 70}}, {30, {54, 54}}, {32, {58, 50}},
    {32, {38, 62}}, {34, {62, 46}}, {36, {42, 58}}, {39, {50, 50}}, {39, {46, 54}},
};

constexpr Pt kBoxStream1[] = {{11, 73}, {8, 74}, {6, 81}, {5, 90}, {8, 90}, {9, 80}, {11, 75}};
constexpr Pt kBoxStream2[] = {{11, 73}, {8, 76}, {6, 90}, {8, 90}, {10, 77}, {11, 75}};

// A row covers both its ends: its stroke goes one pixel past the far end.
ContentsStroke RowStrokeOf(const Row& row, int index) {
    // The flag marks a row as contents; DrawContainerRows ignores it for the top row, which it
    // paints black as the surface.
    return {row.from, {row.to.x + 1, row.to.y}, index, false};
}

void BottleMarks(bool tilted, int i, const std::function<void(const ContentsStroke&)>& paint) {
    const std::span<const Mark> marks =
        tilted ? std::span<const Mark>(kBottleDownMarks) : std::span<const Mark>(kBottleUpMarks);
    for (const Mark& mark : marks) {
        if (mark.index == i) paint({mark.stroke.from, mark.stroke.to, i, true});
    }
}

// A grain is a stroke of one pixel.
void BoxGrains(bool tilted, int i, const std::function<void(const ContentsStroke&)>& paint) {
    auto grain = [&](Pt at) { paint({at, {at.x + 1, at.y}, i, true}); };
    if (tilted) {
        const bool listed = std::any_of(std::begin(kBoxDownGrains), std::end(kBoxDownGrains),
                                        [i](const Grain& g) { return g.index == i; });
        if (!listed) return;
        // Row 6, for example, sets the grains of rows 4, 5 and 6. One grain may thus belong to
        // several strokes, each with its own index.
        for (const Grain& g : kBoxDownGrains) {
            if (g.index <= i) grain(g.at);
        }
        return;
    }
    auto drawLine = [&](std::span<const int> rows, std::span<const int> xs) {
        if (std::find(rows.begin(), rows.end(), i) == rows.end()) return;
        // Row i itself is at y 55 − i, so the grains of row 2 land at y 54, on row 1.
        for (int x : xs) grain({x, 56 - i});
    };
    drawLine(kBoxGrainRowsA, kBoxGrainXsA);
    drawLine(kBoxGrainRowsB, kBoxGrainXsB);
}

Row (*RowsOf(ContainerShape shape, bool tilted))(int) {
    const bool bottle = shape == ContainerShape::Bottle;
    return bottle ? (tilted ? BottleDownRow : BottleUpRow) : (tilted ? BoxDownRow : BoxUpRow);
}

// Any frame other than 1 gives the second picture. The spans view constant tables, so they stay
// valid after the return.
StreamShape StreamOf(ContainerShape shape, int frame) {
    if (shape == ContainerShape::Bottle) {
        return frame == 1 ? StreamShape{kBottleStream1, kBottleStroke1}
                          : StreamShape{kBottleStream2, kBottleStroke2};
    }
    return {frame == 1 ? std::span<const Pt>(kBoxStream1) : std::span<const Pt>(kBoxStream2), {}};
}

}  // namespace

// Not capped at the table. For a bottle 12.5 ml gives 2 rows and 17.5 ml gives 4; 2.5 ml or less
// gives none.
int ContainerRows(ContainerShape shape, bool tilted, Real amount) {
    const Real perRow = shape == ContainerShape::Bottle ? kBottleMlPerRow
                        : tilted                        ? kBoxDownMlPerRow
                                                        : kBoxUpMlPerRow;
    return static_cast<int>(RoundHalfEven(amount / perRow));
}

int ContainerTableRows(ContainerShape shape, bool tilted) {
    return shape == ContainerShape::Bottle ? kBottleRows : tilted ? kBoxDownRows : kBoxUpRows;
}

// The cap gives all amounts past the table one key, and LevelMap uses the count as an index into a
// list that ends at the table's last row.
ContainerDrawingKey ContainerDrawingKeyOf(ContainerShape shape, bool tilted, Real amount,
                                          std::uint32_t color) {
    // A container never holds more than it was filled with; past its table there is no row.
    return {shape, tilted,
            std::min(ContainerRows(shape, tilted, amount), ContainerTableRows(shape, tilted)),
            color};
}

ContentsStroke ContainerRowStroke(ContainerShape shape, bool tilted, int k) {
    return RowStrokeOf(RowsOf(shape, tilted)(k), k);
}

// LevelMap relies on this order: it takes the strokes between two levels as one unbroken run and
// reads a pixel from the last stroke that paints it. With `rows` below 1 nothing is painted.
void ForEachContentsStroke(ContainerShape shape, bool tilted, int rows,
                           const std::function<void(const ContentsStroke&)>& paint) {
    for (int i = 1; i <= rows; ++i) {
        paint(ContainerRowStroke(shape, tilted, i));
        if (shape == ContainerShape::Bottle) {
            BottleMarks(tilted, i, paint);
        } else {
            BoxGrains(tilted, i, paint);
        }
    }
}

void DrawContainerStream(PixelCanvas& canvas, ContainerShape shape, int frame,
                         std::uint32_t color) {
    const StreamShape stream = StreamOf(shape, frame);
    canvas.Polygon(stream.polygon, kBlack, color);
    for (const Stroke& stroke : stream.strokes) canvas.Line(stroke.from, stroke.to, kBlack);
}

void DrawContainerRows(QImage& buffer, ContainerShape shape, bool tilted, Real amount,
                       std::uint32_t color, int& streamFrame) {
    const int n = ContainerDrawingKeyOf(shape, tilted, amount, color).rows;
    PixelCanvas canvas(buffer);
    canvas.Fill(White);
    // At 25 ml an upright bottle has n = 5: rows 1 to 4 are coloured, with the mark of row 4, and
    // row 5 becomes the black surface.
    ForEachContentsStroke(shape, tilted, n - 1, [&](const ContentsStroke& stroke) {
        canvas.Line(stroke.from, stroke.to, stroke.black ? kBlack : color);
    });
    if (n > 0) {
        const ContentsStroke surface = ContainerRowStroke(shape, tilted, n);
        canvas.Line(surface.from, surface.to, kBlack);
    }
    // The stream is drawn even when no row is left. The frame goes 1, 2, 1 and stays put while
    // upright; callers keep its value from before the drawing to recognise a kept one.
    if (tilted) {
        DrawContainerStream(canvas, shape, streamFrame, color);
        streamFrame = streamFrame + 1 > 2 ? 1 : streamFrame + 1;
    }
}

// The union of both frames, because a step must repaint where the old frame was as well as where
// the new one is. For a bottle it covers x 0 to 14 and y 59 to 100.
QRect StreamBounds(ContainerShape shape) {
    // Asked at every step of a pour: found once for each shape.
    auto bounds = [](ContainerShape of) {
        // A null rectangle adds nothing to a union, so the first point alone sets the starting
        // bounds.
        QRect r;
        auto take = [&r](Pt p) { r |= QRect(p.x, p.y, 1, 1); };
        for (int frame : {1, 2}) {
            const StreamShape stream = StreamOf(of, frame);
            for (Pt p : stream.polygon) take(p);
            for (const Stroke& stroke : stream.strokes) {
                take(stroke.from);
                take(stroke.to);
            }
        }
        return r;
    };
    static const QRect bottle = bounds(ContainerShape::Bottle), box = bounds(ContainerShape::Box);
    return shape == ContainerShape::Bottle ? bottle : box;
}
