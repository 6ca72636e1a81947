// SPDX-License-Identifier: GPL-3.0-or-later
// The bench: the items on it by id and kind, their contents, who is engaged with whom, and the
// rules between items. Gestures, keys, saved benches and exercises all act through its commands;
// the item widgets only show what it says.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "BenchObserver.h"
#include "BenchTypes.h"
#include "Container.h"
#include "Notebook.h"
#include "Vessel.h"

// One item as the bench knows it. Each engagement is kept on both sides and made and broken
// only by the bench model.
struct BenchItemState {
    ItemId id = NoItem;
    ItemKind kind = ItemKind::Beaker;
    int number = 0;  // per kind, as created: the second beaker is "ποτήρι 2"
    Tilt tilt = Tilt::Upright;
    ItemId pourPartner = NoItem;  // vessel or container: the other end of its pour
    ItemId balance = NoItem;      // vessel: the balance it stands on
    ItemId plate = NoItem;        // vessel: the hot plate it stands on
    // Vessel: the probes standing in it (the meter, the rod), one of each role at most, in the
    // order of ProbeRoles, which is the order a click lets them go.
    std::vector<ItemId> probes;
    ItemId vessel = NoItem;  // probe: the vessel it stands in
    ItemId load = NoItem;         // balance, hot plate: the vessel on it
    Switch power = Switch::Off;   // balance, hot plate
    Real reading = 0;             // balance (g) or meter (%)
    int dial = 0;                 // hot plate: its power dial, 0..PlateDialSteps
    // Hot plate: its own temperature; thermometer: the reading shown. °C.
    Real celsius = RoomTemperature;
    ConcentrationUnit unit = ConcentrationUnit::None;  // meter: the unit shown
    bool stirring = false;                             // rod
    bool pourTimer = false;  // receiving vessel: its pour timer runs
    Place place;

    bool operator==(const BenchItemState&) const = default;
};

// Everything needed to rebuild a bench exactly: items in creation order with their contents.
struct BenchSnapshot {
    struct Item {
        BenchItemState state;
        VesselContents vessel;  // vessels only
        Real amount = 0;        // containers only
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items;
    ItemId nextId = 1;
    std::vector<int> nextNumber = std::vector<int>(ItemKindCount, 1);
    std::vector<NotebookRow> notebook;

    bool operator==(const BenchSnapshot&) const = default;
};

// What an exercise checker reads of a vessel.
struct VesselReading {
    ItemId id = NoItem;
    ItemKind kind = ItemKind::Beaker;
    int number = 0;
    ContentCode code = ContentCode::Empty;
    Real volume = 0, liquidVolume = 0, solidVolume = 0, ethanolVolume = 0;
    Real mass = 0, density = 0, concentration = 0;
    ConcentrationUnit unit = ConcentrationUnit::None;
    const Substance* solid = nullptr;  // the solid the code speaks of (CodeSolid)
    int solids = 0;                    // how many solids it holds
    Real undissolvedMass = 0;          // g, every solid's
    ItemId standsOn = NoItem;  // the balance
    ItemId plate = NoItem;     // the hot plate
    ItemId meter = NoItem, rod = NoItem, thermometer = NoItem;
    Real temperature = RoomTemperature;  // °C
    ItemId pourPartner = NoItem;
};

class BenchModel {
public:
    BenchModel();
    ~BenchModel();
    BenchModel(const BenchModel&) = delete;
    BenchModel& operator=(const BenchModel&) = delete;

    // --- Watching ------------------------------------------------------------------------
    void AddObserver(BenchObserver* observer);
    void RemoveObserver(BenchObserver* observer);
    // The timers and the sound; without one, pours run on PourTick calls alone, in silence.
    void SetEffects(BenchEffects* effects) { effects_ = effects; }

    // --- Items ---------------------------------------------------------------------------
    // The most a bench holds, and the highest id or number an item gets: a bench file holds no
    // more, so a bench past them could be saved but never opened again.
    static constexpr std::size_t MaxItems = 1000;
    static constexpr int MaxId = 1000000;
    // Whether there is room for one more item of this kind (the menu's items; the bin a clean
    // puts back is always added).
    bool MayAdd(ItemKind kind) const;
    ItemId Add(ItemKind kind);
    // Takes the item off the bench by the bin's rule (nothing pouring, no meter dipped goes);
    // a vessel takes its meter and rod with it, a vessel on a balance leaves the pan. False when
    // refused.
    bool Remove(ItemId id);
    // The view of an item went away on its own: the item goes, the others let go of it, and
    // nothing else is said or played.
    void Forget(ItemId id);
    // Every item goes; the sound stops. Numbers per kind start again from 1, ids never do.
    void Clean();

    // --- Reading -------------------------------------------------------------------------
    bool Has(ItemId id) const { return items_.count(id) != 0; }
    const BenchItemState* Item(ItemId id) const;
    std::vector<ItemId> Items() const;  // in creation order
    // "ποτήρι 2": the kind's noun and the item's number.
    std::string NameOf(ItemId id) const;
    // The contents; null for items that are not vessels or containers.
    VesselModel* Vessel(ItemId id);
    const VesselModel* Vessel(ItemId id) const;
    ContainerModel* Container(ItemId id);
    const ContainerModel* Container(ItemId id) const;
    std::vector<VesselReading> Vessels() const;
    VesselReading ReadVessel(ItemId id) const;
    // The probe of this role standing in the vessel; NoItem when none does.
    ItemId ProbeIn(ItemId vessel, ItemRole role) const;

