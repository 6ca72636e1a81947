// SPDX-License-Identifier: GPL-3.0-or-later
#include "PourSteps.h"

void PourSteps::StepFromContainer(VesselModel& v, ContainerModel& container) {
    const Substance& held = *container.Substance();
    if (held.phase == SubstancePhase::Liquid)
        FromBottle(v, container, &held == &SubstanceNamed("ethanol"));
    else
        FromBox(v, container, held);
}

StepCase CaseOfStep(Real volume, Real capacity, Real step, Real rest, bool strict) {
    const Real room = capacity - volume;
    const bool lasts = strict ? rest - step > 0 : rest - step >= 0;
    if (volume + step <= capacity && lasts) return StepCase::Full;
    if (!lasts && rest <= room) return StepCase::Rest;
    return StepCase::Room;
}

void PourSteps::Tick(VesselModel& v, const PourPartnerRef& partner) {
    const PourMode mode = v.c_.pourMode;
    const bool takesSolid = v.Info().holdsSolid;
    const bool liquidMode = mode == PourMode::InLiquid || mode == PourMode::InMixture;
    if (partner.kind == PourPartnerRef::Kind::Container && partner.container) {
        // Mode 1 takes solids, mode 2 liquids, a mixture both; a vessel that holds no solid
        // takes none.
        const bool takes =
            partner.container->IsSolid()
                ? takesSolid && (mode == PourMode::InSolid || mode == PourMode::InMixture)
                : liquidMode;
        if (takes) StepFromContainer(v, *partner.container);
        return;
    }
    if (partner.kind != PourPartnerRef::Kind::Vessel || !partner.vessel) return;
    VesselModel& src = *partner.vessel;
    // Liquid alone moves when either side holds no solid.
    if (!takesSolid || !src.Info().holdsSolid) {
        if (liquidMode) LiquidFromVessel(v, src);
        return;
    }
    switch (mode) {
        case PourMode::InSolid:
            SolidFromVessel(v, src);
            break;
        case PourMode::InLiquid:
            LiquidFromVessel(v, src);
            break;
        case PourMode::InMixture:
            // Liquid first; what solid stays behind follows once the liquid is gone.
            if (src.c_.liquidVolume > 0)
                LiquidFromVessel(v, src);
            else if (src.SolidVolume() > 0)
                SolidFromVessel(v, src);
            break;
        case PourMode::None:
        case PourMode::OutSolid:
        case PourMode::OutLiquid:
        case PourMode::OutMixture:
            break;  // not a receiving mode
    }
}

void VesselModel::PourTick() {
    // Dissolving follows the mode the tick began with, also when its step ended the pour.
    const bool mixing = c_.pourMode == PourMode::InMixture;
    PourSteps::Tick(*this, host_->PourPartner());
    if (mixing && info_.holdsSolid) Dissolve();
    host_->UpdateBalance();
}
