// SPDX-License-Identifier: GPL-3.0-or-later
#include "PourSteps.h"

namespace {

void StepFromContainer(VesselModel& v, ContainerModel& container) {
    switch (container.Kind()) {
        case SourceKind::WaterBottle:
            PourSteps::PourFromWaterBottle(v, container);
            break;
        case SourceKind::EthanolBottle:
            PourSteps::PourFromEthanolBottle(v, container);
            break;
        case SourceKind::SaltBox:
            PourSteps::PourFromSaltBox(v, container);
            break;
        case SourceKind::SugarBox:
            PourSteps::PourFromSugarBox(v, container);
            break;
        default:
            break;
    }
}

}  // namespace

StepCase CaseOfStep(Real volume, Real capacity, Real step, Real rest, bool strict) {
    const Real room = capacity - volume;
    const bool lasts = strict ? rest - step > 0 : rest - step >= 0;
    if (volume + step <= capacity && lasts) return StepCase::Full;
    if (!lasts && rest <= room) return StepCase::Rest;
    return StepCase::Room;
}

void PourSteps::BeakerTick(VesselModel& v, const PourPartnerRef& partner) {
    const std::uint8_t mode = v.PourMode;
    if (partner.kind == PourPartnerRef::Kind::Container && partner.container) {
        // Mode 1 takes solids, mode 2 liquids, a mixture both.
        const bool solid = partner.container->IsSolid();
        if (mode == PourMode::InMixture || (mode == PourMode::InSolid && solid) ||
            (mode == PourMode::InLiquid && !solid))
            StepFromContainer(v, *partner.container);
        return;
    }
    if (partner.kind != PourPartnerRef::Kind::Vessel || !partner.vessel) return;
    VesselModel& src = *partner.vessel;
    if (src.Kind() == VesselKind::Cylinder) {
        if (mode == PourMode::InLiquid || mode == PourMode::InMixture) PourFromCylinder(v, src);
        return;
    }
    switch (mode) {
        case PourMode::InSolid:
            PourSolidFromBeaker(v, src);
            break;
        case PourMode::InLiquid:
            PourLiquidFromBeaker(v, src);
            break;
        case PourMode::InMixture:
            // Liquid first; what solid stays behind follows once the liquid is gone.
            if (src.LiquidVolume > 0)
                PourLiquidFromBeaker(v, src);
            else if (src.SolidVolume > 0)
                PourSolidFromBeaker(v, src);
            break;
        default:
            break;
    }
}

void PourSteps::CylinderTick(VesselModel& v, const PourPartnerRef& partner) {
    // Modes 2 and 7 take liquid alike; a cylinder takes nothing else.
    if (v.PourMode != PourMode::InLiquid && v.PourMode != PourMode::InMixture) return;
    if (partner.kind == PourPartnerRef::Kind::Container && partner.container) {
        if (!partner.container->IsSolid()) StepFromContainer(v, *partner.container);
    } else if (partner.kind == PourPartnerRef::Kind::Vessel && partner.vessel) {
        VesselModel& src = *partner.vessel;
        if (src.Kind() == VesselKind::Beaker)
            PourLiquidFromBeaker(v, src);
        else
            PourFromCylinder(v, src);
    }
}

void VesselModel::PourTick() {
    // Dissolving follows the mode the tick began with, also when its step ended the pour.
    const bool mixing = PourMode == PourMode::InMixture;
    const PourPartnerRef partner = host_->PourPartner();
    if (kind_ == VesselKind::Beaker) {
        PourSteps::BeakerTick(*this, partner);
        if (mixing) Dissolve();
    } else {
        PourSteps::CylinderTick(*this, partner);
    }
    host_->UpdateBalance();
}
