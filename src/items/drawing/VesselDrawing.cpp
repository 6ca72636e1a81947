// SPDX-License-Identifier: GPL-3.0-or-later
#include "VesselDrawing.h"

#include <QRect>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "CrystalsAndBubbles.h"
#include "FanMap.h"
#include "PixelCanvas.h"
#include "PixelStamp.h"
#include "VesselTables.h"

using namespace VesselTables;

namespace {

class Contents;

enum class Routine { None, PictureOnly, Liquid, Solid, Mixture, LiquidOut, SolidOut, MixtureOut };

// How one kind of vessel shows its contents: its rows, its tables, and the routines that differ.
struct DrawingKind {
    // Rows painted per ml, as a fraction.
    Real rowsPerMl, rowsPerMlOver;
    std::span<const RowRun> upright;      // inclusive runs
    std::span<const PixelPoint> tilted;   // fan line ends
    PixelPoint pivot;                     // where the fan lines start
    std::span<const Mark> marks;          // the graduation the liquid shows, by its row
    Routine (*routine)(const VesselLook& look);
    void (*liquid)(Contents& c, const VesselLook& look);
    void (*liquidOut)(Contents& c, const VesselLook& look, int& frame);
    // The stream of liquid pouring out; whether the spout is cleared under it, and whether it
    // still shows once the vessel is empty.
    std::span<const StreamShape> liquidStream;
    bool spout, streamWhenEmpty;
};

const DrawingKind& DrawingOf(VesselKind kind);

// Counts past a table's length paint nothing new, so they are capped there (which also keeps the
// loops short for any nonsense volume).
int RowCount(Real volume, VesselKind kind) {
    const DrawingKind& drawing = DrawingOf(kind);
    const Real rows = volume * drawing.rowsPerMl / drawing.rowsPerMlOver;
    const int tableSize = static_cast<int>(drawing.upright.size());
    if (!(rows > 0)) return 0;
    if (rows >= tableSize) return tableSize;
    return static_cast<int>(RoundHalfEven(rows));
}

// The rows of one vessel in one position: inclusive runs when upright, fan lines when tilted.
struct RowSet {
    std::span<const RowRun> runs;
    std::span<const PixelPoint> fanEnds;
    PixelPoint pivot;
};

RowSet RowsOf(VesselKind kind, bool tilted) {
    const DrawingKind& drawing = DrawingOf(kind);
    return tilted ? RowSet{{}, drawing.tilted, drawing.pivot} : RowSet{drawing.upright, {}, {}};
}

class Contents {
public:
    Contents(QImage& buffer, const VesselLook& look)
        : canvas_(buffer), look_(look), rows_(RowsOf(look.kind, look.tilted)) {}

    // Row (or fan) k in `color`. A level above the top of the table is painted on the top row:
    // a heap and the liquid over it are rounded separately and may add up to one row more.
    void Row(int k, std::uint32_t color) {
        if (k < 0) return;
        if (!rows_.runs.empty()) {
            const RowRun& r = rows_.runs[std::min<std::size_t>(k, rows_.runs.size() - 1)];
            canvas_.HorizontalRun(r.left, r.right, r.y, color);
        } else if (!rows_.fanEnds.empty()) {
            const PixelPoint end =
                rows_.fanEnds[std::min<std::size_t>(k, rows_.fanEnds.size() - 1)];
            canvas_.Line(rows_.pivot, {end.x + 1, end.y}, color);
        }
    }

    // The marks that the liquid row `liquidRow` (counted from the first liquid row, 1-based)
    // reaches, raised by the `heap` rows of solid beneath.
    void Marks(int liquidRow, int heap) {
        for (const Mark& m : DrawingOf(look_.kind).marks) {
            if (m.row == liquidRow)
                canvas_.HorizontalRun(m.run.left, m.run.right, m.run.y - heap, Black);
        }
    }

