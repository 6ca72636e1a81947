// The pour steps: one tick's transfer from the partner into the receiving vessel. Every step
// keeps the order of its setters, since the redraws and the density depend on it.
#pragma once

#include "Vessel.h"

struct PourSteps {
    // Into a beaker.
    static void FromBottle(VesselModel& v, ContainerModel& bottle, bool ethanol);
    static void FromBox(VesselModel& v, ContainerModel& box, bool sugar);
    static void SolidFromBeaker(VesselModel& v, VesselModel& src);
    // Into a cylinder.
    static void CylinderFromBottle(VesselModel& v, ContainerModel& bottle, bool ethanol);
    // Liquid from a beaker or a cylinder, into either vessel.
    static void LiquidFromVessel(VesselModel& v, VesselModel& src);

    static void BeakerTick(VesselModel& v, const PourPartnerRef& partner);
    static void CylinderTick(VesselModel& v, const PourPartnerRef& partner);

private:
    static void CarryShares(VesselModel& v, VesselModel& src);
    static void TurnToSolid(VesselModel& src);
    static void EndOfPour(VesselModel& v) { v.host_->EndOfPour(); }
};
