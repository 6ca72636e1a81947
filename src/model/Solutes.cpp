// SPDX-License-Identifier: GPL-3.0-or-later
#include "Solutes.h"

// Holds solids in a fixed array keyed by the address of the catalogue record, with new entries
// made in Take, so a substance added twice grows one entry instead of gaining a second.
Solutes Solutes::One(const Substance* solid, Real added, Real undissolved) {
    Solutes solids;
    if (solid && (added != 0 || undissolved != 0))
        *solids.Take(*solid) = {solid, added, undissolved};
    return solids;
}

Real Solutes::Added() const {
    if (Empty()) return 0;
    // From the first term, not from zero: a lone −0 or a lone figure comes back as it is.
    Real sum = amounts_[0].added;
    for (std::size_t i = 1; i < count_; ++i) sum += amounts_[i].added;
    return sum;
}

Real Solutes::Undissolved() const {
    if (Empty()) return 0;
    Real sum = amounts_[0].undissolved;
    for (std::size_t i = 1; i < count_; ++i) sum += amounts_[i].undissolved;
    return sum;
}

const SoluteAmount* Solutes::Of(const Substance& substance) const {
    for (const SoluteAmount& amount : *this)
        if (amount.substance == &substance) return &amount;
    return nullptr;
}

SoluteAmount* Solutes::Take(const Substance& substance) {
    for (SoluteAmount& amount : *this)
        if (amount.substance == &substance) return &amount;
    // Tested after the search, so a full list still finds a solid it already holds.
    if (count_ == Max) return nullptr;
    amounts_[count_] = {&substance, 0, 0};
    return &amounts_[count_++];
}

void Solutes::Prune() {
    // Built afresh so that the slots past the count return to their defaults; the defaulted
    // equality compares those slots too.
    Solutes kept;
    for (const SoluteAmount& amount : *this)
        if (amount.added != 0 || amount.undissolved != 0) kept.amounts_[kept.count_++] = amount;
    *this = kept;
}

void Solutes::Add(const Substance& substance, Real ml) {
    // Leaves before Take, which would otherwise list a solid with nothing in it.
    if (ml == 0) return;
    if (SoluteAmount* amount = Take(substance)) amount->added += ml;
}
