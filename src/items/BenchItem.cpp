#include "BenchItem.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "DragManager.h"
#include "Services.h"

TBenchItem::TBenchItem(QWidget* bench) : QWidget(bench) {
    // A right press starts a drag, never a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    show();
}

TBenchItem::~TBenchItem() {
    DragManager::Instance().Forget(this);
}

bool TBenchItem::DragOver(TBenchItem*, QPoint, DragState) {
    return false;
}

void TBenchItem::DragDrop(TBenchItem*, QPoint) {}

void TBenchItem::EndDrag(TBenchItem* target) {
    if (IsWasteBin(target)) {
        ThrowInto(target);
        return;
    }
    ToggleFocusRect();
}

void TBenchItem::ThrowInto(TBenchItem* bin) {
    bin->ReturnHome();
    Destroy();
}

void TBenchItem::Destroy() {
    DragManager::Instance().Forget(this);
    hide();
    // Off the bench now, so nothing finds it; deleted once the event that led here has returned.
    setParent(nullptr);
    deleteLater();
}

bool TBenchItem::LoadImage(const QString& name, const QString& message, bool halfWidth) {
    Image = LoadPicture(name);
    if (Image) {
        resize(halfWidth ? Image->width() / 2 : Image->width(), Image->height());
        return true;
    }
    ShowMessage(message);
    resize(64, 64);
    return false;
}

void TBenchItem::MouseDown(Qt::MouseButton button, QPoint pos) {
    if (button == Qt::LeftButton) StartMove(pos);
}

void TBenchItem::MouseMove(QPoint pos) {
    if (Moving) FollowMouse(pos);
}

void TBenchItem::MouseUp(Qt::MouseButton, QPoint pos) {
    if (!Moving) return;
    Moving = false;
    FollowMouse(pos);
}

void TBenchItem::StartMove(QPoint pos) {
    Moving = true;
    BringToFront();
    GrabX = pos.x();
    GrabY = pos.y();
}

void TBenchItem::FollowMouse(QPoint pos) {
    SetPosition(Left() + pos.x() - GrabX, Top() + pos.y() - GrabY);
}

void TBenchItem::StartDrag(QPoint pos) {
    // A drag takes over from a move the left button may have begun: the drag swallows that
    // button's release, and the item would otherwise go on following the pointer.
    Moving = false;
    DragManager::Instance().BeginDrag(this, mapToGlobal(pos));
    ToggleFocusRect();
}

void TBenchItem::ToggleFocusRect() {
    focusRect_ = !focusRect_;
    update();
}

void TBenchItem::Paint(QPainter& painter) {
    if (Image) {
        painter.drawImage(0, 0, *Image);
    } else {
        PaintMissing(painter);
    }
}

void TBenchItem::PaintMissing(QPainter& painter) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void TBenchItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
    if (focusRect_) {
        // A dotted rectangle over the bounds, as a focus rectangle is drawn by inverting.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void TBenchItem::mousePressEvent(QMouseEvent* event) {
    // While this item is being dragged, other buttons do nothing.
    if (DragManager::Instance().IsSource(this)) return;
    MouseDown(event->button(), event->position().toPoint());
}

void TBenchItem::mouseMoveEvent(QMouseEvent* event) {
    if (DragManager::Instance().IsSource(this)) {
        DragManager::Instance().MouseMove(event->globalPosition().toPoint());
        return;
    }
    MouseMove(event->position().toPoint());
}

void TBenchItem::mouseReleaseEvent(QMouseEvent* event) {
    if (DragManager::Instance().IsSource(this)) {
        if (event->button() == Qt::RightButton) {
            DragManager::Instance().MouseRelease(event->globalPosition().toPoint());
        }
        return;
    }
    MouseUp(event->button(), event->position().toPoint());
}

void TBenchItem::mouseDoubleClickEvent(QMouseEvent* event) {
    if (DragManager::Instance().IsSource(this)) return;
    // As on the classic desktop: the double click, then the press that came with it.
    if (event->button() == Qt::LeftButton) DblClick();
    MouseDown(event->button(), event->position().toPoint());
}

bool TBenchItem::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString text = HintText();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}
