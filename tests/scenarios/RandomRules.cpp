// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomRules.h"

#include <QGuiApplication>
#include <cmath>
#include <sstream>
#include <type_traits>
#include <unordered_map>

#include "Bench.h"
#include "BenchConsistency.h"
#include "DragManager.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "TestSupport.h"
#include "VesselItem.h"
#include "WastesBox.h"

namespace {

// Checks a whole bench against its rules and reports the first one broken, with the items named by
// type and number. CheckRules hands each item to the checker for its type, and all of them report
// to one Rules object. A link between two items is looked at from both ends, so a one-sided link
// shows whichever item still holds it. RuleState carries the running pours from one call to the
// next, keyed by item number. Computed amounts are compared with this slack, while copied readings
// must match exactly.
constexpr Real Rounding = 1e-9L;

Real SubstanceDensity(ItemKind kind) {
    return SubstanceOf(kind)->density;
}

// The last number given out. It starts at 0, so the first item gets 1 and 0 stays free to mean no
// item.
int& NextId() {
    static int next = 0;
    return next;
}

// Numbers by item; an item leaves the map when it is deleted, so an address used again by a new
// item gets a new number.
std::unordered_map<const QObject*, int>& Ids() {
    static std::unordered_map<const QObject*, int> ids;
    return ids;
}

// Items are named only when a rule breaks: checks run after every tick.
template <class Part>
void Put(std::ostream& out, const Part& part) {
    // Pointers to classes derived from TBenchItem convert too, so they print as names and not as
    // addresses.
    if constexpr (std::is_convertible_v<Part, const TBenchItem*>)
        out << NameOf(part);
    else
        out << part;
}

// Collects the first rule that does not hold.
class Rules {
public:
    explicit Rules(const TKemraForm& form) : surface_(form.ScrollBox->Surface()) {}

    // Later failures are ignored, so the order of the calls decides which broken rule is reported.
    // The arguments are evaluated even when the rule holds, so they must be valid to read in
    // either case; only the formatting is put off.
    template <class... Parts>
    void Expect(bool holds, const char* rule, const Parts&... parts) {
        if (holds || broken_) return;
        std::ostringstream detail;
        // With the default six digits, 100.000000002 would print as 100 and a failure just past
        // the slack would look like equality.
        detail.precision(21);
        (Put(detail, parts), ...);
        broken_ = Broken{rule, detail.str()};
    }

    // A reference from one item to another must point at an item lying on the bench.
    void OnBench(const TBenchItem* from, const char* field, const TBenchItem* to) {
        // Reads through `to`, so callers pass it only after a null check.
        Expect(to->parentWidget() == surface_, "reference to an item off the bench", from, ".",
               field, " -> ", to);
    }

    void Quantity(const TBenchItem* item, const char* name, Real value, Real low = 0) {
        // Needed beside the floor check, which positive infinity would pass. NaN fails both, and
        // coming first here it is reported as not finite.
        Expect(std::isfinite(value), "quantity not finite", item, ".", name, " = ", value);
        // With a floor of 0, -0.0000000005 passes as rounding and -0.000000002 fails.
        Expect(value >= low - Rounding, "quantity below its floor", item, ".", name, " = ", value,
               " < ", low);
    }

