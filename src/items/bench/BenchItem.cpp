// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchItem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>

#include "Bench.h"
#include "DragManager.h"
#include "KeyboardUse.h"
#include "Services.h"

TBenchItem::TBenchItem(QWidget* surface, ItemKind kind)
    : QWidget(surface), bench_(TBench::Of(surface)) {
    if (bench_) id_ = bench_->Enlist(this, kind);
    // A right press starts a drag, never a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    clickWait_.setSingleShot(true);
    connect(&clickWait_, &QTimer::timeout, this, &TBenchItem::ClickWaitEnded);
    show();
}

TBenchItem::~TBenchItem() {
    DragManager::Instance().Forget(this);
    if (bench_) bench_->Dismiss(this);
}

BenchModel& TBenchItem::Model() const {
    // An item put anywhere but on a bench (or left over after its bench went) stands alone.
    static BenchModel alone;
    return bench_ ? bench_->Model() : alone;
}

const BenchItemState& TBenchItem::State() const {
    static const BenchItemState gone;
    const BenchItemState* state = Model().Item(id_);
    return state ? *state : gone;
}

const BenchZoom& TBenchItem::Zoom() const {
    // An item off the bench is drawn at its own size.
    static const BenchZoom none;
    return bench_ ? bench_->Zoom() : none;
}

TBenchItem* TBenchItem::ViewOf(ItemId id) const {
    return bench_ && id != NoItem ? bench_->ViewOf(id) : nullptr;
}

bool TBenchItem::MayMove() const {
    const BenchItemState& s = State();
    return s.tilt == Tilt::Upright && s.pourPartner == NoItem && s.probes.empty() &&
           s.balance == NoItem && s.vessel == NoItem && s.load == NoItem;
}

bool TBenchItem::DragOver(TBenchItem* source, QPoint, DragState) {
    return source && Model().Decide(source->Id(), Id()) != DropAction::Refuse;
}

void TBenchItem::DragDrop(TBenchItem* source, QPoint) {
    if (source) Model().Drop(source->Id(), Id());
}

void TBenchItem::EndDrag(TBenchItem*) {
    // Thrown away by the drop: nothing is left to show.
    if (!Model().Has(Id())) return;
    ToggleFocusRect();
}

QPoint TBenchItem::Home() const {
    const Place& place = State().place;
    return {place.homeLeft, place.homeTop};
}

void TBenchItem::GoHome() {
    SetPosition(Home().x(), Home().y());
    BackInPlace();
}

void TBenchItem::PutOnRimOf(const TBenchItem& receiver) {
    SetPosition(receiver.Left() + receiver.Bounds().width() / 2 - 5,
                receiver.Top() - Bounds().height() - 1);
    inFrontBeforePour_.clear();
    if (!parentWidget()) return;
    const QObjectList& siblings = parentWidget()->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        if (auto* item = qobject_cast<QWidget*>(siblings[i])) inFrontBeforePour_.append(item);
    }
    raise();
}

void TBenchItem::BackInPlace() {
    // With none of them left, it was the front one and stays so.
    for (const QPointer<QWidget>& item : std::as_const(inFrontBeforePour_)) {
        if (item && parentWidget() && item->parentWidget() == parentWidget()) {
            stackUnder(item);
            break;
        }
    }
    inFrontBeforePour_.clear();
}

void TBenchItem::ShowRebuilt(const Place& place) {
    Model().SetHome(Id(), place.homeLeft, place.homeTop);
    SetPosition(place.left, place.top);
    ShowTilt();
    ShowContents();
    ShowDisplay();
    ShowStirring();
}

void TBenchItem::SetHomeHere() {
    Model().SetHome(Id(), Left(), Top());
}

void TBenchItem::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    NotePlace();
}

void TBenchItem::NotePlace() {
    Model().SetPlace(Id(), Left(), Top());
}

void TBenchItem::RefreshToolTip() {
    if (!QToolTip::isVisible() || !underMouse()) return;
    const QString text = HintText();
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(QCursor::pos(), text, this);
    }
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
        SetSize(QSize(halfWidth ? Image->width() / 2 : Image->width(), Image->height()));
        return true;
    }
    ShowMessage(message);
    SetSize(QSize(64, 64));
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
    DragManager::Instance().BeginDrag(this, mapToGlobal(Zoom().ToPixels(pos)));
    ToggleFocusRect();
}

void TBenchItem::ToggleFocusRect() {
    focusRect_ = !focusRect_;
    update();
}

void TBenchItem::Paint(QPainter& painter) {
    if (Image) {
        painter.drawImage(ShownPart().topLeft(), *Image);
    } else {
        PaintMissing(painter);
    }
}

void TBenchItem::PaintMissing(QPainter& painter) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(ShownPart().adjusted(0, 0, -1, -1));
}

