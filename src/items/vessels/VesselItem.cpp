// SPDX-License-Identifier: GPL-3.0-or-later
#include "VesselItem.h"

#include <QCursor>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "BufferedPaint.h"
#include "ModelText.h"
#include "Services.h"
#include "VesselDrawing.h"

VesselLook LookOf(const TVessel& v) {
    VesselLook look;
    look.kind = v.Contents.Kind();
    look.tilted = v.Tilted;
    look.pourMode = v.Contents.Mode();
    look.phase = v.Contents.Matterial().Phase;
    look.tint = v.Contents.LiquidColour();
    look.solidTint = v.Contents.SolidColour();
    look.color = look.tint != White ? look.tint : v.Contents.Matterial().Color;
    look.volume = v.Contents.Volume();
    look.liquidVolume = v.Contents.LiquidVolume();
    look.solidVolume = v.Contents.SolidVolume();
    return look;
}

namespace {

QImage WhiteBuffer(QSize size) {
    QImage buffer(size, QImage::Format_RGB32);
    buffer.fill(Qt::white);
    return buffer;
}

}  // namespace

TVessel::TVessel(QWidget* bench, const Traits& traits)
    : TBenchItem(bench, traits.kind), Contents(*Model().Vessel(Id())), traits_(traits) {
    if (LoadImage(traits.upright, traits.missingMessage)) Buffer = WhiteBuffer(Image->size());
    PaintOpaquelyWhileBuffered(*this, Buffer);
}

TVessel::~TVessel() {
    // The timer goes with the vessel; whatever sound plays is another item's business.
    delete Timer;
    Timer = nullptr;
}

// --- Pour timer ----------------------------------------------------------------------------

bool TVessel::StartPourTimer() {
    if (Timer) return true;
    Timer = CreateTimer(this, 100, [this] { PourTick(); });
    // Without a timer the source stays tilted until the user clicks the vessel.
    if (!Timer) ShowMessage("No more Timers");
    return Timer != nullptr;
}

void TVessel::StopPourTimer() {
    if (!Timer) return;
    // Often called from inside the timer's own tick: let it finish before it goes.
    Timer->stop();
    Timer->deleteLater();
    Timer = nullptr;
}

void TVessel::PourTick() {
    Model().PourTick(Id());
}

// --- Pictures and drawing ------------------------------------------------------------------

void TVessel::SetTilted(bool value) {
    if (value == Tilted) return;
    Tilted = value;
    compositions_.Clear();
    // An item that has lost its pictures stays a plain square.
    if (!Image) return;
    Image = LoadPicture(value ? traits_.tilted : traits_.upright);
    if (!Image) {
        ShowMessage(traits_.missingMessage);
        Buffer.reset();
        PaintOpaquelyWhileBuffered(*this, Buffer);
        SetSize(QSize(64, 64));
        update();
        return;
    }
    SetSize(Image->size());
    // The old composition stays at the top-left; new area is white.
    QImage buffer = WhiteBuffer(Image->size());
    if (Buffer) {
        QPainter painter(&buffer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *Buffer);
    }
    Buffer = std::move(buffer);
    PaintOpaquelyWhileBuffered(*this, Buffer);
    if (value) PrepareTiltedDrawing(Contents.Kind(), Buffer->size());
    DrawContents();
}

void TVessel::ShowTilt() {
    SetTilted(State().tilt == Tilt::Tilted);
    ShowProbesThroughGlass();
}

bool TVessel::Compose() {
    if (!Image || !Buffer) return false;
    const VesselLook look = LookOf(*this);
    return Compose(look, DrawingKeyOf(look));
}