    std::optional<Broken> broken_;

private:
    const QWidget* surface_;
};

// Checks the contents first, then the pour, then the instruments attached. A tilted vessel is the
// pouring side; one with a partner that stands upright is the receiving side.
void CheckVessel(Rules& rules, RuleState& state, TVessel* v) {
    const VesselModel& c = v->Contents;
    rules.Quantity(v, "Volume", c.Volume());
    rules.Quantity(v, "LiquidVolume", c.LiquidVolume());
    rules.Quantity(v, "SolidVolume", c.SolidVolume());
    rules.Quantity(v, "SolidAdded", c.SolidAdded());
    rules.Quantity(v, "EthanolVolume", c.EthanolVolume());
    rules.Quantity(v, "Mass", c.Mass(), EmptyVesselMass);
    rules.Quantity(v, "Density", c.Density());
    rules.Quantity(v, "Concentration", c.Concentration());
    rules.Expect(c.SolidVolume() <= c.SolidAdded() + Rounding, "more undissolved solid than solid", v,
                 ".SolidVolume = ", c.SolidVolume(), ", SolidAdded = ", c.SolidAdded());
    rules.Expect(c.EthanolVolume() <= c.LiquidVolume() + Rounding, "more ethanol than liquid", v,
                 ".EthanolVolume = ", c.EthanolVolume(), ", LiquidVolume = ", c.LiquidVolume());
    // Percentages by volume of the liquid, or grams per 100 ml up to saturation.
    rules.Expect(c.Concentration() <= 100 + Rounding, "concentration above 100", v,
                 ".Concentration = ", c.Concentration());
    // In water each solid dissolves up to its own saturation and no further.
    for (const SoluteAmount& solid : c.SoluteAmounts()) {
        // Volume times density gives grams. With 20 ml added, 4 ml undissolved and a density of,
        // say, 2, 32 g are dissolved; at a saturation of 36 g per 100 ml, 100 ml of liquid may
        // hold 36 g, so the rule holds.
        const Real dissolved = (solid.added - solid.undissolved) * solid.substance->density;
        const Real most = c.LiquidVolume() * SaturationInWater(*solid.substance) / 100;
        rules.Expect(!SolidInWater(c.Matterial().Code) || dissolved <= most + Rounding,
                     "solid dissolved past its saturation", v, ": ", solid.substance->id, " ",
                     dissolved, " g > ", most, " g");
    }
    // The difference is taken both ways: 100 ml of liquid over 4 ml of undissolved solid must give
    // 104, neither more nor less.
    rules.Expect(std::fabs(c.Volume() - c.LiquidVolume() - c.SolidVolume()) <= Rounding,
                 "volume parts disagree", v, ".Volume = ", c.Volume(),
                 ", LiquidVolume = ", c.LiquidVolume(), ", SolidVolume = ", c.SolidVolume());
    rules.Expect(c.Volume() <= c.Capacity() + Rounding, "vessel above its capacity", v,
                 ".Volume = ", c.Volume());

    TBenchItem* partner = v->PourPartner();
    rules.Expect(!v->Tilted || partner, "tilted vessel without a partner", v);
    if (partner) {
        rules.OnBench(v, "PourPartner", partner);
        if (auto* other = qobject_cast<TVessel*>(partner)) {
            rules.Expect(other->PourPartner() == v, "pour partners disagree", v,
                         ".PourPartner = ", other, " but its PourPartner is ",
                         other->PourPartner());
            rules.Expect(!v->Tilted || !other->Tilted, "both vessels of a pour tilted", v, ", ",
                         other);
        } else if (auto* container = qobject_cast<TReagentContainer*>(partner)) {
            rules.Expect(container->PourPartner() == v, "pour partners disagree", v,
                         ".PourPartner = ", container, " but its PourPartner is ",
                         container->PourPartner());
            // A container in a pour is itself the tilted side, so the vessel must be the one
            // receiving.
            rules.Expect(!v->Tilted, "vessel tilted over a container", v);
        } else {
            rules.Expect(false, "pour partner is neither a vessel nor a container", v,
                         ".PourPartner = ", partner);
        }
    }
    const bool receiving = partner && !v->Tilted;
    const int id = IdOf(v);
    if (!receiving) {
        // Forgotten as soon as the vessel stops receiving, so that its next pour counts as new and
        // takes the timer state of its own start.
        state.pours.erase(id);
    } else {
        // A pour seen for the first time began in the last action, under the timers of then.
        auto [pour, added] = state.pours.try_emplace(id, IdOf(partner), !state.timersAvailable);
        // A different source since the last check means a new pour, even though the vessel was
        // receiving both times.
        if (!added && pour->second.first != IdOf(partner))
            pour->second = {IdOf(partner), !state.timersAvailable};
        // A pour begun while timers were out stays excused after they return, because the flag
        // belongs to the pour and not to the present state.
        rules.Expect(v->Timer || pour->second.second, "running pour without a timer", v,
                     " receives from ", partner);
    }
    rules.Expect(!v->Timer || receiving, "pour timer without a pour", v);

    if (auto* meter = qobject_cast<TPycnometer*>(v->Pycnometer())) {
        rules.OnBench(v, "Pycnometer", meter);
        rules.Expect(meter->Vessel() == v, "meter and vessel disagree", v, ".Pycnometer = ", meter);
        // Compared without slack: the meter must show the vessel's present value, so a change of
        // contents that did not reach it is caught.
        rules.Expect(meter->State().reading == c.Concentration(), "meter reading behind", meter, " reads ",
                     meter->State().reading, ", ", v, " holds ", c.Concentration());
    }
    if (auto* rod = qobject_cast<TRod*>(v->Rod())) {
        rules.OnBench(v, "Rod", rod);
        rules.Expect(rod->Vessel() == v, "rod and vessel disagree", v, ".Rod = ", rod);
    }
    if (auto* balance = qobject_cast<TBalance*>(v->Balance())) {
        rules.OnBench(v, "Balance", balance);
        rules.Expect(balance->Load() == v, "balance and vessel disagree", v, ".Balance = ", balance);
    }
}

// Containers only pour out, so the amount may never pass the starting one, and being tilted goes
// together with having a partner.
void CheckContainer(Rules& rules, TReagentContainer* c) {
    const Real initial = c->Contents.IsSolid() ? BoxInitialAmount : BottleInitialAmount;
    rules.Quantity(c, "Amount", c->Amount());
    rules.Expect(c->Amount() <= initial, "container refilled", c, ".Amount = ", c->Amount());
    TBenchItem* partner = c->PourPartner();
    rules.Expect(c->Tilted == (partner != nullptr), "container tilt and pour disagree", c,
                 " Tilted = ", int(c->Tilted));
    if (!partner) return;
    rules.OnBench(c, "PourPartner", partner);
    auto* vessel = qobject_cast<TVessel*>(partner);
    // The cast gives null for a partner that is not a vessel, which breaks the rule before the
    // pointer is used.
    rules.Expect(vessel && vessel->PourPartner() == c, "pour partners disagree", c,
                 ".PourPartner = ", partner);
}

// The other end of the links checked in CheckVessel. This side finds an instrument that still
// points at a vessel which has let it go, and one that stands free but keeps an old reading.
void CheckInstrument(Rules& rules, TBenchItem* item) {
    if (auto* meter = qobject_cast<TPycnometer*>(item)) {
        rules.Quantity(meter, "Reading", meter->State().reading);
        if (TVessel* v = meter->Vessel()) {
            rules.OnBench(meter, "Vessel", v);
            rules.Expect(v->Pycnometer() == meter, "meter and vessel disagree", meter,
                         ".Vessel = ", v);
        } else {
            rules.Expect(meter->UnitText().isEmpty() && meter->State().reading == 0,
                         "free meter shows a reading", meter);
        }
    } else if (auto* rod = qobject_cast<TRod*>(item)) {
        if (TVessel* v = rod->Vessel()) {
            rules.OnBench(rod, "Vessel", v);
            rules.Expect(v->Rod() == rod, "rod and vessel disagree", rod, ".Vessel = ", v);
            rules.Expect(rod->State().stirring, "rod in a vessel not stirring", rod);
        }
    } else if (auto* balance = qobject_cast<TBalance*>(item)) {
        if (TVessel* v = balance->Load()) {
            rules.OnBench(balance, "Load", v);
            rules.Expect(v->Balance() == balance, "balance and vessel disagree", balance,
                         ".Load = ", v);
            rules.Expect(balance->Reading == v->Contents.Mass(), "balance reading behind", balance,
                         " reads ", balance->Reading, ", ", v, " weighs ", v->Contents.Mass());
        } else {
            rules.Expect(balance->Reading == 0, "empty balance reads a mass", balance, " reads ",
                         balance->Reading);
        }
    }
}

}  // namespace