    // --- Rules ---------------------------------------------------------------------------
    // What dropping `source` on `target` does now.
    DropAction Decide(ItemId source, ItemId target) const;
    // Whether the item may be picked up and dragged now.
    bool MayDrag(ItemId id) const;
    // Whether the bin would take the item now.
    bool MayThrowAway(ItemId id) const;
    // Whether a left click now would let go of the balance, the meter or the rod (and end no
    // pour into the item): a click the gesture may hold back to see whether a double click
    // follows.
    bool ClickLetsGo(ItemId id) const;

    // --- Commands ------------------------------------------------------------------------
    // Does what Decide says (only when the source may be dragged) and returns it.
    DropAction Drop(ItemId source, ItemId target);
    // A left click: lets go of one thing, in the order pour, balance, then the probes in the
    // order of ProbeRoles (meter, rod).
    ClickResult Click(ItemId id);
    // The balance's or the hot plate's switch.
    void ToggleSwitch(ItemId item);
    // The hot plate's power dial, clamped to 0..PlateDialSteps.
    void SetDial(ItemId plate, int step);
    // One tick of the pour into `receiver`.
    void PourTick(ItemId receiver);
    // Where an item lies and goes back to; the views note it here as the user moves things.
    void SetPlace(ItemId id, int left, int top);
    void SetHome(ItemId id, int left, int top);

    // --- Temperature and the bench clock ------------------------------------------------
    // The hot plate's lamp: the plate is hot to the touch (above PlateHotCelsius).
    bool PlateHot(ItemId plate) const;
    // What the thermometer shows, °C; nothing when it stands in no vessel.
    std::optional<Real> ThermometerReading(ItemId thermometer) const;
    // Runs heating and cooling for this much bench time, seconds (the view's clock ticks times
    // the time scale).
    void Advance(Real benchSeconds);
    // How much faster than the wall clock bench time runs for slow processes: 1 or 10. Pours
    // keep their own timers and are not hastened.
    void SetTimeScale(int scale);
    int TimeScale() const { return timeScale_; }
    // Whether anything changes with time: a plate switched on or not yet at the room's
    // temperature, or contents away from it. While it holds, the view keeps the clock running.
    bool ClockNeeded() const;

    // --- The notebook --------------------------------------------------------------------
    // The program's clock; the bench's clock starts now, and again at each clean. Without one the
    // rows have no time.
    void SetClock(const BenchClock* clock);
    // Seconds since the bench was started or cleaned.
    std::optional<Real> Clock() const;
    const Notebook& Notes() const { return notebook_; }
    // A row for every vessel with something to read: contents, or a switched-on balance under
    // it. False when nothing was added.
    bool Record();
    // A row for one vessel; false for an item that is no vessel or a full notebook.
    bool Record(ItemId vessel);
    // The row Record would write for the vessel now, written nowhere (the live graph's reading);
    // nullopt for an item that is no vessel.
    std::optional<NotebookRow> RowNow(ItemId vessel) const;
    bool SetNote(std::size_t row, std::string note);

    // --- Saving and undo -----------------------------------------------------------------
    BenchSnapshot Snapshot() const;
    // Replaces the bench: the sound and every pour timer stop, observers hear BenchCleared and
    // then ItemAdded for each item, and the pours that had a timer get one again.
    void Restore(const BenchSnapshot& snapshot);

private:
    class VesselLink;
    class ContainerLink;
    struct Entry;

    Entry* Find(ItemId id);
    const Entry* Find(ItemId id) const;
    BenchItemState& State(ItemId id);
    Entry& Create(ItemId id, ItemKind kind);

    DropAction DecideForVessel(const Entry& source, const Entry& target) const;
    bool MayPourFrom(const Entry& source, const Entry& target) const;

    void StartPour(Entry& source, Entry& receiver);
    void EndPour(ItemId receiver);
    void StopPourTimer(ItemId receiver);
    void ReturnHome(ItemId id);
    void DipMeter(Entry& meter, Entry& vessel);
    void Stir(Entry& rod, Entry& vessel);
    // Puts the probe in the vessel's list, in its role's place; takes it out again.
    void Engage(BenchItemState& vessel, const BenchItemState& probe);
    static void Disengage(BenchItemState& vessel, ItemId probe);
    void StandOnPan(Entry& vessel, Entry& balance);
    void StandOnPlate(Entry& vessel, Entry& plate);
    // Takes the vessel off the balance or the hot plate it stands on and sends it home.
    void LiftOff(Entry& stand);
    void DipThermometer(Entry& thermometer, Entry& vessel);
    void SetThermometerReading(ItemId thermometer);
    // Starts or stops the view's clock as ClockNeeded changes.
    void UpdateClock();
    void SetMeterReading(ItemId meter, Real value);
    void SetBalanceReading(ItemId balance, Real value);
    // Drops every reference to the item from the others, saying nothing.
    void LetGoOf(ItemId id);
    void Erase(ItemId id, bool tell);

    template <class... Args, class... Values>
    void Tell(void (BenchObserver::*event)(Args...), Values... values);

    std::map<ItemId, std::unique_ptr<Entry>> items_;
    std::vector<BenchObserver*> observers_;
    BenchEffects* effects_ = nullptr;
    ItemId nextId_ = 1;
    std::vector<int> nextNumber_ = std::vector<int>(ItemKindCount, 1);
    Notebook notebook_;
    const BenchClock* clock_ = nullptr;
    Real clockOrigin_ = 0;
    int timeScale_ = 1;
    bool clockRunning_ = false;
};
