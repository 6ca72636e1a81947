// The pour steps: one tick's transfer from the partner into the receiving vessel. Every step
// keeps the order of its setters, since the redraws and the density depend on it.
#pragma once

#include "Vessel.h"

struct PourSteps {
    // One step each into v, which runs its own kind's version (a beaker's and a cylinder's
    // bottle steps differ in order).
    static void PourFromWaterBottle(VesselModel& v, ContainerModel& bottle);
    static void PourFromEthanolBottle(VesselModel& v, ContainerModel& bottle);
    static void PourFromSaltBox(VesselModel& v, ContainerModel& box) { FromBox(v, box, false); }
    static void PourFromSugarBox(VesselModel& v, ContainerModel& box) { FromBox(v, box, true); }
    static void PourLiquidFromBeaker(VesselModel& v, VesselModel& src) { LiquidFromVessel(v, src); }
    static void PourFromCylinder(VesselModel& v, VesselModel& src) { LiquidFromVessel(v, src); }
    static void PourSolidFromBeaker(VesselModel& v, VesselModel& src);

    static void BeakerTick(VesselModel& v, const PourPartnerRef& partner);
    static void CylinderTick(VesselModel& v, const PourPartnerRef& partner);

private:
    static void BeakerFromBottle(VesselModel& v, ContainerModel& bottle, bool ethanol);
    static void CylinderFromBottle(VesselModel& v, ContainerModel& bottle, bool ethanol);
    static void FromBox(VesselModel& v, ContainerModel& box, bool sugar);
    static void LiquidFromVessel(VesselModel& v, VesselModel& src);
    static void CarryShares(VesselModel& v, VesselModel& src);
    static void TurnToSolid(VesselModel& src);
    static void EndOfPour(VesselModel& v) { v.host_->EndOfPour(); }
};