// Instruments and the bin add nothing. A vessel of 130 g whose empty mass is 100 g counts as 30 g,
// and a container counts as its amount times its density.
Real MassOnTheBench(const QList<TBenchItem*>& items) {
    Real total = 0;
    for (TBenchItem* item : items) {
        if (auto* v = qobject_cast<TVessel*>(item)) {
            total += v->Contents.Mass() - EmptyVesselMass;
        } else if (auto* c = qobject_cast<TReagentContainer*>(item)) {
            total += c->Amount() * SubstanceDensity(c->Kind());
        }
    }
    return total;
}

int IdOf(TBenchItem* item) {
    if (!item) return 0;
    // The next number is only offered here; the counter moves on if the item was new, so asking
    // again leaves no gaps.
    auto [it, added] = Ids().try_emplace(item, NextId() + 1);
    if (added) {
        ++NextId();
        // The pointer serves only as a key here, since the derived parts of the item are already
        // gone when this signal comes.
        QObject::connect(item, &QObject::destroyed, [item] { Ids().erase(item); });
    }
    return it->second;
}

// Turns back the counter alone. Items of the earlier bench must be destroyed first, or a new item
// could share a number with one still in the map.
void ResetIds() {
    NextId() = 0;
}

// Looks the number up without giving one, so naming an item never changes the numbering. A TVessel
// with number 3 reads "Vessel#3", and an item not yet numbered gets "?".
std::string NameOf(const TBenchItem* item) {
    if (!item) return "nothing";
    std::string kind = item->metaObject()->className();
    if (kind.size() > 1 && kind[0] == 'T') kind.erase(0, 1);
    const auto id = Ids().find(item);
    return kind + "#" + (id != Ids().end() ? std::to_string(id->second) : "?");
}

