// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReagentContainer.h"

#include <QPainter>

#include "BufferedPaint.h"
#include "ContainerDrawing.h"
#include "ContainerLevel.h"
#include "ModelText.h"
#include "PixelCanvas.h"

#include <deque>
#include <string>

struct ContainerLook {
    ItemKind kind;
    ContainerShape shape;
    const char* upright;  // picture names
    const char* tilted;
    const char* message;  // when a picture is missing
    const char* hint;     // Greek source text, translated when shown
    bool catalogueWords = false;  // the hint is the catalogue's, translated from its record
};

namespace {

constexpr ContainerLook kWaterBottle{
    .kind = ItemKind::WaterBottle,
    .shape = ContainerShape::Bottle,
    .upright = "WaterBottle_Up7",
    .tilted = "WaterBottle_Down7",
    .message = "Water bottle image not loaded",
    .hint = QT_TRANSLATE_NOOP("TReagentContainer", "Νερό"),
};
constexpr ContainerLook kEthanolBottle{
    .kind = ItemKind::EthanolBottle,
    .shape = ContainerShape::Bottle,
    .upright = "EthanolBottle_Up7",
    .tilted = "EthanolBottle_Down7",
    .message = "Ethanol bottle image not loaded",
    .hint = QT_TRANSLATE_NOOP("TReagentContainer", "Αιθανόλη"),
};
constexpr ContainerLook kNaClBox{
    .kind = ItemKind::SaltBox,
    .shape = ContainerShape::Box,
    .upright = "NaClBox_Up7",
    .tilted = "NaClBox_Down7",
    .message = "NaCl box image not loaded",
    .hint = QT_TRANSLATE_NOOP("TReagentContainer", "Χλωριούχο νάτριο (αλάτι)"),
};
constexpr ContainerLook kSugarBox{
    .kind = ItemKind::SugarBox,
    .shape = ContainerShape::Box,
    .upright = "SugarBox_Up7",
    .tilted = "SugarBox_Down7",
    .message = "Sugar box image not loaded",
    .hint = QT_TRANSLATE_NOOP("TReagentContainer", "Ζάχαρη"),
};

// The look of a bottle or box no class of its own describes, made from its catalogue record:
// pictures named after the kind ("PotassiumNitrateBox_Up7"), the record's name as its hint.
struct CatalogueLook {
    std::string upright, tilted, message;
    ContainerLook look;
};

const ContainerLook& CatalogueLookOf(ItemKind kind) {
    static std::deque<CatalogueLook> looks;  // a deque keeps every look where it was made
    for (const CatalogueLook& made : looks)
        if (made.look.kind == kind) return made.look;
    const Substance& held = *SubstanceOf(kind);
    const bool box = held.container == ContainerShape::Box;
    const std::string name = held.containerKind;
    CatalogueLook& made = looks.emplace_back(
        CatalogueLook{name + "_Up7", name + "_Down7",
                      std::string(held.nameEn) + (box ? " box" : " bottle") + " image not loaded",
                      {}});
    made.look = {kind, held.container, made.upright.c_str(), made.tilted.c_str(),
                 made.message.c_str(), held.nameEl, true};
    return made.look;
}

}  // namespace

TReagentContainer::TReagentContainer(QWidget* bench, ItemKind kind)
    : TReagentContainer(bench, CatalogueLookOf(kind)) {}

TReagentContainer::TReagentContainer(QWidget* bench, const ContainerLook& look)
    : TBenchItem(bench, look.kind), Contents(*Model().Container(Id())), look_(look) {
    if (LoadImage(look_.upright, look_.message)) {
        Buffer = QImage(Image->size(), QImage::Format_RGB32);
    }
    PaintOpaquelyWhileBuffered(*this, Buffer);
    SetHint(look_.catalogueWords ? ModelText(look_.hint) : tr(look_.hint));
    // The buffer always holds a finished drawing; the menu command draws again once it has
    // filled in the material.
    DrawContents();
}

TWaterBottle::TWaterBottle(QWidget* bench) : TReagentContainer(bench, kWaterBottle) {}
TEthanolBottle::TEthanolBottle(QWidget* bench) : TReagentContainer(bench, kEthanolBottle) {}
TNaClBox::TNaClBox(QWidget* bench) : TReagentContainer(bench, kNaClBox) {}
TSugarBox::TSugarBox(QWidget* bench) : TReagentContainer(bench, kSugarBox) {}

