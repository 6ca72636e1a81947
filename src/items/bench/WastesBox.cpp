// SPDX-License-Identifier: GPL-3.0-or-later
#include "WastesBox.h"

#include <QPainter>

// Shows a bin from one picture with two halves side by side, closed on the left and open on the
// right, and accepts the items for which the model decides ThrowAway. DragOver moves the lid and
// gives the answer; DragDrop asks the model again, then leaves the removal to the base class.
TWastesBox::TWastesBox(QWidget* bench) : TBenchItem(bench, ItemKind::WasteBin) {
    LoadImage("WASTEBOX7", "WasteBox image not loaded", /*halfWidth=*/true);
    SetHint(tr("Κάδος απορριμάτων"));
}

bool TWastesBox::Takes(const TBenchItem* source) const {
    return source && Model().Decide(source->Id(), Id()) == DropAction::ThrowAway;
}

bool TWastesBox::DragOver(TBenchItem* source, QPoint, DragState state) {
    if (!Takes(source)) return false;
    // Leave closes the lid yet still returns true, as DragManager takes that answer for the drop.
    ShowLid(state != DragState::Leave);
    return true;
}

void TWastesBox::DragDrop(TBenchItem* source, QPoint pos) {
    if (!Takes(source)) return;
    ShowLid(false);
    TBenchItem::DragDrop(source, pos);
}

void TWastesBox::ShowLid(bool open) {
    if (!Image || lidOpen_ == open) return;
    lidOpen_ = open;
    update();
}

void TWastesBox::Paint(QPainter& painter) {
    if (!Image) {
        PaintMissing(painter);
        return;
    }
    const int half = Image->width() / 2;
    // With a picture 120 wide, the open half starts at 60.
    const QRect source(lidOpen_ ? half : 0, 0, half, Image->height());
    painter.drawImage(QRect(QPoint(), Bounds().size()), *Image, source);
}
