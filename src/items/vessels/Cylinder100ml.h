// SPDX-License-Identifier: GPL-3.0-or-later
// The 100 ml graduated cylinder: measures out liquids, never takes solid.
#pragma once

#include "VesselItem.h"

class TCylinder100ml final : public TVessel {
    Q_OBJECT
public:
    explicit TCylinder100ml(QWidget* bench);
};