bool TVessel::Compose(const VesselLook& look, const VesselDrawingKey& key) {
    // Upright, the same key draws the same pixels, so a buffer that holds them stays. Tilted, each
    // drawing advances the stream, and a pouring vessel's last two drawings are kept.
    if (!Tilted && Holds(key)) return true;
    const bool keep = Tilted && key.fromWhite;
    if (const auto* kept = keep ? compositions_.Find(key, StreamFrame, *Image) : nullptr) {
        *Buffer = kept->image;
        StreamFrame = kept->frameAfter;
    } else {
        const int frameBefore = StreamFrame;
        // Pouring out, a kept drawing differs from the one due in the fans between the two
        // levels and in the stream alone: those are painted over it, where nothing else shares
        // its pixels, instead of a whole drawing from white.
        std::optional<CompositionCache<VesselDrawingKey>::Entry> older;
        if (keep) older = compositions_.TakeOtherThan(*Buffer);
        if (older && older->picture == Image->cacheKey() &&
            PouringLevelRedrawable(older->key, key)) {
            *Buffer = std::move(older->image);
            DrawPouringLevel(*Buffer, *Image, look, older->key.rows, StreamFrame);
        } else {
            if (key.fromWhite) UnshareForFreshDrawing(*Buffer);
            DrawVesselContents(*Buffer, *Image, look, StreamFrame);
        }
        if (keep) compositions_.Store(key, frameBefore, *Image, *Buffer, StreamFrame);
    }
    NoteComposed(key);
    return true;
}

bool TVessel::Untouched() const {
    return composed_ && Image && Buffer && composed_->image == Image->cacheKey() &&
           composed_->buffer == Buffer->cacheKey();
}

bool TVessel::Holds(const VesselDrawingKey& key) const {
    return Untouched() && composed_->key == key;
}

void TVessel::NoteComposed(const VesselDrawingKey& key) {
    composed_ = Composed{key, Image->cacheKey(), Buffer->cacheKey()};
}

std::optional<RowBand> TVessel::RowsToRedrawFor(const VesselDrawingKey& key) const {
    if (Tilted || !Untouched()) return std::nullopt;
    return RowsToRedraw(composed_->key, key);
}

void TVessel::DrawContents() {
    // A level that moved is drawn again in the rows between the old level and the new one only:
    // the rest of the tall picture and its marks stay as they are, and only those rows are
    // compared with what they held.
    if (!Image || !Buffer) return;
    const VesselLook look = LookOf(*this);
    const VesselDrawingKey key = DrawingKeyOf(look);
    if (const std::optional<RowBand> rows = RowsToRedrawFor(key)) {
        const QImage band =
            Buffer->copy(0, rows->top, Buffer->width(), rows->bottom - rows->top + 1);
        DrawVesselContentsInRows(*Buffer, *Image, look, *rows);
        NoteComposed(key);
        UpdateChangedRowsIn(*this, band, rows->top, *Buffer);
        return;
    }
    const QImage before = *Buffer;
    Compose(look, key);
    UpdateChangedRows(*this, before, *Buffer);
}

QImage TVessel::Residue() const {
    if (Tilted || !Image || !Buffer) return {};
    const VesselLook look = LookOf(*this);
    const VesselDrawingKey key = DrawingKeyOf(look);
    if (key.fromWhite) return {};
    if (Holds(key)) return *Buffer;
    // Not painted since its contents last changed (a vessel just taken from the menu has a
    // blank buffer): what its next paint will show, the contents drawn over what it holds.
    QImage shown = *Buffer;
    int frame = StreamFrame;
    DrawVesselContents(shown, *Image, look, frame);
    return shown;
}

bool TVessel::ShowResidue(const QImage& residue) {
    if (Tilted || !Image || !Buffer || residue.size() != Buffer->size()) return false;
    *Buffer = residue.convertToFormat(Buffer->format());
    // It stands for the drawing of the contents as they are, so a repaint keeps it.
    NoteComposed(DrawingKeyOf(LookOf(*this)));
    update();
    return true;
}

void TVessel::Paint(QPainter& painter) {
    if (!Image || !Buffer) {
        PaintMissing(painter);
        return;
    }
    // Upright contents are a pure function of the state, so a repaint shows them as the state is
    // now (the vessel that has just come home shows its contents again). A pouring vessel shows
    // what its last step composed, so that repaints do not disturb the stream's frames.
    if (!Tilted) Compose();
    const TBenchItem* probes[] = {Tilted ? nullptr : Pycnometer(), Tilted ? nullptr : Rod()};
    const QRect painted = PaintedRect() & Buffer->rect();
    const QRect dipped[] = {DippedPart(probes[0], painted), DippedPart(probes[1], painted)};
    if (dipped[0].isEmpty() && dipped[1].isEmpty()) {
        painter.drawImage(0, 0, *Buffer);
        return;
    }
    // What is repainted, composed once with the probes in it and painted opaquely: a stirring rod
    // has this done at every step.
    QImage shown = Buffer->convertToFormat(QImage::Format_RGB32).copy(painted);
    for (int i = 0; i < 2; ++i) ShowThroughGlass(shown, painted.topLeft(), probes[i], dipped[i]);
    painter.drawImage(painted.topLeft(), shown);
}

