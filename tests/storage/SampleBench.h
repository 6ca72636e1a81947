// SPDX-License-Identifier: GPL-3.0-or-later
// A bench with every kind of item and every engagement: a bottle pouring into a beaker that holds
// a meter and a rod, a beaker pouring into another on a balance, a cylinder, boxes and the bin.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>

#include "../support/ModelPrinting.h"
#include "BenchJson.h"

// Builds fixed saved benches by hand as input for the storage tests. SampleItem makes one item and
// fills only the state that goes with the role of its kind; the bench builders then overwrite
// parts of that state. Items refer to one another by id, and an engagement is written on both
// sides, so a changed id or partner has to be changed in both items. HeatedSample extends the
// bench of SampleBench, and SampleJson passes that same bench through the file writer.
inline SavedItem SampleItem(int id, ItemKind kind, int number, int left, int top) {
    SavedItem item;
    item.id = id;
    item.kind = kind;
    item.number = number;
    item.left = left;
    item.top = top;
    item.homeLeft = left + 3;
    item.homeTop = top + 4;
    switch (RoleOf(kind)) {
        case ItemRole::Vessel:
            item.vessel.emplace();
            break;
        case ItemRole::Container:
            item.container = SavedContainer{CapacityOf(kind), 0};
            break;
        case ItemRole::Balance:
            item.balance.emplace();
            break;
        case ItemRole::Meter:
            item.pycnometer.emplace();
            break;
        case ItemRole::Rod:
            item.rod.emplace();
            break;
        case ItemRole::HotPlate:
            item.hotPlate.emplace();
            break;
        case ItemRole::Thermometer:
            item.thermometer.emplace();
            break;
        case ItemRole::Bin:
            break;
    }
    return item;
}

// Ids follow the order of adding, 1 to 13, while numbers count within a kind: the beakers have ids
// 2, 7 and 8 but numbers 1, 2 and 3.
inline SavedBench SampleBench() {
    SavedBench bench;
    bench.scrollX = 12;
    bench.scrollY = 0;
    // The references taken below must outlive later additions, so the list never grows past
    // what is reserved here.
    bench.items.reserve(16);
    auto add = [&](SavedItem item) -> SavedItem& { return bench.items.emplace_back(item); };
    add(SampleItem(1, ItemKind::WasteBin, 1, 400, 250));
    SavedItem& beaker = add(SampleItem(2, ItemKind::Beaker, 1, 100, 120));
    SavedVessel& v = *beaker.vessel;
    // There are no solids here, so the whole volume is liquid: 50 of water and 0.5 of ethanol.
    v.volume = v.liquidVolume = 50.5L;
    v.ethanolVolume = 0.5L;
    // Comes to 150.395. The 100 is taken off again for the density, 50.395 / 50.5 or about 0.998;
    // the concentration is about 0.99.
    v.mass = 100 + 50 + 0.5L * 0.79L;
    v.density = (v.mass - 100) / v.liquidVolume;
    v.concentration = v.ethanolVolume / v.liquidVolume * 100;
    v.code = ContentCode::WaterEthanol;
    v.phase = MatterPhase::Liquid;
    v.color = White;
    v.hint = HintTexts::WaterEthanol;
    v.showHint = true;
    v.pourMode = PourMode::InLiquid;
    v.pourPartner = 3;
    v.timer = true;
    v.pycnometer = 4;
    v.rod = 5;
    SavedItem& bottle = add(SampleItem(3, ItemKind::EthanolBottle, 1, 115, 40));
    bottle.container->amount = 249.5L;
    bottle.container->pourPartner = 2;
    bottle.tilted = true;
    // Differs from 1, the frame an item has after going through a snapshot, so a lost frame shows
    // up in a comparison. The rod's step of 17 works the same way.
    bottle.streamFrame = 2;
    SavedItem& meter = add(SampleItem(4, ItemKind::Meter, 1, 120, 150));
    meter.pycnometer = SavedPycnometer{v.concentration, "%v/v", 2};
    SavedItem& rod = add(SampleItem(5, ItemKind::Rod, 1, 130, 100));
    rod.rod = SavedRod{true, 17, true, 2};
    SavedItem& balance = add(SampleItem(6, ItemKind::Balance, 1, 10, 300));
    SavedItem& weighed = add(SampleItem(7, ItemKind::Beaker, 2, 40, 220));
    weighed.vessel->volume = 30.2L;
    // The amount and its undissolved part are equal, as there is no liquid. The mass is then 100 +
    // 47.716 = 147.716.
    weighed.vessel->solids = Solutes::One(&SubstanceNamed("sugar"), 30.2L, 30.2L);
    weighed.vessel->mass = 100 + 30.2L * 1.58L;
    weighed.vessel->code = ContentCode::Sugar;
    weighed.vessel->phase = MatterPhase::Solid;
    weighed.vessel->pourMode = PourMode::InSolid;
    weighed.vessel->hint = HintTexts::Sugar;
    weighed.vessel->pourPartner = 8;
    weighed.vessel->balance = 6;
    // Copies the weighed beaker's mass as the reading, so it must come after that mass is set.
    balance.balance = SavedBalance{true, weighed.vessel->mass, 7};
    SavedItem& poured = add(SampleItem(8, ItemKind::Beaker, 3, 45, 100));
    poured.tilted = true;
    poured.vessel->volume = 9.8L;
    poured.vessel->solids = Solutes::One(&SubstanceNamed("sugar"), 9.8L, 9.8L);
    poured.vessel->code = ContentCode::Sugar;
    poured.vessel->pourMode = PourMode::OutSolid;
    poured.vessel->pourPartner = 7;
    add(SampleItem(9, ItemKind::Cylinder, 1, 300, 10));
    add(SampleItem(10, ItemKind::WaterBottle, 1, 1, 1));
    add(SampleItem(11, ItemKind::SaltBox, 1, 1, 1));
    add(SampleItem(12, ItemKind::SugarBox, 1, 1, 1)).container->amount = 0.01L;
    add(SampleItem(13, ItemKind::Rod, 2, -20, 5000));
    // One row with every figure and a note that needs quoting anywhere, one with the most left
    // empty.
    NotebookRow full{12.25L,        ItemKind::Beaker, 1,     ContentCode::WaterSalt, 50.5L, 50,
                     150.55L,       10.1L,            {},    9.2L,                   1.7L,  1.0883L,
                     "νερό, \"αλάτι\"\nκαι ζέστη"};
    NotebookRow sparse;
    sparse.kind = ItemKind::Cylinder;
    sparse.number = 2;
    bench.notebook = {full, sparse};
    return bench;
}

