// SPDX-License-Identifier: GPL-3.0-or-later
// A vessel's side of the mouse: a left press lets go of one thing at a time, as the bench model
// orders it, and moves the vessel when nothing is left; a right press picks it up.
#include "VesselItem.h"

void TVessel::MouseDown(Qt::MouseButton button, QPoint pos) {
    if (Tilted) return;  // pouring out
    if (button == Qt::RightButton) {
        if (!Model().MayDrag(Id())) return;
        StartDrag(pos);
        SetHomeHere();
        return;
    }
    if (button != Qt::LeftButton) return;
    if (Model().Click(Id()) == ClickResult::Move) StartMove(pos);
}

void TVessel::MouseMove(QPoint pos) {
    if (Moving && !Tilted) FollowMouse(pos);
}

void TVessel::MouseUp(Qt::MouseButton button, QPoint pos) {
    if (button != Qt::LeftButton || !Moving) return;
    Moving = false;
    if (!Tilted) FollowMouse(pos);
    SetHomeHere();
}
