// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's items: adding, removing, cleaning, reading, and the snapshot that rebuilds them.
#include "BenchModel.h"

#include <algorithm>

#include "BenchEntry.h"

// Keeps the bench's items in a map from id to entry, each entry holding an item's state and, for a
// vessel or a container, its contents and the link through which these call the bench. Add and
// Restore both build entries through Create; Remove and Forget both take them out through Erase,
// which first clears the references other items hold. That upkeep matters because engagements are
// stored as ids on both sides, and State looks them up unchecked. Changes that can start or end
// heating or cooling finish with UpdateClock, and observers are told once the state they may read
// is in place.
BenchModel::BenchModel() = default;
// Defined here because the header only declares Entry, and destroying the map's unique_ptrs needs
// the complete type.
BenchModel::~BenchModel() = default;

// Null and an observer already listed are ignored, so one RemoveObserver call is enough to undo
// any number of adds. Tell walks a copy of the list, so an observer added during an event hears
// only later ones.
void BenchModel::AddObserver(BenchObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void BenchModel::RemoveObserver(BenchObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer),
                     observers_.end());
}

// Builds an entry with default state beyond id and kind; the caller fills in the rest. A kind that
// is neither vessel nor container gets no contents, which is why Vessel and Container return null
// for it.
BenchModel::Entry& BenchModel::Create(ItemId id, ItemKind kind) {
    auto entry = std::make_unique<Entry>();
    entry->state.id = id;
    entry->state.kind = kind;
    if (const VesselKindInfo* vessel = VesselInfoOf(kind)) {
        // The link holds the id, not the entry, and looks the item up at each call. The entry
        // enters items_ only at the end of Create, so a callback that needs the item's state
        // cannot be answered while the contents are being constructed.
        entry->vesselLink = std::make_unique<VesselLink>(*this, id);
        entry->vessel = std::make_unique<VesselModel>(vessel->kind, entry->vesselLink.get());
    } else if (IsContainer(kind)) {
        entry->containerLink = std::make_unique<ContainerLink>(*this, id);
        entry->container =
            std::make_unique<ContainerModel>(kind, entry->containerLink.get());
    }
    // Moving the unique_ptr into the map leaves the Entry at its address, so this reference
    // outlives the move.
    Entry& made = *entry;
    items_[id] = std::move(entry);
    return made;
}

// With 999 items there is room for one more, with 1000 there is none. The id and the number may
// each still reach MaxId itself. Add does not ask this, so callers that must respect the limits
// ask first.
bool BenchModel::MayAdd(ItemKind kind) const {
    return items_.size() < MaxItems && nextId_ <= ItemId(MaxId) &&
           nextNumber_[static_cast<std::size_t>(kind)] <= MaxId;
}

ItemId BenchModel::Add(ItemKind kind) {
    const ItemId id = nextId_++;
    Entry& entry = Create(id, kind);
    // Numbers are not handed back on removal: after beakers 1 and 2, removing 2 makes the next
    // beaker 3. The number is set before ItemAdded so that observers can already name the item.
    entry.state.number = nextNumber_[static_cast<std::size_t>(kind)]++;
    Tell(&BenchObserver::ItemAdded, id);
    return id;
}

BenchModel::Entry* BenchModel::Find(ItemId id) {
    auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second.get();
}

const BenchModel::Entry* BenchModel::Find(ItemId id) const {
    auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second.get();
}

// The id must be on the bench: a missing one would dereference null. Use Find where the item may
// be gone.
BenchItemState& BenchModel::State(ItemId id) {
    return Find(id)->state;
}

const BenchItemState* BenchModel::Item(ItemId id) const {
    const Entry* entry = Find(id);
    return entry ? &entry->state : nullptr;
}

// Returns a copy, so the caller may add or remove items while walking it.
std::vector<ItemId> BenchModel::Items() const {
    std::vector<ItemId> ids;
    ids.reserve(items_.size());
    // Ids grow with every item made, so their order is the order of creation.
    for (const auto& [id, entry] : items_) ids.push_back(id);
    return ids;
}

std::string BenchModel::NameOf(ItemId id) const {
    const Entry* entry = Find(id);
    if (!entry) return {};
    return std::string(NounOf(entry->state.kind)) + " " + std::to_string(entry->state.number);
}

VesselModel* BenchModel::Vessel(ItemId id) {
    Entry* entry = Find(id);
    return entry ? entry->vessel.get() : nullptr;
}

const VesselModel* BenchModel::Vessel(ItemId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->vessel.get() : nullptr;
}

