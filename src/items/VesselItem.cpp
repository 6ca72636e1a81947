#include "VesselItem.h"

#include <QCursor>
#include <QPainter>
#include <QToolTip>

#include "Instruments.h"
#include "ModelText.h"
#include "ReagentContainer.h"
#include "Services.h"
#include "VesselDrawing.h"

// The model reaches the item through this: redraws, instruments, the partner, timer and sound.
class TVessel::Host final : public VesselHost {
public:
    explicit Host(TVessel& vessel) : v_(vessel) {}

    void DrawContents() override { v_.DrawContents(); }

    void DrawMixture() override {
        if (!v_.Image || !v_.Buffer || v_.Contents.Kind() != VesselKind::Beaker) return;
        const VesselLook look = LookOf(v_);
        const VesselDrawingKey key = MixtureDrawingKeyOf(look);
        if (!v_.Holds(key)) {
            DrawBeakerMixture(*v_.Buffer, *v_.Image, look);
            v_.NoteComposed(key);
        }
        v_.update();
    }

    void ConcentrationChanged(Real value) override {
        if (v_.Pycnometer) v_.Pycnometer->SetReading(value);
    }

    void UpdateBalance() override {
        if (v_.Balance) v_.Balance->SetReading(v_.Contents.Mass);
    }

    PourPartnerRef PourPartner() const override {
        TBenchItem* partner = v_.PourPartner.data();
        PourPartnerRef ref;
        if (!partner) return ref;
        if (auto* container = qobject_cast<TReagentContainer*>(partner)) {
            ref.kind = PourPartnerRef::Kind::Container;
            ref.container = &container->Contents;
        } else if (auto* vessel = qobject_cast<TVessel*>(partner)) {
            ref.kind = PourPartnerRef::Kind::Vessel;
            ref.vessel = &vessel->Contents;
        } else {
            ref.kind = PourPartnerRef::Kind::Other;
        }
        return ref;
    }

    void EndOfPour() override { v_.EndOfPour(); }
    void StopPourTimer() override { v_.StopPourTimer(); }
    void PlaySound(const char* file) override { Sound().PlayLooped(QString::fromUtf8(file)); }
    void HintChanged() override { v_.RefreshToolTip(); }

    static VesselLook LookOf(const TVessel& v) {
        VesselLook look;
        look.kind = v.Contents.Kind();
        look.tilted = v.Tilted;
        look.pourMode = v.Contents.PourMode;
        look.code = v.Contents.Matterial.Code;
        look.phase = v.Contents.Matterial.Phase;
        look.color = v.Contents.Matterial.Color;
        look.volume = v.Contents.Volume;
        look.liquidVolume = v.Contents.LiquidVolume;
        look.solidVolume = v.Contents.SolidVolume;
        return look;
    }

private:
    TVessel& v_;
};

namespace {

QImage WhiteBuffer(QSize size) {
    QImage buffer(size, QImage::Format_RGB32);
    buffer.fill(Qt::white);
    return buffer;
}

}  // namespace

TVessel::TVessel(QWidget* bench, const Traits& traits)
    : TBenchItem(bench),
      host_(std::make_unique<Host>(*this)),
      Contents(traits.kind, host_.get()),
      traits_(traits) {
    if (LoadImage(traits.upright, traits.missingMessage)) Buffer = WhiteBuffer(Image->size());
}

TVessel::~TVessel() {
    // The timer goes with the vessel; whatever sound plays is another item's business.
    delete Timer;
    Timer = nullptr;
}

SourceKind TVessel::AsSource() const {
    return Contents.Kind() == VesselKind::Beaker ? SourceKind::Beaker : SourceKind::Cylinder;
}

// --- Pour timer ----------------------------------------------------------------------------

void TVessel::StartPourTimer() {
    if (Timer) return;
    Timer = CreateTimer(this, 100, [this] { PourTick(); });
    // Without a timer the source stays tilted until the user clicks the vessel.
    if (!Timer) ShowMessage("No more Timers");
}

void TVessel::StopPourTimer() {
    if (!Timer) return;
    // Often called from inside the timer's own tick: let it finish before it goes.
    Timer->stop();
    Timer->deleteLater();
    Timer = nullptr;
    Sound().StopAll();
}

void TVessel::EndOfPour() {
    if (PourPartner) PourPartner->ReturnHome();
    StopPourTimer();
    PourPartner = nullptr;
}

void TVessel::PourTick() {
    Contents.PourTick();
}

// --- Pictures and drawing ------------------------------------------------------------------

void TVessel::SetTilted(std::uint8_t value) {
    if (value == Tilted) return;
    Tilted = value;
    compositions_.Clear();
    // An item that has lost its pictures stays a plain square.
    if (!Image) return;
    Image = LoadPicture(value ? traits_.tilted : traits_.upright);
    if (!Image) {
        ShowMessage(traits_.missingMessage);
        Buffer.reset();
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
    DrawContents();
}

bool TVessel::Compose() {
    if (!Image || !Buffer) return false;
    const VesselLook look = Host::LookOf(*this);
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
        if (keep) UnshareForFreshDrawing(*Buffer);
        DrawVesselContents(*Buffer, *Image, look, StreamFrame);
        if (keep) compositions_.Store(key, frameBefore, *Image, *Buffer, StreamFrame);
    }
    NoteComposed(key);
    return true;
}

bool TVessel::Holds(const VesselDrawingKey& key) const {
    return composed_ && Image && Buffer && composed_->key == key &&
           composed_->image == Image->cacheKey() && composed_->buffer == Buffer->cacheKey();
}

void TVessel::NoteComposed(const VesselDrawingKey& key) {
    composed_ = Composed{key, Image->cacheKey(), Buffer->cacheKey()};
}

void TVessel::DrawContents() {
    if (Compose()) update();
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
}

QString TVessel::HintText() const {
    return Contents.ShowHint ? ModelText(Contents.Hint) : QString();
}

void TVessel::RefreshToolTip() {
    if (!QToolTip::isVisible() || !underMouse()) return;
    const QString text = HintText();
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(QCursor::pos(), text, this);
    }
}

// --- Meter, rod and home -------------------------------------------------------------------

void TVessel::PlacePycnometer(bool toBack) {
    if (!Pycnometer) return;
    Pycnometer->SetPosition(Left() + (width() - Pycnometer->width()) / 2,
                            Top() + height() - Pycnometer->height() - traits_.meterLift);
    // Behind the vessel, so that it shows inside the glass.
    if (toBack) Pycnometer->SendToBack();
}

void TVessel::PlaceRod(bool startStirring) {
    if (!Rod) return;
    Rod->SetPosition(Left() + (width() - Rod->width()) / 2 + traits_.rodShift,
                     Top() + height() - Rod->height() - 5);
    if (!startStirring) return;
    Rod->SendToBack();
    Rod->SetStirring(1);
}

void TVessel::ReturnHome() {
    SetTilted(0);
    Contents.PourMode = PourMode::None;
    SetPosition(HomeLeft, HomeTop);
    PlacePycnometer(false);
    PlaceRod(false);
    Sound().StopAll();
    PourPartner = nullptr;
}
