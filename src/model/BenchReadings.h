// SPDX-License-Identifier: GPL-3.0-or-later
// What the bench shows at one moment: each vessel as the bench model reads it, and each balance
// with its switch and display. The exercise checker reads only this, so it can never change the
// bench it judges.
#pragma once

#include <optional>
#include <vector>

#include "BenchModel.h"

struct BalanceReading {
    ItemId id = NoItem;
    bool on = false;
    Real reading = 0;  // g on the display
};

struct BenchReadings {
    std::vector<VesselReading> vessels;
    std::vector<BalanceReading> balances;
    // Whether the bench keeps its own rules (CheckConsistency). One that breaks them came from a
    // broken file or a fault of ours; the exercise checker judges nothing on it.
    bool consistent = true;

    // The balance the vessel stands on, if any.
    const BalanceReading* BalanceUnder(const VesselReading& vessel) const;
    // The reading of the switched-on balance the vessel stands on; nullopt for none.
    std::optional<Real> BalanceShows(const VesselReading& vessel) const;
};

// The bench model's vessels and balances, as they are now.
BenchReadings ReadBench(const BenchModel& bench);