namespace {

// A green frame inside the item's bounds, wider on the item under the pointer: green reads as
// "goes here" and stands apart from the blue keyboard mark.
void PaintTargetMark(QPainter& painter, QRect bounds, TargetMark mark) {
    const int width = mark == TargetMark::Under ? 4 : 2;
    const QColor colour = mark == TargetMark::Under ? QColor(0, 150, 60) : QColor(60, 190, 100);
    PaintFrame(painter, bounds, width, colour);
}

}  // namespace

TargetMark TBenchItem::Mark() const {
    return DragManager::Instance().MarkOf(this);
}

void TBenchItem::paintEvent(QPaintEvent* event) {
    paintedRect_ = Zoom().UnitsCovering(event->rect());
    QPainter painter(this);
    // Pictures are enlarged pixel for pixel, as on a dense screen.
    if (Zoom().Factor() != 1) painter.scale(Zoom().Factor(), Zoom().Factor());
    Paint(painter);
    if (focusRect_) {
        // A dotted rectangle over the bounds, as a focus rectangle is drawn by inverting.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ShownPart().adjusted(0, 0, -1, -1));
    }
    if (const TargetMark mark = Mark(); mark != TargetMark::None) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        PaintTargetMark(painter, ShownPart(), mark);
    }
    if (hasFocus() && KeyboardInUse()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        PaintFocusMark(painter, ShownPart());
    }
}

void TBenchItem::keyPressEvent(QKeyEvent* event) {
    if (!bench_ || !bench_->ItemKey(this, event)) QWidget::keyPressEvent(event);
}

void TBenchItem::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Reached by the keyboard, the item comes into view; a click never scrolls the bench.
    const Qt::FocusReason reason = event->reason();
    const bool byKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (bench_ && byKeys) bench_->EnsureVisible(this);
    update();
}

void TBenchItem::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Qt gives the mouse to the widget that got the first press of a gesture, and delivers the
// releases only to it. A press that comes while another button is held, a button this item never
// saw go down (its press closed a menu, or landed elsewhere), is one whose release nobody will
// get: a move or drag started on it would go on after every button is up. Such a press is left
// alone, as the press before it was.
// A press on the part of the widget where the item does not show (around a stirring rod) is the
// bench's, as if the widget were not there.
bool TBenchItem::Shows(QMouseEvent& event) const {
    if (ShownPart().contains(WidgetPoint(event.position()))) return true;
    event.ignore();
    return false;
}

QPoint TBenchItem::ItemPoint(const QMouseEvent& event) const {
    return WidgetPoint(event.position()) - ShownPart().topLeft();
}

bool TBenchItem::TakesPress(const QMouseEvent& event) {
    pressedHere_ &= event.buttons();
    const Qt::MouseButtons others = event.buttons() & ~event.button();
    if (others & ~pressedHere_) return false;
    pressedHere_ |= event.button();
    return true;
}

void TBenchItem::mousePressEvent(QMouseEvent* event) {
    if (!Shows(*event)) return;
    if (!TakesPress(*event)) return;
    // While this item is being dragged, other buttons do nothing.
    if (DragManager::Instance().IsSource(this)) return;
    const QPoint pos = ItemPoint(*event);
    if (event->button() == Qt::LeftButton && PressLetsGo(pos)) {
        waitingAt_ = pos;
        clickWait_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return;
    }
    MouseDown(event->button(), pos);
}

void TBenchItem::ClickWaitEnded() {
    clickWait_.stop();
    // The bench may have changed meanwhile (a pour ran out, a key let go already).
    if (PressLetsGo(waitingAt_)) MouseDown(Qt::LeftButton, waitingAt_);
}

void TBenchItem::mouseMoveEvent(QMouseEvent* event) {
    if (DragManager::Instance().IsSource(this)) {
        DragManager::Instance().MouseMove(event->globalPosition().toPoint());
        return;
    }
    MouseMove(ItemPoint(*event));
}

void TBenchItem::mouseReleaseEvent(QMouseEvent* event) {
    pressedHere_ &= event->buttons();
    if (DragManager::Instance().IsSource(this)) {
        if (event->button() == Qt::RightButton) {
            DragManager::Instance().MouseRelease(event->globalPosition().toPoint());
        }
        return;
    }
    MouseUp(event->button(), ItemPoint(*event));
}

void TBenchItem::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!Shows(*event)) return;
    if (!TakesPress(*event)) return;
    if (DragManager::Instance().IsSource(this)) return;
    // As on the classic desktop: the double click, then the press that came with it; but a
    // double click lets nothing go, neither the held-back first press nor this one.
    const QPoint pos = ItemPoint(*event);
    if (event->button() == Qt::LeftButton) {
        clickWait_.stop();
        DblClick();
        if (PressLetsGo(pos)) return;
    }
    MouseDown(event->button(), pos);
}

bool TBenchItem::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString text = HintText();
        const QPoint at = WidgetPoint(static_cast<QHelpEvent*>(event)->pos());
        if (text.isEmpty() || !ShownPart().contains(at)) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}