// The sample with a hot plate switched on under a beaker of warm salt water, in which a
// thermometer stands and crystals lie.
inline SavedBench HeatedSample() {
    SavedBench bench = SampleBench();
    // Makes room for the three items added below, so adding them does not move the list.
    bench.items.reserve(bench.items.size() + 3);
    auto add = [&](SavedItem item) -> SavedItem& { return bench.items.emplace_back(item); };
    // Names beaker 15 before it is in the list; links are plain ids, so the order of adding does
    // not matter to them.
    add(SampleItem(14, ItemKind::HotPlate, 1, 500, 300)).hotPlate =
        SavedHotPlate{true, 3, 175.25L, 15};
    SavedVessel& v = *add(SampleItem(15, ItemKind::Beaker, 4, 505, 200)).vessel;
    v.liquidVolume = 50;
    // Of 8 in all, 0.5 lies undissolved, and only that part adds to the volume: 50 + 0.5 = 50.5.
    v.solids = Solutes::One(&SubstanceNamed("salt"), 8, 0.5L);
    v.solids.Take(SubstanceNamed("salt"))->crystals = 0.25L;
    v.volume = 50.5L;
    v.mass = 100 + 50 + 8 * 2.16L;
    // Leaves out the undissolved part, since the density is the solution's: (167.28 - 100 - 1.08)
    // / 50 = 1.324.
    v.density = (v.mass - 100 - 0.5L * 2.16L) / 50;
    // The dissolved 7.5 weighs 16.2 in 50 of liquid; doubling gives 32.4 per 100.
    v.concentration = 7.5L * 2.16L * 2;
    v.code = ContentCode::WaterSalt;
    v.phase = MatterPhase::LiquidSolid;
    v.hint = HintTexts::WaterSalt;
    v.showHint = true;
    v.temperature = 63.5L;
    v.plate = 14;
    v.thermometer = 16;
    // The reading repeats the beaker's temperature; change the two together.
    add(SampleItem(16, ItemKind::Thermometer, 1, 510, 150)).thermometer =
        SavedThermometer{63.5L, 15};
    return bench;
}

inline QJsonObject SampleJson() {
    // Bytes that did not parse would give an empty object here, not an error.
    return QJsonDocument::fromJson(BenchToJson(SampleBench())).object();
}
