// SPDX-License-Identifier: GPL-3.0-or-later
// The 250 ml beaker: takes every reagent, dissolves salt and sugar in water, pours out liquid
// and solid, and shows its density on a double click.
#pragma once

#include "VesselItem.h"

class TGlass250ml final : public TVessel {
    Q_OBJECT
public:
    explicit TGlass250ml(QWidget* bench);

    void DblClick() override;
};
