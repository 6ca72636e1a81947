// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

namespace {

// Keeps one vessel's figures and hint in step as they change. Storing the liquid volume refreshes
// the density and, for a beaker, whether the hint shows; storing the mass refreshes nothing, so a
// new mass has to go in before the liquid volume. The hint's text comes from the content code, or
// from the solids held when the code is named by them or there are two. The host hears of changes
// through callbacks, and the do-nothing host here takes its place when none is given, so no setter
// tests for null.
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

std::string HintOfComposition(Real water, Real ethanol, const Solutes& solids) {
    std::string hint;
    const auto name = [&hint](const char* word) {
        if (!hint.empty()) hint += ", ";
        hint += word;
    };
    if (water > 0) name(HintTexts::Water);
    if (ethanol > 0) name(HintTexts::Ethanol);
    for (const SoluteAmount& solid : solids) name(solid.substance->hint);
    return hint;
}

std::string HintOfSolids(ContentCode code, const Solutes& solids) {
    std::string hint;
    if (code == ContentCode::WaterSolid) hint = HintTexts::Water;
    if (code == ContentCode::EthanolSolid) hint = HintTexts::Ethanol;
    for (const SoluteAmount& solid : solids) {
        if (!hint.empty()) hint += ", ";
        hint += solid.substance->hint;
    }
    return hint;
}

const Substance* VesselModel::CodeSolid() const {
    if (const Substance* own = SoluteOfCode(c_.matterial.Code)) return own;
    // A code with a solid of its own has already returned; the other codes count only if named by
    // their solids, and then the first solid to come in speaks for them.
    if (!NamedBySolids(c_.matterial.Code) || c_.solutes.Empty()) return nullptr;
    return c_.solutes[0].substance;
}

// Codes named by their solids are tested first, so they list even a single one. Two solids under
// another code need the whole composition, and anything else takes the code's own text. Ethanol is
// part of the liquid volume: 100 ml with 30 ml of ethanol passes on 70 ml of water.
std::string VesselModel::HintNow() const {
    const ContentCode code = c_.matterial.Code;
    if (NamedBySolids(code)) return HintOfSolids(code, c_.solutes);
    if (c_.solutes.Count() > 1)
        return HintOfComposition(c_.liquidVolume - c_.ethanolVolume, c_.ethanolVolume, c_.solutes);
    return HintOfCode(code);
}

VesselModel::VesselModel(VesselKind kind, VesselHost* host) : info_(InfoOf(kind)), host_(host) {
    static NoVesselHost noHost;
    if (!host_) host_ = &noHost;
}

void VesselModel::SetVolume(Real x) {
    if (x != c_.volume) {
        c_.volume = x;
        host_->DrawContents();
    }
    // Runs even when the volume is unchanged, since a beaker's hint also depends on its solid and
    // liquid amounts.
    UpdateHint();
}

void VesselModel::SetLiquidVolume(Real x) {
    c_.liquidVolume = x;
    if (info_.hint == HintRule::AnyQuantity) UpdateHint();
    UpdateDensity();
}

void VesselModel::SetUndissolved(const Substance& solid, Real x) {
    if (SoluteAmount* amount = c_.solutes.Take(solid)) {
        amount->undissolved = x;
        // What dissolves again or pours out goes from the crystals first.
        if (amount->crystals > x) amount->crystals = x;
    }
    SolidChanged();
}

void VesselModel::AddSolid(const Substance& solid, Real ml) {
    c_.solutes.Add(solid, ml);
    // A lone solid under a code with its own name leaves the hint as it is; the text is rebuilt
    // for a second solid or a code named by its solids.
    if (c_.solutes.Count() < 2 && !NamedBySolids(c_.matterial.Code)) return;
    std::string hint = HintNow();
    if (hint == c_.hint) return;
    c_.hint = std::move(hint);
    host_->HintChanged();
}

void VesselModel::SolidChanged() {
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
                          : c_.volume > 0 || SolidVolume() > 0 || c_.liquidVolume > 0;
    // The host is told only when the visibility flips, not at each step of a pour.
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
            case ContentCode::WaterSolid:
                // All mass above the empty vessel's counts as liquid here: 60 g in 50 ml gives 1.2
                // g/ml.
                c_.density = c_.liquidVolume > LiquidSpeck
                                 ? (c_.mass - EmptyVesselMass) / c_.liquidVolume
                                 : 0;
                break;
            case ContentCode::Empty:
            case ContentCode::Salt:
            case ContentCode::Sugar:
            case ContentCode::EthanolSalt:
            case ContentCode::EthanolSugar:
            case ContentCode::Solid:
            case ContentCode::EthanolSolid:
                break;  // the cylinder never holds these; the last density stays
        }
        return;
    }
    if (c_.liquidVolume <= LiquidSpeck) {
        c_.density = 0;
        return;
    }
    if (SolidVolume() <= 0) {
        c_.density = (c_.mass - EmptyVesselMass) / c_.liquidVolume;
        return;
    }
    // Undissolved solid is taken out; what is dissolved stays in the liquid's mass.
    switch (code) {
        case ContentCode::WaterSalt:
        case ContentCode::EthanolSalt:
        case ContentCode::WaterSugar:
        case ContentCode::EthanolSugar:
        case ContentCode::WaterSolid:
        case ContentCode::EthanolSolid:
            // With 100 ml of liquid, contents of 130 g and 10 g of them undissolved, this gives
            // 120 / 100 = 1.2 g/ml.
            c_.density = (c_.mass - UndissolvedMass() - EmptyVesselMass) / c_.liquidVolume;
            break;
        case ContentCode::Empty:
        case ContentCode::Water:
        case ContentCode::Ethanol:
        case ContentCode::Salt:
        case ContentCode::Sugar:
        case ContentCode::WaterEthanol:
        case ContentCode::Solid:
            break;  // no solid to take out of a liquid: the last density stays
    }
}