    // Rows 0 … count − 2 of a solid heap in `color`, with the grain dots of the powder after each
    // row; upright, the lowest `crystalRows` rows are crystals, which show no grains.
    void SolidRows(int count, std::uint32_t color, int crystalRows = 0) {
        for (int b = 1; b <= count - 1; ++b) {
            Row(b - 1, color);
            if (!rows_.runs.empty()) {
                if (b > crystalRows) UprightGrains(b);
            } else {
                TiltedGrainsAt(b);
            }
        }
    }

    // The spout cleared, then the stream frame `frame` over it, and the frame advanced.
    void Stream(std::span<const StreamShape> shapes, int& frame, bool spout) {
        if (spout) canvas_.Polygon(SpoutFill, look_.color, look_.color);
        const StreamShape& shape = shapes[frame == 1 ? 0 : 1];
        canvas_.Polygon(shape.outline, Black, look_.color);
        for (const Drip& d : shape.drips) canvas_.VerticalRun(d.x, d.top, d.bottom, Black);
        frame = frame == 1 ? 2 : 1;
    }

    PixelCanvas& Canvas() { return canvas_; }

private:
    // The dots lie on the row below the one just painted.
    void UprightGrains(int b) {
        std::span<const int> xs;
        if (b % 8 == 2) xs = GrainRow7;
        if (b % 8 == 6) xs = GrainRow8;
        for (int x : xs) canvas_.Pixel(x, 92 - b, Black);
    }

    void TiltedGrainsAt(int b) {
        if (std::none_of(std::begin(TiltedGrains), std::end(TiltedGrains),
                         [b](const GrainSet& s) { return s.b == b; })) {
            return;
        }
        for (const GrainSet& set : TiltedGrains) {
            if (set.b > b) break;
            for (PixelPoint p : set.pixels) canvas_.Pixel(p.x, p.y, Black);
        }
    }

