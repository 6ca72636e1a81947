// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

std::uint8_t VesselModel::CodeForCombination() const {
    return Volume <= 0 ? Code::Empty : Matterial.Code;
}

std::optional<Combination> VesselModel::Lookup(SourceKind source, std::uint8_t sourceCode) const {
    return info_.combination(CodeForCombination(), source, sourceCode);
}

bool VesselModel::AcceptsPourFrom(SourceKind source, std::uint8_t sourceCode) const {
    if (Volume >= Capacity()) return false;
    return Lookup(source, sourceCode).has_value();
}

bool VesselModel::ApplyPourStart(SourceKind source, VesselModel* sourceVessel) {
    const std::uint8_t sourceCode = sourceVessel ? sourceVessel->Matterial.Code : Code::Empty;
    const std::optional<Combination> result = Lookup(source, sourceCode);
    if (!result) return false;
    Matterial.Code = result->Code;
    Matterial.Phase = result->Phase;
    Matterial.Color = White;
    SetPourMode(result->Mode);
    // The source has no partner yet, so its mode plays nothing.
    if (sourceVessel) sourceVessel->SetPourMode(result->SourceMode);
    if (Hint != result->Hint) {
        Hint = result->Hint;
        host_->HintChanged();
    }
    return true;
}