namespace {

// An image whose pixels read as QRgb words: itself when it is one of the two 32-bit RGB formats,
// else converted to `format`.
QImage Rgb32(const QImage& image, QImage::Format format) {
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ? image
                                                                   : image.convertToFormat(format);
}

// Halfway to white, opaque: seen through the liquid. Each channel becomes (c + 255) / 2, that is
// c / 2 + 127 + (c & 1), worked out on the three at once: no sum carries into the next channel.
constexpr QRgb ThroughLiquid(QRgb colour) {
    return 0xFF000000u | (((colour >> 1) & 0x7F7F7Fu) + 0x7F7F7Fu + (colour & 0x010101u));
}
static_assert(ThroughLiquid(qRgb(0, 0, 0)) == qRgb(127, 127, 127));
static_assert(ThroughLiquid(qRgb(255, 1, 128)) == qRgb(255, 128, 191));
static_assert(ThroughLiquid(qRgba(201, 54, 7, 0)) == qRgb(228, 154, 131));

// A probe's picture as the glass shows it, above the liquid (as it is, opaque) or in it: 0 where
// the picture is transparent, which no shown pixel is. Kept for the few pictures asked for, so a
// stirring rod's step only copies.
const QImage& Toned(const QImage& own, bool inLiquid) {
    struct Entry {
        qint64 key = 0;
        bool inLiquid = false;
        QImage toned;
    };
    static std::array<Entry, 4> kept;  // the rod's and the meter's, in both tones
    static std::size_t next = 0;
    for (const Entry& e : kept) {
        if (e.key == own.cacheKey() && e.inLiquid == inLiquid && !e.toned.isNull()) return e.toned;
    }
    QImage toned = Rgb32(own, QImage::Format_ARGB32).copy();
    for (int y = 0; y < toned.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(toned.scanLine(y));
        for (int x = 0; x < toned.width(); ++x) {
            const QRgb c = row[x];
            row[x] = qAlpha(c) == 0 ? 0 : inLiquid ? ThroughLiquid(c) : (c | 0xFF000000u);
        }
    }
    Entry& e = kept[next++ % kept.size()];
    e = Entry{own.cacheKey(), inLiquid, std::move(toned)};
    return e.toned;
}

// Where the glass behind is white (clear) and the probe not transparent, the probe as toned;
// elsewhere `shown` keeps what it holds. Four pixels at a time: a stirring rod has this done for
// each of its rows within the glass at every step.
void ShowRow(QRgb* shown, const QRgb* behind, const QRgb* toned, int width) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
    constexpr Four White = {0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu};
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        Four own, glass, seen;
        std::memcpy(&own, toned + x, sizeof own);
        std::memcpy(&glass, behind + x, sizeof glass);
        std::memcpy(&seen, shown + x, sizeof seen);
        const Four clear = Four((own != 0) & ((glass & White) == White));
        seen = (own & clear) | (seen & ~clear);
        std::memcpy(shown + x, &seen, sizeof seen);
    }
    for (; x < width; ++x) {
        const QRgb colour = toned[x];
        if (colour != 0 && (behind[x] & 0xFFFFFFu) == 0xFFFFFFu) shown[x] = colour;
    }
}

}  // namespace

void TVessel::ShowProbesThroughGlass() {
    if (TBenchItem* meter = Pycnometer()) meter->StandIn(*this);
    if (TBenchItem* rod = Rod()) rod->StandIn(*this);
}

void TVessel::ShowProbeMoved(const QRect& onBench) {
    const QRect own = Bounds();
    if (!Tilted) UpdatePart(onBench.translated(-own.topLeft()) & QRect(QPoint(), own.size()));
}

void TVessel::moveEvent(QMoveEvent* event) {
    TBenchItem::moveEvent(event);
    ShowProbesThroughGlass();
}

QRect TVessel::DippedPart(const TBenchItem* probe, const QRect& within) const {
    if (!probe || probe->State().vessel != Id() || !probe->Image || !Buffer) return {};
    const QRect shown = probe->ShownRect().translated(-Bounds().topLeft());
    return shown & QRect(shown.topLeft(), probe->Image->size()) & within;
}