    PixelCanvas canvas_;
    const VesselLook& look_;
    RowSet rows_;
};

// --- Beaker ----------------------------------------------------------------------------------

// Crystals and bubbles show in an upright beaker only: a tilted one pours, the cylinder never holds
// solid nor stands on a hot plate.
bool ShowsSpecks(const VesselLook& look) {
    return look.kind == VesselKind::Beaker && !look.tilted;
}

int CrystalsOf(const VesselLook& look) {
    if (!ShowsSpecks(look)) return 0;
    return VesselSpecks::CrystalCount(look.crystalVolume, RowCount(look.crystalVolume, look.kind));
}

bool BubblesOf(const VesselLook& look) {
    return ShowsSpecks(look) && look.boiling;
}

// Rows of the beaker's heap that are crystals.
int CrystalRows(const VesselLook& look) {
    return CrystalsOf(look) > 0 ? RowCount(look.crystalVolume, look.kind) : 0;
}

// In front of the heap, on the bottom; the solid's own colour, or a clear white.
void Crystals(Contents& c, const VesselLook& look) {
    VesselSpecks::DrawCrystals(c.Canvas(), CrystalsOf(look),
                               look.solidTint != White ? look.solidTint : White);
}

// In the liquid between rows `first` and `last`.
void Bubbles(Contents& c, const VesselLook& look, int first, int last) {
    if (BubblesOf(look)) VesselSpecks::DrawBubbles(c.Canvas(), first, last);
}

void BeakerLiquid(Contents& c, const VesselLook& look) {
    const int a = RowCount(look.volume, look.kind);
    if (a < 2) return;  // a single row of liquid shows no surface
    for (int i = 1; i <= a - 1; ++i) {
        c.Row(i - 1, look.color);
        c.Marks(i, 0);
    }
    c.Row(a - 1, Black);
    Bubbles(c, look, 0, a - 2);
}

// A heap of solid alone: in the solid's colour if it has one.
std::uint32_t SolidColour(const VesselLook& look) {
    return look.solidTint != White ? look.solidTint : look.color;
}

// A heap under liquid: grey, or the solid's colour.
std::uint32_t HeapColour(const VesselLook& look) {
    return look.solidTint != White ? look.solidTint : HeapGrey;
}

void BeakerSolid(Contents& c, const VesselLook& look) {
    const int a = RowCount(look.volume, look.kind);
    c.SolidRows(a, SolidColour(look), CrystalRows(look));
    if (a >= 1) c.Row(a - 1, Black);
    Crystals(c, look);
}

void BeakerMixture(Contents& c, const VesselLook& look) {
    const int s = RowCount(look.solidVolume, look.kind);
    const int l = RowCount(look.liquidVolume, look.kind);
    c.SolidRows(s, HeapColour(look), CrystalRows(look));
    if (s >= 1) c.Row(s - 1, Black);
    // The liquid is white whatever the colour, unless what is dissolved in it tints it.
    for (int i = s + 1; i <= s + l - 1; ++i) {
        c.Row(i - 1, look.tint);
        c.Marks(i - s, s);
    }
    if (s + l >= 1) c.Row(s + l - 1, Black);
    Bubbles(c, look, s, s + l - 2);
    Crystals(c, look);
}

void BeakerLiquidPourOut(Contents& c, const VesselLook& look, int& frame) {
    // Turned upright at the end of a pour, it shows nothing until it is drawn again.
    if (!look.tilted) return;
    const int a = RowCount(look.volume, look.kind);
    for (int i = 1; i <= a - 1; ++i) c.Row(i - 1, look.color);
    if (a < 1) return;
    c.Row(a - 1, Black);
    c.Stream(LiquidStream, frame, true);
}

void BeakerSolidPourOut(Contents& c, const VesselLook& look, int& frame) {
    const int a = RowCount(look.volume, look.kind);
    c.SolidRows(a, SolidColour(look));
    if (a < 1) return;
    c.Row(a - 1, Black);
    c.Stream(SolidStream, frame, true);
}

void BeakerMixturePourOut(Contents& c, const VesselLook& look, int& frame) {
    const int s = RowCount(look.solidVolume, look.kind);
    const int l = RowCount(look.liquidVolume, look.kind);
    for (int i = s + 1; i <= s + l - 1; ++i) c.Row(i - 1, look.color);
    if (l >= 1) c.Row(s + l - 1, Black);
    c.SolidRows(s, HeapColour(look));
    if (s >= 1) c.Row(s - 1, Black);
    if (l >= 1) {
        c.Stream(LiquidStream, frame, true);
    } else if (s >= 1) {
        c.Stream(SolidStream, frame, true);
    }
}

// --- Cylinder --------------------------------------------------------------------------------

void CylinderLiquid(Contents& c, const VesselLook& look) {
    const int a = RowCount(look.volume, look.kind);
    for (int i = 1; i <= a - 1; ++i) c.Row(i - 1, look.color);
    if (a >= 1) c.Row(a - 1, Black);
}

void CylinderLiquidPourOut(Contents& c, const VesselLook& look, int& frame) {
    CylinderLiquid(c, look);
    // Turned upright at the end of a pour, it shows its rows without a stream.
    if (look.tilted) c.Stream(CylinderStream, frame, false);
}

// --- Choosing the routine --------------------------------------------------------------------

Routine BeakerRoutine(const VesselLook& look) {
    switch (look.pourMode) {
        case PourMode::None:
            switch (look.phase) {
                case MatterPhase::Liquid:
                    return Routine::Liquid;
                case MatterPhase::Solid:
                    return Routine::Solid;
                case MatterPhase::LiquidSolid:
                    return Routine::Mixture;
                case MatterPhase::None:
                    break;
            }
            return Routine::PictureOnly;
        case PourMode::InSolid:
            return Routine::Solid;
        case PourMode::InLiquid:
            return Routine::Liquid;
        case PourMode::OutSolid:
            return Routine::SolidOut;
        case PourMode::OutLiquid:
            return Routine::LiquidOut;
        case PourMode::InMixture:
            return Routine::Mixture;
        case PourMode::OutMixture:
            return Routine::MixtureOut;
    }
    return Routine::None;  // a mode number that names none draws nothing
}

Routine CylinderRoutine(const VesselLook& look) {
    switch (look.pourMode) {
        case PourMode::None:
            return look.phase == MatterPhase::Liquid ? Routine::Liquid : Routine::PictureOnly;
        case PourMode::InLiquid:
        case PourMode::InMixture:
            return Routine::Liquid;
        case PourMode::OutLiquid:
            return Routine::LiquidOut;
        case PourMode::InSolid:
        case PourMode::OutSolid:
        case PourMode::OutMixture:
            break;  // the cylinder holds no solid
    }
    return Routine::None;
}

// One painted row per 10/3 ml in the beaker, per 0.5 ml in the cylinder.
constexpr DrawingKind Drawings[] = {
    {
        .rowsPerMl = 3,
        .rowsPerMlOver = 10,
        .upright = BeakerUprightRows,
        .tilted = BeakerTiltedRows,
        .pivot = BeakerPivot,
        .marks = LiquidMarks,
        .routine = BeakerRoutine,
        .liquid = BeakerLiquid,
        .liquidOut = BeakerLiquidPourOut,
        .liquidStream = LiquidStream,
        .spout = true,
        .streamWhenEmpty = false,
    },
    {
        .rowsPerMl = 2,
        .rowsPerMlOver = 1,
        .upright = CylinderUprightRows,
        .tilted = CylinderTiltedRows,
        .pivot = CylinderPivot,
        .marks = {},
        .routine = CylinderRoutine,
        .liquid = CylinderLiquid,
        .liquidOut = CylinderLiquidPourOut,
        .liquidStream = CylinderStream,
        .spout = false,
        .streamWhenEmpty = true,
    },
};

// By VesselKind: the beaker, then the cylinder.
const DrawingKind& DrawingOf(VesselKind kind) {
    return Drawings[static_cast<std::size_t>(kind)];
}

void Draw(QImage& buffer, const QImage& picture, const VesselLook& look, int& frame,
          Routine routine, std::optional<RowBand> rows = std::nullopt) {
    if (routine == Routine::None || buffer.isNull() || picture.isNull()) return;
    Contents c(buffer, look);
    if (rows) c.Canvas().LimitToRows(rows->top, rows->bottom);
    if (routine == Routine::PictureOnly) {
        // Whatever was composed last stays under the picture.
        c.Canvas().Overlay(picture);
        return;
    }
    c.Canvas().Fill(White);
    // Solid and mixtures come only to a vessel that holds solid; poured out, they show while it
    // is tilted.
    const bool tilted = look.tilted;
    switch (routine) {
        case Routine::Liquid:
            DrawingOf(look.kind).liquid(c, look);
            break;
        case Routine::Solid:
            BeakerSolid(c, look);
            break;
        case Routine::Mixture:
            BeakerMixture(c, look);
            break;
        case Routine::LiquidOut:
            DrawingOf(look.kind).liquidOut(c, look, frame);
            break;
        case Routine::SolidOut:
            if (tilted) BeakerSolidPourOut(c, look, frame);
            break;
        case Routine::MixtureOut:
            if (tilted) BeakerMixturePourOut(c, look, frame);
            break;
        case Routine::None:
        case Routine::PictureOnly:
            break;  // handled above
    }
    c.Canvas().Overlay(picture);
}

}  // namespace

