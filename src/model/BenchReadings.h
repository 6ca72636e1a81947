// SPDX-License-Identifier: GPL-3.0-or-later
// What the bench shows at one moment, vessel by vessel: the numbers a pupil could read off the
// graduations, the balance and the meter. The exercise checker reads only this, so it can never
// change the bench it judges.
#pragma once

#include <cstdint>
#include <vector>

#include "Matter.h"
#include "Vessel.h"

// The meter's unit for a vessel's contents: weight per volume for water with or without salt or
// sugar, volume per volume for anything with ethanol, none for an empty vessel or a bare solid.
enum class ConcentrationUnit : std::uint8_t { None, WeightPerVolume, VolumePerVolume };
ConcentrationUnit ConcentrationUnitOfCode(std::uint8_t code);

struct VesselReading {
    int id = 0;      // stable while the vessel is on the bench
    VesselKind kind = VesselKind::Beaker;
    int number = 1;  // 1 for the first beaker placed, 2 for the second; cylinders alike
    std::uint8_t code = Code::Empty;
    Real volume = 0, liquidVolume = 0, solidVolume = 0, ethanolVolume = 0;
    Real mass = EmptyVesselMass;  // with the empty vessel's own mass
    Real density = 0, concentration = 0;
    bool onBalance = false;  // stands on a balance's pan
    bool balanceOn = false;  // ... and that balance is switched on
    Real balanceReading = 0;
    bool meterIn = false, rodIn = false;
    bool pouring = false;  // a pour into or out of it is running

    ConcentrationUnit Unit() const { return ConcentrationUnitOfCode(code); }
    Real ContentsMass() const { return mass - EmptyVesselMass; }
};

struct BenchReadings {
    std::vector<VesselReading> vessels;
};