Real VesselModel::UndissolvedMass() const {
    Real grams = 0;
    // Starts from the first share instead of adding it to zero, so a single solid's figure comes
    // back bit for bit, a negative zero included.
    bool first = true;
    for (const SoluteAmount& solid : c_.solutes) {
        const Real share = solid.undissolved * solid.substance->density;
        grams = first ? share : grams + share;
        first = false;
    }
    return grams;
}

VesselContents VesselModel::Contents() const {
    return c_;
}

void VesselModel::Load(const VesselContents& contents) {
    // Nothing is recomputed and the host is not told, so the values return exactly as saved; a
    // redraw is left to the caller.
    c_ = contents;
}

void VesselModel::Fill(ContentCode code, Real liquid, Real ethanol, Real solidAdded,
                       Real solidVolume) {
    Fill(code, liquid, ethanol, Solutes::One(SoluteOfCode(code), solidAdded, solidVolume));
}

void VesselModel::Fill(ContentCode code, Real liquid, Real ethanol, const Solutes& solids) {
    c_.matterial.Code = code;
    c_.matterial.Phase = PhaseOfCode(code);
    c_.matterial.Color = White;
    c_.ethanolVolume = ethanol;
    c_.solutes = solids;
    // Set ahead of the volume setters, whose callbacks may make the host read the hint.
    c_.hint = NamedBySolids(code)  ? HintOfSolids(code, solids)
              : solids.Count() > 1 ? HintOfComposition(liquid - ethanol, ethanol, solids)
                                   : HintOfCode(code);
    Real mass =
        EmptyVesselMass + (liquid - ethanol) * Densities::Water + ethanol * Densities::Ethanol;
    // Counts all the solid put in, not just the undissolved part, because dissolved solid still
    // weighs.
    for (const SoluteAmount& s : solids) mass += s.added * s.substance->density;
    c_.mass = mass;
    // 100 ml of liquid over 5 ml of undissolved solid stands at 105 ml; dissolved solid adds no
    // volume. The solids and mass must be stored by now, as the next call derives the density from
    // them. That call also settles a beaker's hint, which this one judges by the old liquid
    // volume.
    SetVolume(liquid + solids.Undissolved());
    SetLiquidVolume(liquid);  // computes the density
}

bool VesselModel::Boiling() const {
    return false;
}
