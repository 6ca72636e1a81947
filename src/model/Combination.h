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
    const char* Hint;         // new hint text of the receiving vessel; null: named by its solids
};

// The beaker's tables. `sourceCode` is read only for a vessel source.
std::optional<Combination> BeakerCombination(ContentCode current, ItemKind source,
                                             ContentCode sourceCode = ContentCode::Empty);
// The graduated cylinder's own tables.
std::optional<Combination> CylinderCombination(ContentCode current, ItemKind source,
                                               ContentCode sourceCode = ContentCode::Empty);

// The tables as a vessel kind reads them.
using CombinationTable = std::optional<Combination> (*)(ContentCode current, ItemKind source,
                                                        ContentCode sourceCode);

// A pour with the solids on both sides known: `held` is the receiver's solid, `brought` the one
// the source brings (a box's, or a vessel source's), null where there is none. The seed's solids
// read `table` as they always have. A further solid of the catalogue is read as salt is, and the
// contents it makes are the codes named by their solids; a second, different solid is refused, as
// sugar is refused to salt water.
std::optional<Combination> CombineSolids(CombinationTable table, ContentCode current,
                                         const Substance* held, ItemKind source,
                                         ContentCode sourceCode, const Substance* brought);