void DrawVesselContents(QImage& buffer, const QImage& picture, const VesselLook& look,
                        int& streamFrame) {
    Draw(buffer, picture, look, streamFrame, DrawingOf(look.kind).routine(look));
}

void DrawVesselContentsInRows(QImage& buffer, const QImage& picture, const VesselLook& look,
                              RowBand rows) {
    int unchanged = 1;  // upright: no stream
    Draw(buffer, picture, look, unchanged, DrawingOf(look.kind).routine(look), rows);
}

void DrawMixture(QImage& buffer, const QImage& picture, const VesselLook& look) {    int unused = 1;
    Draw(buffer, picture, look, unused, Routine::Mixture);
}

namespace {

VesselDrawingKey KeyOf(const VesselLook& look, Routine routine) {
    VesselDrawingKey key;
    key.routine = static_cast<int>(routine);
    key.fromWhite = routine != Routine::None && routine != Routine::PictureOnly;
    key.kind = look.kind;
    key.tilted = look.tilted;
    key.color = look.color;
    key.tint = look.tint;
    key.solidTint = look.solidTint;
    switch (routine) {
        case Routine::Liquid:
        case Routine::Solid:
        case Routine::LiquidOut:
        case Routine::SolidOut:
            key.rows = RowCount(look.volume, look.kind);
            break;
        case Routine::Mixture:
        case Routine::MixtureOut:
            key.solidRows = RowCount(look.solidVolume, look.kind);
            key.liquidRows = RowCount(look.liquidVolume, look.kind);
            break;
        case Routine::None:
        case Routine::PictureOnly:
            break;  // no rows drawn
    }
    if (key.fromWhite) {
        key.crystals = CrystalsOf(look);
        key.bubbles = BubblesOf(look);
    }
    return key;
}

}  // namespace

