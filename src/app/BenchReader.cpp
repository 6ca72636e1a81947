// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchReader.h"

#include <algorithm>

#include "Bench.h"
#include "Instruments.h"
#include "VesselItem.h"

// Finds the id by a linear search through the items met so far and gives the next number to a
// newcomer. A null item yields NoItem, so Read can pass a vessel's empty links straight in.
ItemId BenchReader::IdOf(const TBenchItem* item) {
    if (!item) return NoItem;
    // A QPointer turns null once its widget is destroyed. Dropping those entries keeps the list
    // short, and as nextId_ only rises, a dropped id is not given out again.
    known_.removeIf([](const Known& k) { return k.item.isNull(); });
    for (const Known& k : known_)
        if (k.item == item) return k.id;
    known_.append({item, nextId_});
    return nextId_++;
}

BenchReadings BenchReader::Read(const TBench* bench) {
    BenchReadings readings;
    if (!bench) return readings;
    for (TBenchItem* item : bench->Items()) {
        if (const auto* balance = qobject_cast<const TBalance*>(item)) {
            readings.balances.push_back({IdOf(balance), balance->SwitchedOn == 1, balance->Reading});
            continue;
        }
        const auto* vessel = qobject_cast<const TVessel*>(item);
        if (!vessel) continue;
        const VesselModel& contents = vessel->Contents;
        VesselReading r;
        r.id = IdOf(vessel);
        // Whatever is not a beaker counts as a cylinder.
        r.kind = contents.Kind() == VesselKind::Beaker ? ItemKind::Beaker : ItemKind::Cylinder;
        r.code = contents.Matterial.Code;
        r.volume = contents.Volume;
        r.liquidVolume = contents.LiquidVolume;
        r.solidVolume = contents.SolidVolume;
        r.ethanolVolume = contents.EthanolVolume;
        r.mass = contents.Mass;
        r.density = contents.Density;
        r.concentration = contents.Concentration;
        r.unit = UnitOfCode(r.code);
        // A linked item may get its id here, before the loop reaches it; its own turn then finds
        // the same id.
        r.standsOn = IdOf(vessel->Balance);
        r.meter = IdOf(vessel->Pycnometer);
        r.rod = IdOf(vessel->Rod);
        r.pourPartner = IdOf(vessel->PourPartner);
        readings.vessels.push_back(r);
    }
    // In the order they came onto the bench; each kind counted from 1.
    auto& vessels = readings.vessels;
    std::sort(vessels.begin(), vessels.end(),
              [](const VesselReading& a, const VesselReading& b) { return a.id < b.id; });
    int beakers = 0, cylinders = 0;
    // Ids 2 (beaker), 3 (cylinder) and 5 (beaker) become beaker 1, cylinder 1 and beaker 2.
    for (VesselReading& v : vessels) v.number = v.kind == ItemKind::Beaker ? ++beakers : ++cylinders;
    return readings;
}
