// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

std::uint8_t VesselModel::CodeForCombination() const {
    return volume_ <= 0 ? Code::Empty : matterial_.Code;
}

std::optional<Combination> VesselModel::Lookup(SourceKind source, std::uint8_t sourceCode) const {
    return info_.combination(CodeForCombination(), source, sourceCode);
}

bool VesselModel::AcceptsPourFrom(SourceKind source, std::uint8_t sourceCode) const {
    if (volume_ >= Capacity()) return false;
    return Lookup(source, sourceCode).has_value();
}

bool VesselModel::ApplyPourStart(SourceKind source, VesselModel* sourceVessel) {
    const std::uint8_t sourceCode = sourceVessel ? sourceVessel->matterial_.Code : Code::Empty;
    const std::optional<Combination> result = Lookup(source, sourceCode);
    if (!result) return false;
    matterial_.Code = result->Code;
    matterial_.Phase = result->Phase;
    matterial_.Color = White;
    SetPourMode(result->Mode);
    // The source has no partner yet, so its mode plays nothing.
    if (sourceVessel) sourceVessel->SetPourMode(result->SourceMode);
    if (hint_ != result->Hint) {
        hint_ = result->Hint;
        host_->HintChanged();
    }
    return true;
}