VesselDrawingKey DrawingKeyOf(const VesselLook& look) {
    return KeyOf(look, DrawingOf(look.kind).routine(look));
}

VesselDrawingKey MixtureDrawingKeyOf(const VesselLook& look) {
    return KeyOf(look, Routine::Mixture);
}

std::optional<RowBand> RowsToRedraw(const VesselDrawingKey& held, const VesselDrawingKey& wanted) {
    VesselDrawingKey sameLevel = held;
    sameLevel.rows = wanted.rows;
    const bool levelAlone = sameLevel == wanted && held.rows != wanted.rows;
    // Bubbles lie at their own places whatever the level: the whole drawing is made again.
    if (!levelAlone || wanted.tilted || wanted.bubbles ||
        wanted.routine != static_cast<int>(Routine::Liquid))
        return std::nullopt;
    // Rows below the lower level less one are liquid in both drawings (the beaker shows no
    // liquid below two rows: from there on everything is drawn again), rows above the higher
    // level are in neither; the marks the liquid reaches on the way come with their rows.
    const std::span<const RowRun> runs = RowsOf(wanted.kind, false).runs;
    const int last = static_cast<int>(runs.size()) - 1;
    const int low = std::clamp(std::min(held.rows, wanted.rows) - 2, 0, last);
    const int high = std::clamp(std::max(held.rows, wanted.rows) - 1, 0, last);
    RowBand band{runs[low].y, runs[low].y};
    auto take = [&band](int y) {
        band.top = std::min(band.top, y);
        band.bottom = std::max(band.bottom, y);
    };
    for (int k = low; k <= high; ++k) take(runs[k].y);
    for (const Mark& m : DrawingOf(wanted.kind).marks) {
        if (m.row >= low && m.row <= high + 1) take(m.run.y);
    }
    return band;
}

int ContentsTop(const VesselLook& look) {
    if (look.tilted) return std::numeric_limits<int>::max();
    const VesselDrawingKey key = DrawingKeyOf(look);
    const int rows = key.rows + key.solidRows + key.liquidRows;
    if (rows < 1) return std::numeric_limits<int>::max();
    const RowSet set = RowsOf(look.kind, false);
    return set.runs[std::min<std::size_t>(static_cast<std::size_t>(rows), set.runs.size()) - 1].y;
}

// --- A tilted vessel pouring out -------------------------------------------------------------

namespace {

// The rectangle that holds either frame of `shapes` and, with `spout`, the spout's fill.
QRect StreamBounds(std::span<const StreamShape> shapes, bool spout) {
    QRect bounds;
    auto take = [&bounds](int x, int y) { bounds |= QRect(x, y, 1, 1); };
    for (const StreamShape& shape : shapes) {
        for (PixelPoint p : shape.outline) take(p.x, p.y);
        for (const Drip& d : shape.drips) {
            take(d.x, d.top);
            take(d.x, d.bottom);
        }
    }
    if (spout) {
        for (PixelPoint p : SpoutFill) take(p.x, p.y);
    }
    return bounds;
}

// What one frame of a stream, with the spout's fill before it, leaves on the rectangle around the
// stream.
const PixelStamp& StampOf(std::span<const StreamShape> stream, int frame, bool spout, QSize size) {
    using Key = std::tuple<const StreamShape*, int, bool, int, int>;
    static std::map<Key, std::unique_ptr<const PixelStamp>> stamps;
    const Key key{stream.data(), frame, spout, size.width(), size.height()};
    auto found = stamps.find(key);
    if (found != stamps.end()) return *found->second;
    auto stamp = std::make_unique<const PixelStamp>(PixelStamp::Of(
        size, StreamBounds(stream, spout), [&](QImage& scratch, std::uint32_t brush) {
            VesselLook look;
            look.color = brush;
            Contents c(scratch, look);
            int drawn = frame;
            c.Stream(stream, drawn, spout);
        }));
    return *stamps.emplace(key, std::move(stamp)).first->second;
}

}  // namespace