void TVessel::ShowThroughGlass(QImage& shown, QPoint origin, const TBenchItem* probe,
                               const QRect& area) const {
    // The vessel's picture is opaque, and the probe leaves its part within it to the vessel: it
    // shows through where the composed picture is white (the clear glass, the liquid), so the
    // glass's outline, its marks and the liquid's surface line stay in front of it.
    if (area.isEmpty()) return;
    const QPoint offset = probe->ShownRect().topLeft() - Bounds().topLeft();
    const int surface = ContentsTop(LookOf(*this));
    // Read and written by scanlines. The pictures are 32-bit already (shallow copies); anything
    // else is converted once here.
    const QImage glass = Rgb32(*Buffer, QImage::Format_RGB32);
    const auto stride = [](const QImage& image) {
        return image.bytesPerLine() / qsizetype(sizeof(QRgb));
    };
    const qsizetype glassStride = stride(glass), shownStride = stride(shown);
    const auto at = [](auto* bits, qsizetype rowStride, QPoint p) {
        return bits + p.y() * rowStride + p.x();
    };
    const QRgb* behind =
        at(reinterpret_cast<const QRgb*>(glass.constBits()), glassStride, area.topLeft());
    QRgb* shownRow =
        at(reinterpret_cast<QRgb*>(shown.bits()), shownStride, area.topLeft() - origin);
    const auto rows = [&](const QImage& toned, int from, int to) {
        const qsizetype ownStride = stride(toned);
        const QRgb* own = at(reinterpret_cast<const QRgb*>(toned.constBits()), ownStride,
                             QPoint(area.left(), from) - offset);
        for (int y = from; y < to; ++y) {
            ShowRow(shownRow, behind, own, area.width());
            behind += glassStride;
            own += ownStride;
            shownRow += shownStride;
        }
    };
    // Above the surface as it is; below it, seen through the liquid.
    // An empty vessel's surface lies below every row (the largest int: no adding to it).
    const int firstInLiquid =
        surface >= area.bottom() ? area.bottom() + 1 : std::max(surface + 1, area.top());
    rows(Toned(*probe->Image, false), area.top(), firstInLiquid);
    rows(Toned(*probe->Image, true), firstInLiquid, area.bottom() + 1);
}

QString TVessel::HintText() const {
    return Contents.ShowHint() ? ModelText(Contents.Hint()) : QString();
}

void TVessel::ShowMixture() {
    if (!Image || !Buffer || !Contents.Info().holdsSolid) return;
    const VesselLook look = LookOf(*this);
    const VesselDrawingKey key = MixtureDrawingKeyOf(look);
    if (Holds(key)) return;
    const QImage before = *Buffer;
    UnshareForFreshDrawing(*Buffer);  // painted from white
    DrawMixture(*Buffer, *Image, look);
    NoteComposed(key);
    UpdateChangedRows(*this, before, *Buffer);
}

// --- Meter, rod and home -------------------------------------------------------------------

void TVessel::PlacePycnometer(bool toBack) {
    TBenchItem* meter = Pycnometer();
    if (!meter) return;
    const QSize own = Bounds().size(), its = meter->Bounds().size();
    meter->SetPosition(Left() + (own.width() - its.width()) / 2,
                       Top() + own.height() - its.height() - traits_.meterLift);
    meter->StandIn(*this);
    // Behind the vessel, so that it shows inside the glass.
    if (toBack) meter->SendToBack();
}

void TVessel::PlaceRodAt(int shift, bool toBack) {
    TBenchItem* rod = Rod();
    if (!rod) return;
    const QSize size = rod->ShownPart().size();
    const QSize own = Bounds().size();
    rod->SetPosition(Left() + (own.width() - size.width()) / 2 + shift,
                     Top() + own.height() - size.height() - 5);
    rod->StandIn(*this);
    if (toBack) rod->SendToBack();
}

void TVessel::PlaceProbe(TBenchItem* probe) {
    if (!probe) return;
    if (probe == Pycnometer()) PlacePycnometer();
    if (probe == Rod()) PlaceRod();
}

void TVessel::GoHome() {
    SetPosition(Home().x(), Home().y());
    BackInPlace();
    PlacePycnometer(false);
    PlaceRod(false);
}
