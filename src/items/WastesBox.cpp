/*
 * A bin drawn from one picture that holds the closed lid in its left half and the open lid in its
 * right. Dragging an acceptable item over it switches halves, and leaving or dropping switches
 * back.
 */
#include "WastesBox.h"

#include <QPainter>

TWastesBox::TWastesBox(QWidget* bench) : TBenchItem(bench) {
    LoadImage("WASTEBOX7", "WasteBox image not loaded", /*halfWidth=*/true);
    SetHint(tr("Κάδος απορριμάτων"));
}

bool IsWasteBin(const TBenchItem* item) {
    return qobject_cast<const TWastesBox*>(item) != nullptr;
}

bool TWastesBox::Takes(const TBenchItem* source) {
    return source && !IsWasteBin(source) && source->MayBeThrownAway();
}

bool TWastesBox::DragOver(TBenchItem* source, QPoint, DragState state) {
    if (!Takes(source)) return false;
    ShowLid(state != DragState::Leave);
    return true;
}

// Only closes the lid; the dropped item is not touched here.
void TWastesBox::DragDrop(TBenchItem* source, QPoint) {
    if (Takes(source)) ShowLid(false);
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
    // With a 200 px picture, the open lid is read from x = 100.
    const int half = Image->width() / 2;
    const QRect source(lidOpen_ ? half : 0, 0, half, Image->height());
    painter.drawImage(QRect(0, 0, width(), height()), *Image, source);
}
