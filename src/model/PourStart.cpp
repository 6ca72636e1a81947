// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

ContentCode VesselModel::CodeForCombination() const {
    return c_.volume <= 0 ? ContentCode::Empty : c_.matterial.Code;
}

std::optional<Combination> VesselModel::Lookup(ItemKind source, ContentCode sourceCode) const {
    return info_.combination(CodeForCombination(), source, sourceCode);
}

bool VesselModel::AcceptsPourFrom(ItemKind source, ContentCode sourceCode) const {
    if (c_.volume >= Capacity()) return false;
    return Lookup(source, sourceCode).has_value();
}

bool VesselModel::ApplyPourStart(ItemKind source, VesselModel* sourceVessel) {
    const ContentCode sourceCode =
        sourceVessel ? sourceVessel->c_.matterial.Code : ContentCode::Empty;
    const std::optional<Combination> result = Lookup(source, sourceCode);
    if (!result) return false;
    c_.matterial.Code = result->Code;
    c_.matterial.Phase = result->Phase;
    c_.matterial.Color = White;
    SetPourMode(result->Mode);
    // The source has no partner yet, so its mode plays nothing.
    if (sourceVessel) sourceVessel->SetPourMode(result->SourceMode);
    if (c_.hint != result->Hint) {
        c_.hint = result->Hint;
        host_->HintChanged();
    }
    return true;
}
