// SPDX-License-Identifier: GPL-3.0-or-later
// A bench as data: every item with its place, contents and engagements, as a bench file holds it
// and as undo keeps it. Items refer to each other by id, never by address, so a bench can be
// compared, copied and written without the widgets that showed it.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BenchTypes.h"  // the item kinds, with Real and the content codes
#include "Notebook.h"
#include "Solutes.h"

// A beaker's or a cylinder's contents and engagements.
struct SavedVessel {
    Real volume = 0, liquidVolume = 0, ethanolVolume = 0;
    Solutes solids;
    Real mass = EmptyVesselMass, density = 0, concentration = 0;
    ContentCode code = ContentCode::Empty;
    MatterPhase phase = MatterPhase::None;
    std::uint32_t color = 0;
    std::string hint;
    bool showHint = false;
    PourMode pourMode = PourMode::None;
    int pourPartner = 0;  // ids; 0 for none
    int pycnometer = 0;
    int rod = 0;
    int thermometer = 0;
    int balance = 0;
    int plate = 0;
    Real temperature = RoomTemperature;  // °C; files from before temperatures hold none
    bool timer = false;  // a pour into it is ticking (one begun with no timer left stands still)
    // A PNG of what the vessel shows, kept while its drawing lays the picture over whatever was
    // drawn last (a vessel poured empty keeps the traces of its last pour); empty otherwise.
    QByteArray residue;

    bool operator==(const SavedVessel&) const = default;
};

struct SavedContainer {
    Real amount = 0;
    int pourPartner = 0;

    bool operator==(const SavedContainer&) const = default;
};

struct SavedBalance {
    bool switchedOn = false;
    Real reading = 0;
    int load = 0;

    bool operator==(const SavedBalance&) const = default;
};

struct SavedPycnometer {
    Real reading = 0;
    std::string unit;
    int vessel = 0;

    bool operator==(const SavedPycnometer&) const = default;
};

struct SavedRod {
    bool stirring = false;
    int step = 1;
    bool timer = false;  // a rod keeps its stirring timer once it has one
    int vessel = 0;

    bool operator==(const SavedRod&) const = default;
};

struct SavedHotPlate {
    bool switchedOn = false;
    int dial = 0;
    Real celsius = RoomTemperature;
    int load = 0;

    bool operator==(const SavedHotPlate&) const = default;
};

struct SavedThermometer {
    Real reading = RoomTemperature;
    int vessel = 0;

    bool operator==(const SavedThermometer&) const = default;
};

struct SavedItem {
    int id = 0;  // stable while the item lies on the bench
    ItemKind kind = ItemKind::WasteBin;
    int number = 0;         // the n-th item of its kind
    int left = 0, top = 0;  // in the bench's visible area
    int homeLeft = 0, homeTop = 0;
    bool tilted = false;
    int streamFrame = 1;
    // Exactly the one that goes with the kind's role.
    std::optional<SavedVessel> vessel;
    std::optional<SavedContainer> container;
    std::optional<SavedBalance> balance;
    std::optional<SavedPycnometer> pycnometer;
    std::optional<SavedRod> rod;
    std::optional<SavedHotPlate> hotPlate;
    std::optional<SavedThermometer> thermometer;

    bool operator==(const SavedItem&) const = default;
};

struct SavedBench {
    int scrollX = 0, scrollY = 0;  // how far the bench is scrolled
    std::vector<SavedItem> items;  // from the bottom of the pile to the top
    std::vector<NotebookRow> notebook;

    bool operator==(const SavedBench&) const = default;
    const SavedItem* Find(int id) const;
};
