// SPDX-License-Identifier: GPL-3.0-or-later
#include "SnapshotData.h"

#include <algorithm>
#include <map>

#include "UnitSymbols.h"

namespace {

// Undoes UnitSymbolOf by comparing the text with the symbol of each unit in the list. Any other
// text gives None instead of an error, and so would a new unit until it is added to the list.
ConcentrationUnit UnitNamed(const std::string& text) {
    for (const ConcentrationUnit unit :
         {ConcentrationUnit::WeightPerVolume, ConcentrationUnit::VolumePerVolume})
        if (text == UnitSymbolOf(unit)) return unit;
    return ConcentrationUnit::None;
}

int Ref(ItemId id) {
    return static_cast<int>(id);
}

// Zero and negative references both come back as NoItem, so a stray -3 in a file cannot become an
// item id.
ItemId IdOf(int ref) {
    return ref > 0 ? static_cast<ItemId>(ref) : NoItem;
}

// Calls pair(contents field, saved field) for every field of a vessel's contents; either side may
// be const, so one list serves both ways.
template <class Contents, class Saved, class Pair>
void PairContents(Contents& c, Saved& s, Pair pair) {
    // The contents field is always the first argument, so the two callers name their lambda
    // parameters in opposite orders: (from, to) when saving, (to, from) when loading. A field left
    // out of this list is carried in neither direction.
    pair(c.volume, s.volume);
    pair(c.liquidVolume, s.liquidVolume);
    pair(c.solutes, s.solids);
    pair(c.ethanolVolume, s.ethanolVolume);
    pair(c.mass, s.mass);
    pair(c.density, s.density);
    pair(c.concentration, s.concentration);
    pair(c.matterial.Code, s.code);
    pair(c.matterial.Phase, s.phase);
    pair(c.matterial.Color, s.color);
    pair(c.hint, s.hint);
    pair(c.showHint, s.showHint);
    pair(c.pourMode, s.pourMode);
    pair(c.temperature, s.temperature);
}

// The kind of each item of a snapshot, by id: what role each probe in a vessel plays.
using KindsById = std::map<ItemId, ItemKind>;

// The field of a vessel in the file that names its probe of this role; null for a role that is
// no probe's.
int SavedVessel::*ProbeField(ItemRole role) {
    // The roles that are no probe's are spelt out without a default, so a compiler that warns
    // about unhandled enumerators can point here when a role is added.
    switch (role) {
        case ItemRole::Meter:
            return &SavedVessel::pycnometer;
        case ItemRole::Rod:
            return &SavedVessel::rod;
        case ItemRole::Thermometer:
            return &SavedVessel::thermometer;
        case ItemRole::Vessel:
        case ItemRole::Container:
        case ItemRole::Balance:
        case ItemRole::HotPlate:
        case ItemRole::Bin:
            break;
    }
    return nullptr;
}

// The file names each probe in a vessel by its own field.
void SaveProbes(const BenchItemState& st, const KindsById& kinds, SavedVessel& v) {
    // Each role has one field, so if two probes of the same role were listed, the later would
    // overwrite the earlier.
    for (const ItemId probe : st.probes) {
        const auto kind = kinds.find(probe);
        // An id that belongs to no item of the snapshot is dropped, and its field stays 0.
        if (kind == kinds.end()) continue;
        if (int SavedVessel::*field = ProbeField(RoleOf(kind->second))) v.*field = Ref(probe);
    }
}

// The probes the file names, in the order of ProbeRoles.
std::vector<ItemId> ProbesOf(const SavedVessel& v) {
    std::vector<ItemId> probes;
    // The order of the original probes list is not stored, so after a round trip the probes stand
    // in ProbeRoles order whatever it was before.
    for (const ItemRole role : ProbeRoles) {
        int SavedVessel::*field = ProbeField(role);
        // The null test on field comes before v.*field, since ProbeField returns null for a role
        // without a field.
        if (const ItemId probe = field ? IdOf(v.*field) : NoItem) probes.push_back(probe);
    }
    return probes;
}

SavedVessel SavedVesselOf(const BenchSnapshot::Item& item, const KindsById& kinds) {
    const BenchItemState& st = item.state;
    SavedVessel v;
    PairContents(item.vessel, v, [](const auto& from, auto& to) { to = from; });
    v.pourPartner = Ref(st.pourPartner);
    SaveProbes(st, kinds, v);
    v.balance = Ref(st.balance);
    v.plate = Ref(st.plate);
    v.timer = st.pourTimer;
    return v;
}

// The common fields are copied first; then the kind's role decides which one of the optional parts
// is filled. Tilt is recorded only for vessels and containers, and a bin gets no part at all.
SavedItem SavedItemOf(const BenchSnapshot::Item& item, const KindsById& kinds) {
    const BenchItemState& st = item.state;
    SavedItem s;
    s.id = Ref(st.id);
    s.kind = st.kind;
    s.number = st.number;
    s.left = st.place.left;
    s.top = st.place.top;
    s.homeLeft = st.place.homeLeft;
    s.homeTop = st.place.homeTop;
    switch (RoleOf(s.kind)) {
        case ItemRole::Vessel:
            s.tilted = st.tilt == Tilt::Tilted;
            s.vessel = SavedVesselOf(item, kinds);
            break;
        case ItemRole::Container:
            s.tilted = st.tilt == Tilt::Tilted;
            s.container = SavedContainer{item.amount, Ref(st.pourPartner)};
            break;
        case ItemRole::Balance:
            s.balance = SavedBalance{st.power == Switch::On, st.reading, Ref(st.load)};
            break;
        case ItemRole::Meter:
            // The unit is stored as its symbol, which UnitNamed turns back into the enumerator on
            // loading.
            s.pycnometer = SavedPycnometer{st.reading, UnitSymbolOf(st.unit), Ref(st.vessel)};
            break;
        case ItemRole::Rod:
            // The swing always starts at step 1 here, and the timer flag simply repeats the
            // stirring state.
            s.rod = SavedRod{st.stirring, 1, st.stirring, Ref(st.vessel)};
            break;
        case ItemRole::HotPlate:
            s.hotPlate = SavedHotPlate{st.power == Switch::On, st.dial, st.celsius, Ref(st.load)};
            break;
        case ItemRole::Thermometer:
            s.thermometer = SavedThermometer{st.celsius, Ref(st.vessel)};
            break;
        case ItemRole::Bin:
            break;
    }
    return s;
}

// Picks the branch by which optional part is present, not by kind, and the first one present wins.
// An item with none, such as a bin, keeps only the common fields.
BenchSnapshot::Item SnapshotItemOf(const SavedItem& s) {
    BenchSnapshot::Item item;
    BenchItemState& st = item.state;
    st.id = IdOf(s.id);
    st.kind = s.kind;
    st.number = s.number;
    st.place = Place{s.left, s.top, s.homeLeft, s.homeTop};
    st.tilt = s.tilted ? Tilt::Tilted : Tilt::Upright;
    if (const auto& v = s.vessel) {
        PairContents(item.vessel, *v, [](auto& to, const auto& from) { to = from; });
        st.pourPartner = IdOf(v->pourPartner);
        st.probes = ProbesOf(*v);
        st.balance = IdOf(v->balance);
        st.plate = IdOf(v->plate);
        st.pourTimer = v->timer;
    } else if (const auto& c = s.container) {
        item.amount = c->amount;
        st.pourPartner = IdOf(c->pourPartner);
    } else if (const auto& b = s.balance) {
        st.power = b->switchedOn ? Switch::On : Switch::Off;
        st.reading = b->reading;
        st.load = IdOf(b->load);
    } else if (const auto& p = s.pycnometer) {
        st.reading = p->reading;
        st.unit = UnitNamed(p->unit);
        st.vessel = IdOf(p->vessel);
    } else if (const auto& r = s.rod) {
        // Only the stirring flag is taken back; the saved step and timer have no counterpart set
        // here.
        st.stirring = r->stirring;
        st.vessel = IdOf(r->vessel);
    } else if (const auto& h = s.hotPlate) {
        st.power = h->switchedOn ? Switch::On : Switch::Off;
        st.dial = h->dial;
        st.celsius = h->celsius;
        st.load = IdOf(h->load);
    } else if (const auto& t = s.thermometer) {
        st.celsius = t->reading;
        st.vessel = IdOf(t->vessel);
    }
    return item;
}

}  // namespace