// Items not seen before are numbered in the order the bench lists them, after all earlier ones.
// Sorting by number then keeps the order steady even if the bench's own list is rearranged.
QList<TBenchItem*> ItemsInOrder(const TKemraForm& form) {
    std::vector<std::pair<int, TBenchItem*>> numbered;
    for (TBenchItem* item : form.ScrollBox->Items()) numbered.emplace_back(IdOf(item), item);
    std::sort(numbered.begin(), numbered.end());
    QList<TBenchItem*> items;
    items.reserve(qsizetype(numbered.size()));
    for (const auto& [id, item] : numbered) items << item;
    return items;
}

// Moving items, focus rectangles, an open lid and a running drag are normal while a button is
// held, so they count as broken only once the gesture is done. `state` must be the same object
// throughout one bench's run.
std::optional<Broken> CheckRules(const TKemraForm& form, const QList<TBenchItem*>& items,
                                 RuleState& state, bool gestureDone) {
    Rules rules(form);
    int bins = 0;
    bool pouring = false;
    for (TBenchItem* item : items) {
        rules.Expect(!gestureDone || !item->Moving, "item still moving after the release", item);
        rules.Expect(!gestureDone || !item->FocusRectShown(),
                     "focus rectangle left on after the release", item);
        if (auto* bin = qobject_cast<TWastesBox*>(item)) {
            ++bins;
            rules.Expect(!gestureDone || !bin->LidOpen(), "bin lid left open after the release");
        } else if (auto* v = qobject_cast<TVessel*>(item)) {
            CheckVessel(rules, state, v);
            // One receiving vessel anywhere is enough to account for the sound tested below.
            pouring = pouring || (v->PourPartner() && !v->Tilted);
        } else if (auto* c = qobject_cast<TReagentContainer*>(item)) {
            CheckContainer(rules, c);
        } else {
            CheckInstrument(rules, item);
        }
    }
    rules.Expect(bins == 1, "not exactly one bin", bins, " bins");
    // The model's own check, the one a bench file must pass: every autosave opens again.
    const BenchInconsistency inconsistent = CheckConsistency(form.Bench());
    rules.Expect(!inconsistent, "bench inconsistent", "item ", inconsistent.item, ", rule ",
                 int(inconsistent.rule));
    rules.Expect(pouring || Sounds().playing.isEmpty(), "pour sound without a pour",
                 Sounds().playing.toStdString());
    if (gestureDone) {
        rules.Expect(!DragManager::Instance().IsDragging(), "drag left running after release");
        rules.Expect(!QGuiApplication::overrideCursor(), "drag cursor left after release");
    }
    // Empty when every rule held.
    return rules.broken_;
}
