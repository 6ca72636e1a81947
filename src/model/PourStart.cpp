// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

// Decides whether a pour can enter this vessel and, when one starts, sets the new contents' code,
// phase and hint and the pour modes of both sides. AcceptsPourFrom and ApplyPourStart share
// Lookup, so they judge a combination alike, but only AcceptsPourFrom checks for room. The volume
// decides emptiness here, whatever code the vessel still carries.
ContentCode VesselModel::CodeForCombination() const {
    return c_.volume <= 0 ? ContentCode::Empty : c_.matterial.Code;
}

std::optional<Combination> VesselModel::Lookup(ItemKind source, ContentCode sourceCode,
                                               const Substance* sourceSolid) const {
    const ContentCode current = CodeForCombination();
    const Substance* brought = IsContainer(source) ? SubstanceOf(source) : sourceSolid;
    // Only a solid counts as brought; the substance of a bottle of liquid is dropped, leaving
    // source and sourceCode to describe the pour.
    if (brought && brought->phase != SubstancePhase::Solid) brought = nullptr;
    return CombineSolids(info_.combination, current,
                         current == ContentCode::Empty ? nullptr : CodeSolid(), source, sourceCode,
                         brought);
}

bool VesselModel::AcceptsPourFrom(ItemKind source, ContentCode sourceCode,
                                  const Substance* sourceSolid) const {
    if (c_.volume >= Capacity()) return false;
    return Lookup(source, sourceCode, sourceSolid).has_value();
}

bool VesselModel::ApplyPourStart(ItemKind source, VesselModel* sourceVessel) {
    const ContentCode sourceCode =
        sourceVessel ? sourceVessel->c_.matterial.Code : ContentCode::Empty;
    const std::optional<Combination> result =
        Lookup(source, sourceCode, sourceVessel ? sourceVessel->CodeSolid() : nullptr);
    // Returns before any setter, so a refused combination leaves both vessels unchanged.
    if (!result) return false;
    c_.matterial.Code = result->Code;
    c_.matterial.Phase = result->Phase;
    c_.matterial.Color = White;
    SetPourMode(result->Mode);
    // The source has no partner yet, so its mode plays nothing.
    if (sourceVessel) sourceVessel->SetPourMode(result->SourceMode);
    std::string hint = result->Hint ? result->Hint : HintNow();
    // The host hears only of a real change of text.
    if (c_.hint != hint) {
        c_.hint = std::move(hint);
        host_->HintChanged();
    }
    return true;
}