SavedBench SavedFromSnapshot(const BenchSnapshot& snapshot) {
    SavedBench saved;
    saved.items.reserve(snapshot.items.size());
    KindsById kinds;
    // The map must be complete before any item is converted: a vessel may precede its probes in
    // the list, and SaveProbes skips ids it cannot find.
    for (const BenchSnapshot::Item& item : snapshot.items) kinds[item.state.id] = item.state.kind;
    for (const BenchSnapshot::Item& item : snapshot.items)
        saved.items.push_back(SavedItemOf(item, kinds));
    saved.notebook = snapshot.notebook;
    return saved;
}

BenchSnapshot SnapshotFromSaved(const SavedBench& saved) {
    BenchSnapshot snapshot;
    snapshot.items.reserve(saved.items.size());
    for (const SavedItem& s : saved.items) {
        BenchSnapshot::Item item = SnapshotItemOf(s);
        // With ids 3 and 7 on the bench, nextId ends at 8, unless it started higher. The gap at 4
        // to 6 is not reused.
        snapshot.nextId = std::max(snapshot.nextId, item.state.id + 1);
        int& next = snapshot.nextNumber[static_cast<std::size_t>(item.state.kind)];
        // Numbers are tracked separately for each kind: items numbered 1 and 4 of one kind make
        // its next number 5.
        next = std::max(next, item.state.number + 1);
        snapshot.items.push_back(std::move(item));
    }
    // The saved items run from the bottom of the pile to the top, so creation order has to be
    // restored by sorting on id.
    std::sort(snapshot.items.begin(), snapshot.items.end(),
              [](const auto& a, const auto& b) { return a.state.id < b.state.id; });
    snapshot.notebook = saved.notebook;
    return snapshot;
}
