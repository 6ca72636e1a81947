// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "Bench.h"
#include "Instruments.h"
#include "Services.h"
#include "VesselItem.h"

TRod::TRod(QWidget* bench) : TProbe(bench, ItemKind::Rod) {
    LoadImage("ROD7", "Rod image not loaded");
}

void TRod::StartTimer() {
    if (timerAsked_) return;
    timerAsked_ = true;
    if (!Timer) MakeTimer();
}

void TRod::MakeTimer() {
    Timer = CreateTimer(this, 50, [this] { StirTick(); });
    if (!Timer) ShowMessage("No more Timers");
}

void TRod::StirTick() {
    TVessel* vessel = Vessel();
    // A rod taken off the bench, on its way to deletion, stirs no more.
    if (!vessel || !parentWidget()) return;
    const StirPath path = vessel->Description().stirPath;
    if (path.empty()) return;
    const StirStep& s = path[static_cast<std::size_t>(Step - 1)];
    SwingBy(QPoint(s.dx, s.dy), path, *vessel);
    Step = Step >= static_cast<int>(path.size()) ? 1 : Step + 1;
}

void TRod::ShowStirring() {
    if (State().stirring) {
        StartTimer();
        return;
    }
    timerAsked_ = false;
    Step = 1;
    EndSwing();
    // The timer stays: its ticks do nothing without a vessel, and the next stir reuses it.
}

void TRod::GoHome() {
    EndSwing();
    TProbe::GoHome();
}

void TRod::ShowRebuilt(const Place& place) {
    EndSwing();
    TProbe::ShowRebuilt(place);
}

QRect TRod::ShownPart() const {
    return swing_ ? QRect(swing_->at, swing_->size) : TProbe::ShownPart();
}

void TRod::Paint(QPainter& painter) {
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
        TProbe::Paint(painter);
        return;
    }
    // Alone behind its swing, the rod shows the bench's background around itself. A step
    // repaints the rod's place and a strip beside it, which the rod's picture with a margin of
    // background all round covers: one opaque copy, where filling first and blending the
    // picture over it would cost three times as much.
    const QColor background = BenchBackground().color();
    const QRect framed = ShownPart().adjusted(-1, -1, 1, 1);
    if (!framed.contains(PaintedRect())) {
        for (const QRect& r : QRegion(PaintedRect()) - framed) painter.fillRect(r, background);
    }
    if (!Image) {
        painter.fillRect(framed, background);
        TProbe::Paint(painter);
        return;
    }
    if (framed_.size() != framed.size() || framedOn_ != background) {
        framed_ = QImage(framed.size(), QImage::Format_RGB32);
        framed_.fill(background);
        QPainter onto(&framed_);
        onto.drawImage(1, 1, *Image);
        framedOn_ = background;
    }
    painter.drawImage(framed.topLeft(), framed_);
}

QBrush TRod::BenchBackground() const {
    const QWidget* bench = parentWidget();
    return bench->palette().brush(bench->backgroundRole());
}

bool TRod::AloneBehind() const {
    // Children are in stacking order, the backmost first.
    for (const QObject* child : parentWidget()->children()) {
        if (child == this) return true;
        const auto* item = qobject_cast<const QWidget*>(child);
        if (item && item->isVisible() && item->geometry().intersects(geometry())) return false;
    }
    return true;
}

void TRod::ShowBehindChanged() {
    if (swing_) ShowOpaque();
}

void TRod::ShowOpaque() {
    // A rod taken off the bench (on its way to deletion) has nothing behind it to show.
    if (!parentWidget()) return;
    const bool opaque = AloneBehind() && BenchBackground().style() == Qt::SolidPattern;
    if (opaque == testAttribute(Qt::WA_OpaquePaintEvent)) return;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

void TRod::SwingBy(QPoint by, StirPath path, TVessel& vessel) {
    if (!swing_ || !TProbe::ShownPart().contains(ShownPart().translated(by))) BeginSwing(path);
    ShowOpaque();
    const QRect before = ShownPart();
    swing_->at += by;
    const QRect changed = before | ShownPart();
    UpdatePart(changed);
    vessel.ShowProbeMoved(changed.translated(Bounds().topLeft()));
    NotePlace();
}

void TRod::BeginSwing(StirPath path) {
    const QRect shown = ShownRect();
    QRect box = shown;
    QPoint at = shown.topLeft();
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        const StirStep& s = path[(static_cast<std::size_t>(Step - 1) + i) % n];
        at += QPoint(s.dx, s.dy);
        box |= QRect(at, shown.size());
    }
    swing_ = Swing{shown.topLeft() - box.topLeft(), shown.size()};
    SetBounds(box);
    LeaveToVessel(Vessel());
    if (TBench* bench = BenchOf(this)) bench->WatchBehind(this, true);
}

void TRod::EndSwing() {
    if (!swing_) return;
    const QRect shown = ShownRect();
    swing_.reset();
    if (TBench* bench = BenchOf(this)) bench->WatchBehind(this, false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    SetBounds(shown);
    LeaveToVessel(Vessel());
}