ContainerModel* BenchModel::Container(ItemId id) {
    Entry* entry = Find(id);
    return entry ? entry->container.get() : nullptr;
}

const ContainerModel* BenchModel::Container(ItemId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->container.get() : nullptr;
}

// Clears links from either side: if beaker 2 stands on balance 3, letting go of 2 clears the
// balance's load, and letting go of 3 clears the beaker's balance.
void BenchModel::LetGoOf(ItemId id) {
    for (auto& [other, entry] : items_) {
        BenchItemState& s = entry->state;
        for (ItemId* link : {&s.pourPartner, &s.balance, &s.plate, &s.vessel, &s.load})
            if (*link == id) *link = NoItem;
        Disengage(s, id);
    }
}

void BenchModel::Erase(ItemId id, bool tell) {
    if (!Has(id)) return;
    LetGoOf(id);
    // Kept alive until the observers have heard, so that they may still read it.
    std::unique_ptr<Entry> gone = std::move(items_[id]);
    items_.erase(id);
    if (tell) Tell(&BenchObserver::ItemRemoved, id);
}

// Breaks the item's engagements one by one, so that instruments staying on the bench are updated,
// and only then erases it.
bool BenchModel::Remove(ItemId id) {
    Entry* entry = Find(id);
    if (!entry || !MayThrowAway(id)) return false;
    BenchItemState& s = entry->state;
    // What stands in a vessel goes with it.
    const std::vector<ItemId> probes = s.probes;
    // The pan is emptied on both sides before its reading goes to 0.
    if (s.balance) {
        const ItemId balance = s.balance;
        s.balance = NoItem;
        State(balance).load = NoItem;
        SetBalanceReading(balance, 0);
    }
    if (s.plate) {
        const ItemId plate = s.plate;
        s.plate = NoItem;
        State(plate).load = NoItem;
        Tell(&BenchObserver::DisplayChanged, plate);
    }
    // Here the item is itself a balance or a hot plate; the vessel on it stays on the bench and
    // forgets whichever of the two it stood on.
    if (s.load) {
        BenchItemState& load = State(s.load);
        (load.balance == id ? load.balance : load.plate) = NoItem;
        s.load = NoItem;
    }
    if (s.vessel) {
        // A rod standing in a vessel: the vessel lets go of it.
        Disengage(State(s.vessel), id);
        s.vessel = NoItem;
    }
    // Walks the copy because each Erase takes the probe out of the vessel's own list. Observers
    // hear of the probes before the vessel.
    for (const ItemId probe : probes) Erase(probe, true);
    // The state reference dangles after this call.
    Erase(id, true);
    UpdateClock();
    return true;
}

// Asks no rule, unlike Remove, and leaves any probes on the bench, standing in no vessel.
void BenchModel::Forget(ItemId id) {
    Entry* entry = Find(id);
    if (!entry) return;
    // Its pour timer goes with it; whatever sound plays is another item's business.
    if (entry->state.pourTimer && effects_) effects_->StopPourTimer(id);
    Erase(id, false);
    UpdateClock();
}

void BenchModel::Clean() {
    if (effects_) {
        effects_->StopSound();
        for (auto& [id, entry] : items_)
            if (entry->state.pourTimer) effects_->StopPourTimer(id);
    }
    // Timers are stopped above while the entries still say which of them run.
    items_.clear();
    // An empty bench needs no clock, so this stops one that was running.
    UpdateClock();
    std::fill(nextNumber_.begin(), nextNumber_.end(), 1);
    notebook_.Clear();
    if (clock_) clockOrigin_ = clock_->Now();
    Tell(&BenchObserver::BenchCleared);
    Tell(&BenchObserver::NotebookChanged);
}

void BenchModel::SetPlace(ItemId id, int left, int top) {
    if (Entry* entry = Find(id)) {
        entry->state.place.left = left;
        entry->state.place.top = top;
    }
}

void BenchModel::SetHome(ItemId id, int left, int top) {
    if (Entry* entry = Find(id)) {
        entry->state.place.homeLeft = left;
        entry->state.place.homeTop = top;
    }
}

// --- Saving and undo ---------------------------------------------------------------------------

BenchSnapshot BenchModel::Snapshot() const {
    BenchSnapshot snapshot;
    // The counters are saved as well, so numbering goes on from the same point after a restore.
    snapshot.nextId = nextId_;
    snapshot.nextNumber = nextNumber_;
    snapshot.notebook = notebook_.Rows();
    for (const auto& [id, entry] : items_) {
        BenchSnapshot::Item item;
        item.state = entry->state;
        if (entry->vessel) item.vessel = entry->vessel->Contents();
        if (entry->container) item.amount = entry->container->Amount();
        snapshot.items.push_back(std::move(item));
    }
    return snapshot;
}

