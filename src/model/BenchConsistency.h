// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a bench is one the program could have made: each vessel's quantities agree with each
// other, and every pour joins a source and a receiver that may pour into each other, each in a
// mode that goes with its end of the pour. A bench read from a file must pass before the user
// sees it; the long random runs ask it after every step; the exercise checker judges only a bench
// that passes.
#pragma once

#include <cstdint>

#include "BenchModel.h"

enum class Inconsistency : std::uint8_t {
    None,
    PartsDisagree,     // the volume is not the liquid plus the undissolved solid
    AboveCapacity,     // more volume than the vessel holds
    SolidAboveAdded,   // more solid undissolved than was ever put in
    EthanolAboveLiquid,
    MassBelowEmpty,  // less than the empty vessel weighs
    SolidInCylinder,
    SolidBesideCode,  // a solid held under a code that names none, or not the one it names
    SourceMode,      // a vessel pouring out in no pouring-out mode, or one that pours nowhere in one
    ReceiverMode,    // a receiving vessel in a mode that does not go with its source
    RefusedSource,   // a pour that the receiver never takes from that source
};

struct BenchInconsistency {
    ItemId item = NoItem;
    Inconsistency rule = Inconsistency::None;
    explicit operator bool() const { return rule != Inconsistency::None; }
};

// The first rule the bench breaks, in the order of its items; none when it keeps them all.
BenchInconsistency CheckConsistency(const BenchModel& bench);
