#include "PourSteps.h"

void PourSteps::BeakerTick(VesselModel& v, const PourPartnerRef& partner) {
    const std::uint8_t mode = v.PourMode;
    if (partner.kind == PourPartnerRef::Kind::Container && partner.container) {
        ContainerModel& container = *partner.container;
        const bool solid = container.IsSolid();
        // Mode 1 takes solids, mode 2 liquids, a mixture both.
        const bool matches = mode == PourMode::InMixture || (mode == PourMode::InSolid && solid) ||
                             (mode == PourMode::InLiquid && !solid);
        if (!matches) return;
        if (solid)
            FromBox(v, container, container.Kind() == SourceKind::SugarBox);
        else
            FromBottle(v, container, container.Kind() == SourceKind::EthanolBottle);
        return;
    }
    if (partner.kind != PourPartnerRef::Kind::Vessel || !partner.vessel) return;
    VesselModel& src = *partner.vessel;
    if (src.Kind() == VesselKind::Cylinder) {
        if (mode == PourMode::InLiquid || mode == PourMode::InMixture) LiquidFromVessel(v, src);
        return;
    }
    switch (mode) {
        case PourMode::InSolid:
            SolidFromBeaker(v, src);
            break;
        case PourMode::InLiquid:
            LiquidFromVessel(v, src);
            break;
        case PourMode::InMixture:
            // Liquid first; what solid stays behind follows once the liquid is gone.
            if (src.LiquidVolume > 0)
                LiquidFromVessel(v, src);
            else if (src.SolidVolume > 0)
                SolidFromBeaker(v, src);
            break;
        default:
            break;
    }
}

void PourSteps::CylinderTick(VesselModel& v, const PourPartnerRef& partner) {
    // Modes 2 and 7 take liquid alike; a cylinder takes nothing else.
    if (v.PourMode != PourMode::InLiquid && v.PourMode != PourMode::InMixture) return;
    if (partner.kind == PourPartnerRef::Kind::Container && partner.container) {
        ContainerModel& bottle = *partner.container;
        if (bottle.IsSolid()) return;
        CylinderFromBottle(v, bottle, bottle.Kind() == SourceKind::EthanolBottle);
    } else if (partner.kind == PourPartnerRef::Kind::Vessel && partner.vessel) {
        LiquidFromVessel(v, *partner.vessel);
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
