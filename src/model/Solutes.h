// SPDX-License-Identifier: GPL-3.0-or-later
// The solids a vessel holds, each with the catalogue's record: how much of it was put in and how
// much still lies undissolved. With them and the two liquids' volumes, a vessel's contents are a
// composition rather than one code: two solutes share a beaker, each by its own figures.
#pragma once

#include <array>
#include <cstddef>

#include "Substance.h"

// One solid in a vessel, in ml of the solid: all that was put in, and what of it lies
// undissolved. The difference is dissolved in the liquid. Of the undissolved solid, `crystals`
// came out of the solution (on cooling or as the liquid boiled away) and is drawn as crystals
// at the bottom; the rest is the powder as it was poured.
struct SoluteAmount {
    const Substance* substance = nullptr;
    Real added = 0;
    Real undissolved = 0;
    Real crystals = 0;  // ≤ undissolved

    Real Dissolved() const { return added - undissolved; }
    bool operator==(const SoluteAmount&) const = default;
};

// Each solid once, in the order it came in.
class Solutes {
public:
    static constexpr std::size_t Max = 2;

    // One solid's figures; nothing when there is no solid, or none of it.
    static Solutes One(const Substance* solid, Real added, Real undissolved);

    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    const SoluteAmount* begin() const { return amounts_.data(); }
    const SoluteAmount* end() const { return amounts_.data() + count_; }
    SoluteAmount* begin() { return amounts_.data(); }
    SoluteAmount* end() { return amounts_.data() + count_; }
    const SoluteAmount& operator[](std::size_t i) const { return amounts_[i]; }

    // Sums over every solid, ml. With one solid they are its own figures to the last bit.
    Real Added() const;
    Real Undissolved() const;

    // This substance's amount; null when the vessel holds none of it.
    const SoluteAmount* Of(const Substance& substance) const;
    // This substance's amount, taken in at zero when the vessel held none of it yet. A vessel
    // already holding Max solids gets null: the rules refuse a third before it comes to that.
    SoluteAmount* Take(const Substance& substance);
    // `ml` more of the substance put in; nothing happens for none.
    void Add(const Substance& substance, Real ml);
    void Clear() { *this = {}; }
    // Forgets the solids of which nothing is left, keeping the others' order.
    void Prune();

    bool operator==(const Solutes&) const = default;

private:
    std::array<SoluteAmount, Max> amounts_{};
    std::size_t count_ = 0;
};
