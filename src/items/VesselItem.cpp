// SPDX-License-Identifier: GPL-3.0-or-later
#include "VesselItem.h"

#include <QCursor>
#include <QPainter>

#include "BufferedPaint.h"
#include "Instruments.h"
#include "ModelText.h"
#include "ReagentContainer.h"
#include "Services.h"
#include "VesselDrawing.h"

VesselLook LookOf(const TVessel& v) {
    VesselLook look;
    look.kind = v.Contents.Kind();
    look.tilted = v.Tilted;
    look.pourMode = v.Contents.Mode();
    look.code = v.Contents.Matterial().Code;
    look.phase = v.Contents.Matterial().Phase;
    look.color = v.Contents.Matterial().Color;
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

TPycnometer* TVessel::Pycnometer() const {
    return qobject_cast<TPycnometer*>(ViewOf(State().meter));
}

TRod* TVessel::Rod() const {
    return qobject_cast<TRod*>(ViewOf(State().rod));
}

TBalance* TVessel::Balance() const {
    return qobject_cast<TBalance*>(ViewOf(State().balance));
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
        resize(64, 64);
        update();
        return;
    }
    resize(Image->size());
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
    const VesselDrawingKey key = DrawingKeyOf(look);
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
    if (Image && Buffer) {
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
    }
    const QImage before = Buffer ? *Buffer : QImage();
    if (Compose()) UpdateChangedRows(*this, before, *Buffer);
}

QImage TVessel::Residue() const {
    if (Tilted || !Image || !Buffer || DrawingKeyOf(LookOf(*this)).fromWhite) return {};
    return *Buffer;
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
    painter.drawImage(0, 0, *Buffer);
    if (Tilted) return;
    PaintThroughGlass(painter, Pycnometer());
    PaintThroughGlass(painter, Rod());
}

namespace {

// An image whose pixels read as QRgb words: itself when it is one of the two 32-bit RGB formats,
// else converted to `format`.
QImage Rgb32(const QImage& image, QImage::Format format) {
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ? image
                                                                    : image.convertToFormat(format);
}

// Halfway to white: seen through the liquid.
QRgb ThroughLiquid(QRgb colour) {
    return qRgb((qRed(colour) + 255) / 2, (qGreen(colour) + 255) / 2, (qBlue(colour) + 255) / 2);
}

}  // namespace

void TVessel::ShowProbesThroughGlass() {
    if (TPycnometer* meter = Pycnometer()) meter->LeaveToVessel(this);
    if (TRod* rod = Rod()) rod->LeaveToVessel(this);
}

void TVessel::moveEvent(QMoveEvent* event) {
    TBenchItem::moveEvent(event);
    ShowProbesThroughGlass();
}

void TVessel::PaintThroughGlass(QPainter& painter, const TProbe* probe) const {
    // The vessel's picture is opaque, and the probe leaves its part within it to the vessel: it
    // shows through where the composed picture is white (the clear glass, the liquid), so the
    // glass's outline, its marks and the liquid's surface line stay in front of it.
    if (!probe || probe->Vessel() != this || !probe->Image || !Buffer) return;
    const QPoint offset = probe->pos() - pos();
    const QRect area = QRect(offset, probe->size()) & QRect(QPoint(0, 0), Buffer->size()) &
                       QRect(offset, probe->Image->size());
    if (area.isEmpty()) return;
    const int surface = ContentsTop(LookOf(*this));
    // Read by scanlines: a stirring rod has this done at every step. Both are 32-bit already
    // (shallow copies); anything else is converted once here.
    const QImage glass = Rgb32(*Buffer, QImage::Format_RGB32);
    const QImage own = Rgb32(*probe->Image, QImage::Format_ARGB32);
    QImage seen(area.size(), QImage::Format_ARGB32);
    seen.fill(Qt::transparent);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* behind = reinterpret_cast<const QRgb*>(glass.constScanLine(y));
        const auto* probeRow = reinterpret_cast<const QRgb*>(own.constScanLine(y - offset.y()));
        auto* shownRow = reinterpret_cast<QRgb*>(seen.scanLine(y - area.top()));
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((behind[x] & 0xFFFFFF) != 0xFFFFFF) continue;
            const QRgb colour = probeRow[x - offset.x()];
            if (qAlpha(colour) == 0) continue;
            shownRow[x - area.left()] = y > surface ? ThroughLiquid(colour) : colour | 0xFF000000u;
        }
    }
    painter.drawImage(area.topLeft(), seen);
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
    TPycnometer* meter = Pycnometer();
    if (!meter) return;
    meter->SetPosition(Left() + (width() - meter->width()) / 2,
                       Top() + height() - meter->height() - traits_.meterLift);
    meter->LeaveToVessel(this);
    // Behind the vessel, so that it shows inside the glass.
    if (toBack) meter->SendToBack();
}

void TVessel::PlaceRodAt(int shift, bool toBack) {
    TRod* rod = Rod();
    if (!rod) return;
    rod->SetPosition(Left() + (width() - rod->width()) / 2 + shift,
                     Top() + height() - rod->height() - 5);
    rod->LeaveToVessel(this);
    if (toBack) rod->SendToBack();
}

void TVessel::PlaceProbe(TBenchItem* probe) {
    if (!probe) return;
    if (probe == Pycnometer()) PlacePycnometer();
    if (probe == Rod()) PlaceRod();
}

void TVessel::GoHome() {
    SetPosition(HomeLeft, HomeTop);
    BackInPlace();
    PlacePycnometer(false);
    PlaceRod(false);
}
