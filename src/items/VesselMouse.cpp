// A vessel's side of the mouse and of drag and drop: what it accepts, what a drop engages, and
// how left presses release one attachment at a time.
#include "Instruments.h"
#include "ReagentContainer.h"
#include "Services.h"
#include "VesselItem.h"

bool TVessel::Accepts(const TBenchItem* source) const {
    if (!source || source == this || PourPartner) return false;
    // A full vessel takes nothing, not even the meter or the rod.
    if (Contents.Volume >= Contents.Capacity()) return false;
    if (auto* container = qobject_cast<const TReagentContainer*>(source)) {
        return !container->PourPartner && container->Amount() > 0 &&
               Contents.AcceptsPourFrom(container->Kind());
    }
    if (auto* vessel = qobject_cast<const TVessel*>(source)) {
        // A vessel with a meter in it cannot be poured from.
        return !vessel->PourPartner && vessel->Contents.Volume > 0 && !vessel->Pycnometer &&
               Contents.AcceptsPourFrom(vessel->AsSource(), vessel->Contents.Matterial.Code);
    }
    if (auto* meter = qobject_cast<const TPycnometer*>(source))
        return !meter->Vessel && !Pycnometer && Contents.LiquidVolume > 0;
    if (auto* rod = qobject_cast<const TRod*>(source))
        return !rod->Vessel && !Rod && Contents.Volume > 0;
    return false;
}

bool TVessel::DragOver(TBenchItem* source, QPoint, DragState) {
    return Accepts(source);
}

void TVessel::DragDrop(TBenchItem* source, QPoint) {
    if (!source) return;
    auto* meter = qobject_cast<TPycnometer*>(source);
    auto* rod = qobject_cast<TRod*>(source);
    if (!PourPartner && !meter && !rod) StartPourFrom(source);
    if (!Pycnometer && meter) {
        Pycnometer = meter;
        PlacePycnometer();
        meter->Vessel = this;
        meter->SetReading(Contents.Concentration);
    }
    if (!Rod && rod) {
        Rod = rod;
        PlaceRod();
        rod->Vessel = this;
    }
}

void TVessel::StartPourFrom(TBenchItem* source) {
    auto* container = qobject_cast<TReagentContainer*>(source);
    auto* vessel = qobject_cast<TVessel*>(source);
    if (!container && !vessel) return;  // only bottles, boxes and vessels pour
    PourPartner = source;
    const bool combined = container
                              ? Contents.ApplyPourStart(container->Kind())
                              : Contents.ApplyPourStart(vessel->AsSource(), &vessel->Contents);
    if (!combined) {
        // Nothing this vessel can take: no pour.
        PourPartner = nullptr;
        return;
    }
    if (container) {
        container->SetTilted(1);
    } else {
        vessel->SetTilted(1);
        // A cylinder always pours out plain liquid.
        if (vessel->Contents.Kind() == VesselKind::Cylinder)
            vessel->Contents.SetPourMode(PourMode::OutLiquid);
    }
    // On the rim, its spout over the middle.
    source->SetPosition(Left() + width() / 2 - 5, Top() - source->height() - 1);
    StartPourTimer();
    if (container)
        container->PourPartner = this;
    else
        vessel->PourPartner = this;
}

void TVessel::EndDrag(TBenchItem* target) {
    if (IsWasteBin(target)) {
        // What stands in the vessel goes into the bin with it.
        if (Pycnometer) Pycnometer->Destroy();
        if (Rod) Rod->Destroy();
        ThrowInto(target);
        return;
    }
    ToggleFocusRect();
}

void TVessel::MouseDown(Qt::MouseButton button, QPoint pos) {
    if (Tilted) return;  // pouring out
    if (button == Qt::RightButton) {
        if (PourPartner || Balance) return;
        StartDrag(pos);
        HomeLeft = Left();
        HomeTop = Top();
        return;
    }
    if (button != Qt::LeftButton) return;
    if (PourPartner) {
        // Ends the pour into this vessel where it is. A pour that never got a timer has still
        // started its sound, and nothing else would ever stop it.
        PourPartner->ReturnHome();
        if (!Timer) Sound().StopAll();
        StopPourTimer();
        PourPartner = nullptr;
    } else if (!Pycnometer && !Rod && !Balance) {
        StartMove(pos);
    } else if (Balance) {
        // Off the balance, back to where it was dragged from, carrying meter and rod.
        SetPosition(HomeLeft, HomeTop);
        PlacePycnometer(false);
        PlaceRod(false);
        Balance->ReturnHome();
        Balance = nullptr;
    } else if (Pycnometer) {
        Pycnometer->ReturnHome();
        Pycnometer = nullptr;
    } else {
        Rod->ReturnHome();
        Rod = nullptr;
    }
}

void TVessel::MouseMove(QPoint pos) {
    if (Moving && !Tilted) FollowMouse(pos);
}

void TVessel::MouseUp(Qt::MouseButton button, QPoint pos) {
    if (button != Qt::LeftButton || !Moving) return;
    Moving = false;
    if (!Tilted) FollowMouse(pos);
    HomeLeft = Left();
    HomeTop = Top();
}
