// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSnapshot.h"

#include <algorithm>

#include "Bench.h"
#include "Instruments.h"
#include "VesselItem.h"

namespace {

// Copies one vessel's contents and surroundings into a reading. The id and number stay unset here:
// Read fills the id from IdOf, and the number once all the vessels are sorted.
VesselReading ReadingOf(const TVessel& vessel) {
    const VesselModel& contents = vessel.Contents;
    VesselReading reading;
    reading.kind = contents.Kind();
    reading.code = contents.Matterial.Code;
    reading.volume = contents.Volume;
    reading.liquidVolume = contents.LiquidVolume;
    reading.solidVolume = contents.SolidVolume;
    reading.ethanolVolume = contents.EthanolVolume;
    reading.mass = contents.Mass;
    reading.density = contents.Density;
    reading.concentration = contents.Concentration;
    // Without a balance underneath, the three balance fields keep the values a new VesselReading
    // has.
    if (const TBalance* balance = vessel.Balance) {
        reading.onBalance = true;
        reading.balanceOn = balance->SwitchedOn == 1;
        reading.balanceReading = balance->Reading;
    }
    reading.meterIn = !vessel.Pycnometer.isNull();
    reading.rodIn = !vessel.Rod.isNull();
    reading.pouring = !vessel.PourPartner.isNull();
    return reading;
}

}  // namespace

// Returns the id kept for this vessel, or remembers it under the next free one; ids start at 1 and
// only rise.
int BenchSnapshot::IdOf(TVessel* vessel) {
    // Entries of destroyed vessels go first, so the list does not grow with each vessel that was
    // ever on the bench.
    known_.removeIf([](const Known& k) { return k.vessel.isNull(); });
    for (const Known& k : known_)
        if (k.vessel == vessel) return k.id;
    known_.append({vessel, nextId_});
    return nextId_++;
}

// A null bench gives empty readings.
BenchReadings BenchSnapshot::Read(const TBench* bench) {
    BenchReadings readings;
    if (!bench) return readings;
    for (TBenchItem* item : bench->Items()) {
        auto* vessel = qobject_cast<TVessel*>(item);
        if (!vessel) continue;
        VesselReading reading = ReadingOf(*vessel);
        reading.id = IdOf(vessel);
        readings.vessels.push_back(reading);
    }
    // In the order they came onto the bench; each kind counted from 1.
    auto& vessels = readings.vessels;
    // Items() need not be in id order, so numbering has to wait for this sort. Ids are distinct,
    // so there are no ties.
    std::sort(vessels.begin(), vessels.end(),
              [](const VesselReading& a, const VesselReading& b) { return a.id < b.id; });
    int beakers = 0, cylinders = 0;
    // The count covers only the vessels present: with beakers 1 and 4, beaker 4 is number 2, and
    // number 1 once beaker 1 is gone.
    for (VesselReading& v : vessels) v.number = v.kind == VesselKind::Beaker ? ++beakers : ++cylinders;
    return readings;
}