void TReagentContainer::Fill() {
    // What it holds, in its own colour: white for the water, the ethanol and the white solids.
    Color = SubstanceOf(Kind())->look.solid;
    DrawContents();
}

void TReagentContainer::SetTilted(bool value) {
    if (value == Tilted) return;
    Tilted = value;
    compositions_.Clear();
    // Once the picture is gone the item stays a plain square: there is no buffer to draw into.
    if (!Image) return;
    if (LoadImage(Tilted ? look_.tilted : look_.upright, look_.message)) {
        Buffer = QImage(Image->size(), QImage::Format_RGB32);
    } else {
        Buffer.reset();
    }
    held_.reset();
    PaintOpaquelyWhileBuffered(*this, Buffer);
    if (Tilted && Buffer) PrepareContainerLevels(look_.shape, Buffer->size());
    DrawContents();
}

void TReagentContainer::DrawContents() {
    if (!Image || !Buffer) return;
    const bool tilted = Tilted;
    const ContainerDrawingKey key =
        ContainerDrawingKeyOf(look_.shape, tilted, Amount(), Color);
    const QImage before = *Buffer;
    if (const auto* kept = tilted ? compositions_.Find(key, StreamFrame, *Image) : nullptr) {
        *Buffer = kept->image;
        StreamFrame = kept->frameAfter;
    } else {
        const int frameBefore = StreamFrame;
        if (!tilted || !DrawOverOlder(key)) {
            UnshareForFreshDrawing(*Buffer);
            DrawContainerRows(*Buffer, look_.shape, tilted, Amount(), Color, StreamFrame);
            // White in the picture is transparent, so the contents show through it.
            PixelCanvas(*Buffer).Overlay(*Image);
        }
        if (tilted) compositions_.Store(key, frameBefore, *Image, *Buffer, StreamFrame);
    }
    // A pouring container's stream moves at every step and its level now and then: only those
    // are painted again while it stays tilted in the same colour, otherwise all of it.
    std::optional<QRect> changed;
    if (tilted && held_ && held_->second == Image->cacheKey() &&
        ContainerLevelRedrawable(held_->first, key)) {
        changed = StreamBounds(look_.shape);
        if (held_->first.rows != key.rows) {
            *changed |= ContainerLevelBounds(look_.shape, Buffer->size(), held_->first.rows,
                                             key.rows);
        }
    }
    held_.emplace(key, Image->cacheKey());
    UpdateUnlessSame(*this, before, *Buffer, changed);
}

bool TReagentContainer::DrawOverOlder(const ContainerDrawingKey& key) {
    // The older of the two kept drawings, whose pixels nothing else shares, differs from the one
    // due in the rows between their levels and perhaps in the stream: those are painted over it.
    std::optional<CompositionCache<ContainerDrawingKey>::Entry> older =
        compositions_.TakeOtherThan(*Buffer);
    if (!older || older->picture != Image->cacheKey()) return false;
    if (!DrawContainerLevel(older->image, *Image, older->key, older->frameBefore, key,
                            StreamFrame))
        return false;
    *Buffer = std::move(older->image);
    return true;
}

void TReagentContainer::Paint(QPainter& painter) {
    // Painting only shows the last drawing: a repaint must not advance the stream.
    if (Buffer) {
        painter.drawImage(0, 0, *Buffer);
    } else {
        PaintMissing(painter);
    }
}

void TReagentContainer::MouseDown(Qt::MouseButton button, QPoint pos) {
    // A pouring container ignores presses until its pour ends.
    if (Tilted) return;
    if (button == Qt::LeftButton) {
        if (Model().Click(Id()) == ClickResult::Move) StartMove(pos);
    } else if (button == Qt::RightButton && Model().MayDrag(Id())) {
        StartDrag(pos);
        SetHomeHere();
    }
}

void TReagentContainer::MouseMove(QPoint pos) {
    if (Moving && !Tilted) FollowMouse(pos);
}

void TReagentContainer::MouseUp(Qt::MouseButton button, QPoint pos) {
    if (button == Qt::LeftButton) TBenchItem::MouseUp(button, pos);
}

QString TReagentContainer::HintText() const {
    // An empty container shows no hint.
    return Contents.ShowHint() ? TBenchItem::HintText() : QString();
}
