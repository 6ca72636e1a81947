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

bool IsBeakerSound(std::uint8_t mode) {
    return mode == PourMode::InSolid || mode == PourMode::InLiquid || mode == PourMode::InMixture;
}

// The beaker's sound for a mode; a mixture sounds like whatever is being poured in.
const char* BeakerSound(std::uint8_t mode, const PourPartnerRef& partner) {
    if (mode == PourMode::InSolid) return SolidSound;
    if (mode == PourMode::InLiquid) return LiquidSound;
    switch (partner.kind) {
        case PourPartnerRef::Kind::Vessel:
            return LiquidSound;
        case PourPartnerRef::Kind::Container:
            if (!partner.container) return nullptr;
            return partner.container->IsSolid() ? SolidSound : LiquidSound;
        default:
            return nullptr;
    }
}

}  // namespace

VesselModel::VesselModel(VesselKind kind, VesselHost* host) : kind_(kind), host_(host) {
    static NoVesselHost noHost;
    if (!host_) host_ = &noHost;
}

Real VesselModel::Capacity() const {
    return kind_ == VesselKind::Beaker ? BeakerCapacity : CylinderCapacity;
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
    // The cylinder's hint follows its Volume alone.
    if (kind_ == VesselKind::Beaker) UpdateHint();
    UpdateDensity();
}

void VesselModel::SetSolidVolume(Real x) {
    SolidVolume = x;
    if (kind_ == VesselKind::Cylinder) return;  // never holds solid; nothing depends on it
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
    const char* sound = nullptr;
    if (kind_ == VesselKind::Cylinder)
        sound = mode == PourMode::InLiquid ? LiquidSound : nullptr;
    else if (IsBeakerSound(mode))
        sound = BeakerSound(mode, partner);
    // Restarted on every call, also when the mode stays the same.
    if (sound) host_->PlaySound(sound);
}

void VesselModel::UpdateHint() {
    const bool show = kind_ == VesselKind::Cylinder
                          ? Volume > 0
                          : Volume > 0 || SolidVolume > 0 || LiquidVolume > 0;
    if (show == ShowHint) return;
    ShowHint = show;
    host_->HintChanged();
}

void VesselModel::UpdateDensity() {
    const std::uint8_t code = Matterial.Code;
    if (kind_ == VesselKind::Cylinder) {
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
