// SPDX-License-Identifier: GPL-3.0-or-later
// The pour steps: one tick's transfer from the partner into the receiving vessel. Every step
// keeps the order of its setters, since the redraws and the density depend on it.
#pragma once

#include "Vessel.h"

// What one step moves. A step that would both empty the source and overfill the vessel moves the
// source's rest when it fits in the room left, or the room's worth otherwise: the vessel never
// counts more or less than came in, nor holds more than its capacity.
enum class StepCase : std::uint8_t {
    Full,  // a full step
    Rest,  // the source runs out: its rest moves and the pour ends
    Room,  // the vessel fills: the room left moves and the pour ends
};

// `rest`: what the source holds; `strict`: a source holding exactly one step counts as running
// out (vessels), rather than giving a last full step (bottles and boxes).
StepCase CaseOfStep(Real volume, Real capacity, Real step, Real rest, bool strict);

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
    // The ethanol and dissolved solid that go with `liquid` ml of the source's liquid.
    static void CarryShares(VesselModel& v, VesselModel& src, Real liquid);
    static void TurnToSolid(VesselModel& src);
    static void EndOfPour(VesselModel& v) { v.host_->EndOfPour(); }
};
