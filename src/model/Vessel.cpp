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
    if (x != Volume) {
        Volume = x;
        host_->DrawContents();
    }
    UpdateHint();
}

void VesselModel::SetLiquidVolume(Real x) {
    LiquidVolume = x;
    if (info_.hint == HintRule::AnyQuantity) UpdateHint();
    UpdateDensity();
}

void VesselModel::SetSolidVolume(Real x) {
    SolidVolume = x;
    if (!info_.holdsSolid) return;  // nothing depends on it
    UpdateHint();
    UpdateDensity();
}

void VesselModel::SetMass(Real x) {
    Mass = x;
}

void VesselModel::SetConcentration(Real x) {
    Concentration = x;
    host_->ConcentrationChanged(x);
}

void VesselModel::SetPourMode(std::uint8_t mode) {
    PourMode = mode;
    const PourPartnerRef partner = host_->PourPartner();
    if (!partner.IsSet()) return;
    const char* sound = info_.sound(mode, partner);
    // Restarted on every call, also when the mode stays the same.
    if (sound) host_->PlaySound(sound);
}

void VesselModel::UpdateHint() {
    const bool show = info_.hint == HintRule::VolumeOnly
                          ? Volume > 0
                          : Volume > 0 || SolidVolume > 0 || LiquidVolume > 0;
    if (show == ShowHint) return;
    ShowHint = show;
    host_->HintChanged();
}

void VesselModel::UpdateDensity() {
    const std::uint8_t code = Matterial.Code;
    if (info_.density == DensityRule::ByCode) {
        switch (code) {
            case Code::Water:
                Density = Density::Water;
                break;
            case Code::Ethanol:
                Density = Density::Ethanol;
                break;
            case Code::WaterSalt:
            case Code::WaterEthanol:
            case Code::WaterSugar:
                Density =
                    LiquidVolume > LiquidSpeck ? (Mass - EmptyVesselMass) / LiquidVolume : 0;
                break;
            default:
                break;
        }
        return;
    }
    if (LiquidVolume <= LiquidSpeck) {
        Density = 0;
        return;
    }
    if (SolidVolume <= 0) {
        Density = (Mass - EmptyVesselMass) / LiquidVolume;
        return;
    }
    // Undissolved solid is taken out; what is dissolved stays in the liquid's mass.
    switch (code) {
        case Code::WaterSalt:
        case Code::EthanolSalt:
        case Code::WaterSugar:
        case Code::EthanolSugar:
            Density =
                (Mass - SolidVolume * SolidDensityOfCode(code) - EmptyVesselMass) / LiquidVolume;
            break;
        default:
            break;
    }
}
