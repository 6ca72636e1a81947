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
    if (x != volume_) {
        volume_ = x;
        host_->DrawContents();
    }
    UpdateHint();
}

void VesselModel::SetLiquidVolume(Real x) {
    liquidVolume_ = x;
    if (info_.hint == HintRule::AnyQuantity) UpdateHint();
    UpdateDensity();
}

void VesselModel::SetSolidVolume(Real x) {
    solidVolume_ = x;
    if (!info_.holdsSolid) return;  // nothing depends on it
    UpdateHint();
    UpdateDensity();
}

void VesselModel::SetMass(Real x) {
    mass_ = x;
}

void VesselModel::SetConcentration(Real x) {
    concentration_ = x;
    host_->ConcentrationChanged(x);
}

void VesselModel::SetPourMode(PourMode mode) {
    mode_ = mode;
    const PourPartnerRef partner = host_->PourPartner();
    if (!partner.IsSet()) return;
    const char* sound = info_.sound(mode, partner);
    // Restarted on every call, also when the mode stays the same.
    if (sound) host_->PlaySound(sound);
}

void VesselModel::UpdateHint() {
    const bool show = info_.hint == HintRule::VolumeOnly
                          ? volume_ > 0
                          : volume_ > 0 || solidVolume_ > 0 || liquidVolume_ > 0;
    if (show == showHint_) return;
    showHint_ = show;
    host_->HintChanged();
}

void VesselModel::UpdateDensity() {
    const std::uint8_t code = matterial_.Code;
    if (info_.density == DensityRule::ByCode) {
        switch (code) {
            case Code::Water:
                density_ = Densities::Water;
                break;
            case Code::Ethanol:
                density_ = Densities::Ethanol;
                break;
            case Code::WaterSalt:
            case Code::WaterEthanol:
            case Code::WaterSugar:
                density_ =
                    liquidVolume_ > LiquidSpeck ? (mass_ - EmptyVesselMass) / liquidVolume_ : 0;
                break;
            default:
                break;
        }
        return;
    }
    if (liquidVolume_ <= LiquidSpeck) {
        density_ = 0;
        return;
    }
    if (solidVolume_ <= 0) {
        density_ = (mass_ - EmptyVesselMass) / liquidVolume_;
        return;
    }
    // Undissolved solid is taken out; what is dissolved stays in the liquid's mass.
    switch (code) {
        case Code::WaterSalt:
        case Code::EthanolSalt:
        case Code::WaterSugar:
        case Code::EthanolSugar:
            density_ =
                (mass_ - solidVolume_ * SolidDensityOfCode(code) - EmptyVesselMass) / liquidVolume_;
            break;
        default:
            break;
    }
}

VesselContents VesselModel::Contents() const {
    VesselContents c;
    c.volume = volume_;
    c.liquidVolume = liquidVolume_;
    c.solidVolume = solidVolume_;
    c.solidAdded = solidAdded_;
    c.ethanolVolume = ethanolVolume_;
    c.mass = mass_;
    c.density = density_;
    c.concentration = concentration_;
    c.matterial = matterial_;
    c.hint = hint_;
    c.showHint = showHint_;
    c.pourMode = mode_;
    return c;
}

void VesselModel::Load(const VesselContents& c) {
    volume_ = c.volume;
    liquidVolume_ = c.liquidVolume;
    solidVolume_ = c.solidVolume;
    solidAdded_ = c.solidAdded;
    ethanolVolume_ = c.ethanolVolume;
    mass_ = c.mass;
    density_ = c.density;
    concentration_ = c.concentration;
    matterial_ = c.matterial;
    hint_ = c.hint;
    showHint_ = c.showHint;
    mode_ = c.pourMode;
}

void VesselModel::Fill(std::uint8_t code, Real liquid, Real ethanol, Real solidAdded,
                       Real solidVolume) {
    matterial_.Code = code;
    matterial_.Phase = PhaseOfCode(code);
    matterial_.Color = White;
    hint_ = HintOfCode(code);
    ethanolVolume_ = ethanol;
    solidAdded_ = solidAdded;
    solidVolume_ = solidVolume;
    mass_ = EmptyVesselMass + (liquid - ethanol) * Densities::Water +
            ethanol * Densities::Ethanol + solidAdded * SolidDensityOfCode(code);
    SetVolume(liquid + solidVolume);
    SetLiquidVolume(liquid);  // computes the density
}
