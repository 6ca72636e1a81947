// SPDX-License-Identifier: GPL-3.0-or-later
// What sets a beaker apart from a graduated cylinder, said once for each: its size, the tables it
// is poured by, how its hint, density and sound follow its contents, whether it holds solid, and
// the order in which its steps set its quantities (the redraws and the density read that order).
// Everything that differs between the two vessels is read from here.
#pragma once

#include <cstdint>
#include <optional>

#include "BenchTypes.h"
#include "Combination.h"
#include "Matter.h"

struct PourPartnerRef;

enum class VesselKind : std::uint8_t { Beaker, Cylinder };

// When the hint shows.
enum class HintRule : std::uint8_t {
    AnyQuantity,  // while the volume, the liquid or the solid is above zero
    VolumeOnly,   // while the volume is above zero
};

// How the density follows the quantities.
enum class DensityRule : std::uint8_t {
    // The liquid's mass over its volume, undissolved solid taken out; none without liquid.
    LiquidLessSolid,
    // Water and ethanol read their own density; mixtures the mass over the liquid volume; the
    // solid volume plays no part.
    ByCode,
};

// Whether a step from a bottle adds the liquid's mass before it sets the liquid volume (the
// density then reads the new mass) or after it (the density lags one step).
enum class MassOrder : std::uint8_t { BeforeLiquid, AfterLiquid };

// In a step from another vessel that fills this one: whether this vessel's liquid is set before
// the source's volume and liquid, or after them.
enum class RoomOrder : std::uint8_t { ReceiverFirst, SourceFirst };

// The sound a receiving vessel starts for a mode, or null for silence.
using PourSound = const char* (*)(PourMode mode, const PourPartnerRef& partner);

struct VesselKindInfo {
    VesselKind kind;
    ItemKind item;      // its kind on the bench
    Real capacity;      // ml
    // Takes solid, counts it in its hint and density, dissolves it, and pours what stays
    // undissolved after its liquid. A vessel without it takes liquid alone.
    bool holdsSolid;
    HintRule hint;
    DensityRule density;
    CombinationTable combination;
    PourSound sound;
    MassOrder bottleMass;
    RoomOrder fillFromVessel;
    // Stands on the hot plate: glass made for heating. The graduated cylinder is not.
    bool heatable;
};

const VesselKindInfo& InfoOf(VesselKind kind);
// The description of a vessel item's kind; null for items that are not vessels.
const VesselKindInfo* VesselInfoOf(ItemKind kind);