// Works in passes: every item is rebuilt with its links before any is announced, so an observer
// told of a vessel can already find its balance or pour partner. Sounds and timers start last.
void BenchModel::Restore(const BenchSnapshot& snapshot) {
    // Going back a step or opening a file goes on with the same clock.
    const Real origin = clockOrigin_;
    Clean();
    clockOrigin_ = origin;
    notebook_.Replace(snapshot.notebook);
    nextId_ = snapshot.nextId;
    nextNumber_ = snapshot.nextNumber;
    // A list shorter than the number of kinds is filled up with 1, a longer one is cut, so
    // indexing by kind stays in range.
    nextNumber_.resize(ItemKindCount, 1);
    for (const BenchSnapshot::Item& item : snapshot.items) {
        Entry& entry = Create(item.state.id, item.state.kind);
        entry.state = item.state;
        // Clean has stopped the timers, so the flag stays false until the last pass really starts
        // one.
        entry.state.pourTimer = false;
        if (entry.vessel) entry.vessel->Load(item.vessel);
        if (entry.container) entry.container->Load(item.amount);
        // Keeps new ids above every restored one: a snapshot with nextId 3 and an item 7 goes on
        // from 8.
        nextId_ = std::max(nextId_, item.state.id + 1);
    }
    for (const BenchSnapshot::Item& item : snapshot.items) Tell(&BenchObserver::ItemAdded, item.state.id);
    for (const BenchSnapshot::Item& item : snapshot.items) {
        // A pour's sound plays again, as its mode started it; one begun without a timer had it too.
        Entry& entry = *Find(item.state.id);
        // Both ends of a pour have a partner, but StartPour tilts the source, so an upright vessel
        // is the receiver.
        if (entry.vessel && item.state.pourPartner != NoItem && item.state.tilt == Tilt::Upright)
            entry.vessel->SetPourMode(entry.vessel->Mode());
        if (!item.state.pourTimer) continue;
        BenchItemState& s = entry.state;
        // Without effects the flag is simply true, as in StartPour, and the pour moves on PourTick
        // calls; otherwise it says whether a timer was had.
        s.pourTimer = !effects_ || effects_->StartPourTimer(s.id);
    }
    UpdateClock();
    Tell(&BenchObserver::NotebookChanged);
}

// --- Reading for checkers ----------------------------------------------------------------------

VesselReading BenchModel::ReadVessel(ItemId id) const {
    VesselReading r;
    const Entry* entry = Find(id);
    // For anything but a vessel the reading keeps its defaults, recognisable by an id of NoItem.
    if (!entry || !entry->vessel) return r;
    const BenchItemState& s = entry->state;
    const VesselModel& v = *entry->vessel;
    r.id = id;
    r.kind = s.kind;
    r.number = s.number;
    r.code = v.Matterial().Code;
    r.volume = v.Volume();
    r.liquidVolume = v.LiquidVolume();
    r.solidVolume = v.SolidVolume();
    r.ethanolVolume = v.EthanolVolume();
    r.mass = v.Mass();
    r.density = v.Density();
    r.concentration = v.Concentration();
    r.unit = UnitOfCode(r.code);
    r.solid = v.CodeSolid();
    r.solids = static_cast<int>(v.SoluteAmounts().Count());
    r.undissolvedMass = v.UndissolvedMass();
    r.standsOn = s.balance;
    r.plate = s.plate;
    r.meter = ProbeIn(id, ItemRole::Meter);
    r.rod = ProbeIn(id, ItemRole::Rod);
    r.thermometer = ProbeIn(id, ItemRole::Thermometer);
    r.temperature = v.Temperature();
    r.pourPartner = s.pourPartner;
    return r;
}

// Relies on the list naming only items still on the bench, which Erase ensures by disengaging a
// probe before it goes.
ItemId BenchModel::ProbeIn(ItemId vessel, ItemRole role) const {
    const Entry* entry = Find(vessel);
    if (!entry) return NoItem;
    for (const ItemId probe : entry->state.probes)
        if (RoleOf(Find(probe)->state.kind) == role) return probe;
    return NoItem;
}

std::vector<VesselReading> BenchModel::Vessels() const {
    std::vector<VesselReading> readings;
    for (const auto& [id, entry] : items_)
        if (entry->vessel) readings.push_back(ReadVessel(id));
    return readings;
}