bool PouringLevelRedrawable(const VesselDrawingKey& held, const VesselDrawingKey& wanted) {
    VesselDrawingKey sameLevel = held;
    sameLevel.rows = wanted.rows;
    return sameLevel == wanted && wanted.tilted &&
           wanted.routine == static_cast<int>(Routine::LiquidOut);
}

void DrawPouringLevel(QImage& buffer, const QImage& picture, const VesselLook& look, int heldRows,
                      int& streamFrame) {
    if (buffer.isNull() || picture.isNull()) return;
    if (!SharesOffsets(buffer, picture)) {
        DrawVesselContents(buffer, picture, look, streamFrame);
        return;
    }
    const DrawingKind& drawing = DrawingOf(look.kind);
    const FanMap& fans = FanMap::Of(drawing.tilted, drawing.pivot, buffer.size());
    const int level = RowCount(look.volume, look.kind);
    // Every fan whose pixels may differ between the two levels: the surface fans of both, and
    // the ones between them.
    const int low = std::max(std::min(level, heldRows) - 1, 0);
    const int high = std::min(std::max(level, heldRows) - 1, fans.Count() - 1);
    // The stamp's rectangle is where either frame of the stream may lie: found once with it.
    const PixelStamp& stamp =
        StampOf(drawing.liquidStream, streamFrame, drawing.spout, buffer.size());
    const QRect around = stamp.rect;

    auto* bits = reinterpret_cast<QRgb*>(buffer.bits());
    const auto* cover = reinterpret_cast<const QRgb*>(picture.constBits());
    const int width = buffer.width();
    // What the whole drawing leaves on a pixel once the stream and the picture are set aside:
    // the surface fan is painted black over the fans below it, themselves in the colour.
    const QRgb colour = RgbOfColor(look.color), white = RgbOfColor(White);
    auto underSurface = [&](int p) { bits[p] = fans.FirstFan(p) <= level - 2 ? colour : white; };
    auto pictureOver = [&](int p) {
        if (qAlpha(cover[p]) != 0) bits[p] = cover[p] | 0xFF000000u;
    };
    auto eachPixel = [&](auto paint) {
        for (int k = low; k <= high; ++k) {
            for (int p : fans.Pixels(k)) paint(p);
        }
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) paint(y * width + x);
        }
    };
    eachPixel(underSurface);
    if (level >= 1 && level - 1 < fans.Count()) {
        const QRgb black = RgbOfColor(Black);
        for (int p : fans.Pixels(level - 1)) bits[p] = black;
    }
    if (level >= 1 || drawing.streamWhenEmpty) {
        const QRgb brush[] = {0, colour, RgbOfColor(Black)};
        auto role = stamp.roles.begin();
        for (int y = stamp.rect.top(); y <= stamp.rect.bottom(); ++y) {
            for (int x = stamp.rect.left(); x <= stamp.rect.right(); ++x, ++role) {
                if (*role != PixelStamp::Untouched) bits[y * width + x] = brush[*role];
            }
        }
        streamFrame = streamFrame == 1 ? 2 : 1;
    }
    eachPixel(pictureOver);
}

void PrepareTiltedDrawing(VesselKind kind, QSize size) {
    const DrawingKind& drawing = DrawingOf(kind);
    FanMap::Of(drawing.tilted, drawing.pivot, size);
    for (int frame : {1, 2}) StampOf(drawing.liquidStream, frame, drawing.spout, size);
}
