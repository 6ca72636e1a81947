// SPDX-License-Identifier: GPL-3.0-or-later
// A reagent container's contents: the ml left in a bottle or a box. The vessel that pours from
// it changes it only through SetAmount.
#pragma once

#include "Combination.h"
#include "Matter.h"

class ContainerHost {
public:
    virtual ~ContainerHost() = default;
    virtual void DrawContents() = 0;  // the amount changed: compose and show it again
};

class ContainerModel {
public:
    ContainerModel(ItemKind kind, ContainerHost* host);

    ItemKind Kind() const { return kind_; }
    bool IsSolid() const {
        const ::Substance* held = Substance();
        return held && held->phase == SubstancePhase::Solid;
    }
    // What it holds, from the catalogue.
    const ::Substance* Substance() const { return SubstanceOf(kind_); }

    Real Amount() const { return amount_; }  // ml left
    bool ShowHint() const { return amount_ > 0; }  // an empty container hides its hint

    // Stores the value and redraws when it changed; the hint shows only while something is left.
    void SetAmount(Real value);
    // Takes `value` as it was saved, saying nothing.
    void Load(Real value) { amount_ = value; }

private:
    Real amount_;
    ItemKind kind_;
    ContainerHost* host_;
};
