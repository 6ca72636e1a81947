// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

namespace {

class NoVesselHost final : public VesselHost {
public:
    void DrawContents() override {}
    void DrawMixture() override {}
    void ConcentrationChanged(Real) override {}
    void UpdateBalance() override {}
    PourPartnerRef PourPartner() const override { return {}; }
    void EndOfPour() override {}
    void StopPourTimer() override {}
    void PlaySound(const char*) override {}
};

// Less liquid than this is what the sums of steps leave over in a vessel poured out: none to speak
// of. Its density would be one rounding error divided by another, below zero or far above any
// liquid's.
constexpr Real LiquidSpeck = 1e-9L;

}  // namespace

VesselModel::VesselModel(VesselKind kind, VesselHost* host) : info_(InfoOf(kind)), host_(host) {
    static NoVesselHost noHost;
    if (!host_) host_ = &noHost;
}

void VesselModel::SetVolume(Real x) {
    if (x != c_.volume) {
        c_.volume = x;
        host_->DrawContents();
    }
    UpdateHint();
}

void VesselModel::SetLiquidVolume(Real x) {
    c_.liquidVolume = x;
    if (info_.hint == HintRule::AnyQuantity) UpdateHint();
    UpdateDensity();
}

void VesselModel::SetSolidVolume(Real x) {
    c_.solidVolume = x;
    if (!info_.holdsSolid) return;  // nothing depends on it
    UpdateHint();
    UpdateDensity();
}

void VesselModel::SetMass(Real x) {
    c_.mass = x;
}

void VesselModel::SetConcentration(Real x) {
    c_.concentration = x;
    host_->ConcentrationChanged(x);
}

void VesselModel::SetPourMode(PourMode mode) {
    c_.pourMode = mode;
    const PourPartnerRef partner = host_->PourPartner();
    if (!partner.IsSet()) return;
    const char* sound = info_.sound(mode, partner);
    // Restarted on every call, also when the mode stays the same.
    if (sound) host_->PlaySound(sound);
}

void VesselModel::UpdateHint() {
    const bool show = info_.hint == HintRule::VolumeOnly
                          ? c_.volume > 0
                          : c_.volume > 0 || c_.solidVolume > 0 || c_.liquidVolume > 0;
    if (show == c_.showHint) return;
    c_.showHint = show;
    host_->HintChanged();
}

void VesselModel::UpdateDensity() {
    const ContentCode code = c_.matterial.Code;
    if (info_.density == DensityRule::ByCode) {
        switch (code) {
            case ContentCode::Water:
                c_.density = Densities::Water;
                break;
            case ContentCode::Ethanol:
                c_.density = Densities::Ethanol;
                break;
            case ContentCode::WaterSalt:
            case ContentCode::WaterEthanol:
            case ContentCode::WaterSugar:
                c_.density = c_.liquidVolume > LiquidSpeck
                                 ? (c_.mass - EmptyVesselMass) / c_.liquidVolume
                                 : 0;
                break;
            case ContentCode::Empty:
            case ContentCode::Salt:
            case ContentCode::Sugar:
            case ContentCode::EthanolSalt:
            case ContentCode::EthanolSugar:
                break;  // the cylinder never holds these; the last density stays
        }
        return;
    }
    if (c_.liquidVolume <= LiquidSpeck) {
        c_.density = 0;
        return;
    }
    if (c_.solidVolume <= 0) {
        c_.density = (c_.mass - EmptyVesselMass) / c_.liquidVolume;
        return;
    }
    // Undissolved solid is taken out; what is dissolved stays in the liquid's mass.
    switch (code) {
        case ContentCode::WaterSalt:
        case ContentCode::EthanolSalt:
        case ContentCode::WaterSugar:
        case ContentCode::EthanolSugar:
            c_.density = (c_.mass - c_.solidVolume * SolidDensityOfCode(code) - EmptyVesselMass) /
                         c_.liquidVolume;
            break;
        case ContentCode::Empty:
        case ContentCode::Water:
        case ContentCode::Ethanol:
        case ContentCode::Salt:
        case ContentCode::Sugar:
        case ContentCode::WaterEthanol:
            break;  // no solid to take out of a liquid: the last density stays
    }
}

VesselContents VesselModel::Contents() const {
    return c_;
}

void VesselModel::Load(const VesselContents& contents) {
    c_ = contents;
}

void VesselModel::Fill(ContentCode code, Real liquid, Real ethanol, Real solidAdded,
                       Real solidVolume) {
    c_.matterial.Code = code;
    c_.matterial.Phase = PhaseOfCode(code);
    c_.matterial.Color = White;
    c_.hint = HintOfCode(code);
    c_.ethanolVolume = ethanol;
    c_.solidAdded = solidAdded;
    c_.solidVolume = solidVolume;
    c_.mass = EmptyVesselMass + (liquid - ethanol) * Densities::Water +
              ethanol * Densities::Ethanol + solidAdded * SolidDensityOfCode(code);
    SetVolume(liquid + solidVolume);
    SetLiquidVolume(liquid);  // computes the density
}
