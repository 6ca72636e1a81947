// SPDX-License-Identifier: GPL-3.0-or-later

#include <QMoveEvent>

#include "Instruments.h"
#include "VesselItem.h"

TVessel* TProbe::Vessel() const {
    return qobject_cast<TVessel*>(ViewOf(State().vessel));
}

void TProbe::ShowRebuilt(const Place& place) {
    TBenchItem::ShowRebuilt(place);
    // Standing in a vessel, it shows through the glass.
    if (State().vessel) SendToBack();
    LeaveToVessel(Vessel());
}

void TProbe::GoHome() {
    TBenchItem::GoHome();
    // Home is out of every vessel, though the model lets go of it only once it is there.
    LeaveToVessel(nullptr);
}

void TProbe::LeaveToVessel(const TVessel* vessel) {
    if (!vessel || vessel->Tilted) {
        if (leftToVessel_) clearMask();
        leftToVessel_.reset();
        return;
    }
    // A stirring rod comes here at every step, mostly along the vessel's width: the part left
    // to the vessel stays the same and so does the mask.
    const QRect own = Bounds(), its = vessel->Bounds();
    const LeftPart part{own.size(), QRect(QPoint(), own.size()) & its.translated(-own.topLeft())};
    if (leftToVessel_ == part) return;
    leftToVessel_ = part;
    setMask(QRegion(rect()).subtracted(Zoom().PixelsCovering(part.within)));
}

void TProbe::StandIn(const TBenchItem& vessel) {
    LeaveToVessel(qobject_cast<const TVessel*>(&vessel));
}

void TProbe::ShowZoom() {
    // The part left to the vessel is the same in units, but the mask is in pixels.
    leftToVessel_.reset();
    clearMask();
    LeaveToVessel(Vessel());
}

void TProbe::MouseDown(Qt::MouseButton button, QPoint pos) {
    if (Model().Click(Id()) == ClickResult::Ignored) return;  // standing in a vessel
    if (button == Qt::LeftButton) {
        // A left press first takes the probe back to where its last move ended.
        StartMove(pos);
        SetPosition(Home().x(), Home().y());
    } else if (button == Qt::RightButton) {
        StartDrag(pos);  // home is kept: it is only where a move ended
    }
}

void TProbe::MouseMove(QPoint pos) {
    if (Moving && !Vessel()) FollowMouse(pos);
}

void TProbe::MouseUp(Qt::MouseButton button, QPoint pos) {
    if (button != Qt::LeftButton || !Moving || Vessel()) return;
    Moving = false;
    FollowMouse(pos);
    SetHomeHere();
}

void TProbe::moveEvent(QMoveEvent* event) {
    TBenchItem::moveEvent(event);
    LeaveToVessel(Vessel());
}
