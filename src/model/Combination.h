// SPDX-License-Identifier: GPL-3.0-or-later
// The combination tables: what a vessel holds after something is poured into it, with the
// phase, hint and pour modes that go with it. A pair without an entry is refused.
#pragma once

#include <cstdint>
#include <optional>

#include "ItemKinds.h"
#include "Matter.h"

struct Combination {
    ContentCode Code;         // new content code of the receiving vessel
    MatterPhase Phase;        // new phase of the receiving vessel
    PourMode Mode;            // new pour mode of the receiving vessel
    PourMode SourceMode;      // pour mode for a vessel source (none for containers)
    const char* Hint;         // new hint text of the receiving vessel
};

// The beaker's tables. `sourceCode` is read only for a vessel source.
std::optional<Combination> BeakerCombination(ContentCode current, ItemKind source,
                                             ContentCode sourceCode = ContentCode::Empty);
// The graduated cylinder's own tables.
std::optional<Combination> CylinderCombination(ContentCode current, ItemKind source,
                                               ContentCode sourceCode = ContentCode::Empty);
