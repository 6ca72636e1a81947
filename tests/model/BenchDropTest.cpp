// SPDX-License-Identifier: GPL-3.0-or-later
// What a drop of each kind of item on each kind of item does, idle and in the states that
// change the answer.
#include <functional>

#include "BenchFixture.h"

namespace {

// Pins down the answer the bench gives when one item is dropped on another. One test covers every
// pair of idle kinds as a table of letters, another covers pairs in which an item is full, empty,
// pouring, dipped or loaded, and a last one covers which items may be picked up at all. The state
// cases hold small functions instead of ids, because the bench is cleaned before each case and the
// items must be built afterwards. Most checks ask Decide for the answer; Drop is used mainly to
// bring items into the needed state.
constexpr ItemKind kKinds[] = {
    ItemKind::Beaker,      ItemKind::Cylinder,      ItemKind::Balance, ItemKind::Meter,
    ItemKind::Rod,         ItemKind::WaterBottle,   ItemKind::EthanolBottle,
    ItemKind::SaltBox,     ItemKind::SugarBox,      ItemKind::WasteBin,
    ItemKind::HotPlate,    ItemKind::Thermometer,
};

// One letter per answer: P pour, S stand on the pan, H stand on the hot plate, M dip the meter,
// C dip the thermometer, R stir, T throw away, . refuse.
char Letter(DropAction action) {
    // Refuse falls under the default together with any action not named here. A new action needs
    // its own letter, otherwise the tables would read it as a refusal.
    switch (action) {
        case DropAction::Pour:
            return 'P';
        case DropAction::StandOnPan:
            return 'S';
        case DropAction::StandOnPlate:
            return 'H';
        case DropAction::DipThermometer:
            return 'C';
        case DropAction::DipMeter:
            return 'M';
        case DropAction::Stir:
            return 'R';
        case DropAction::ThrowAway:
            return 'T';
        default:
            return '.';
    }
}

// Idle fills vessels because an empty one answers differently: an empty beaker cannot be poured
// out and does not take a meter. The functions that build states take this class by reference and
// work through the public members of BenchFixture.
class BenchDropTest : public BenchFixture {
protected:
    // An idle item of that kind; vessels hold 10 ml of water.
    ItemId Idle(ItemKind kind) { return IsVessel(kind) ? VesselWith(kind, 10) : bench.Add(kind); }
};

// Every source kind on every target kind, all idle.
TEST_F(BenchDropTest, IdleItemsOnIdleItems) {
    // Columns in the order of kKinds: beaker, cylinder, balance, meter, rod, water, ethanol,
    // salt, sugar, bin, hot plate, thermometer. The cylinder never goes on the plate.
    const char* const expected[] = {
        /* beaker      */ "PPS......TH.",
        /* cylinder    */ "PPS......T..",
        /* balance     */ ".........T..",
        /* meter       */ "MM.......T..",
        /* rod         */ "RR.......T..",
        /* water       */ "PP.......T..",
        /* ethanol     */ "PP.......T..",
        /* salt        */ "P........T..",
        /* sugar       */ "P........T..",
        /* bin         */ "............",
        /* hot plate   */ ".........T..",
        /* thermometer */ "CC.......T..",
    };
    // Both rows and columns follow kKinds, so a new kind needs a new row and one more letter in
    // every row. In the beaker row "PPS......TH.", position 2 is the balance (stand on the pan), 9
    // the bin (throw away) and 10 the hot plate.
    for (std::size_t s = 0; s < std::size(kKinds); ++s) {
        std::string row;
        for (ItemKind targetKind : kKinds) {
            // Each pair gets a bench of its own, so an item from an earlier pair cannot influence
            // the answer.
            bench.Clean();
            const ItemId source = Idle(kKinds[s]);
            // The target is a second item even when both kinds are equal, which is why beaker on
            // beaker gives P here while a beaker dropped on itself is refused.
            const ItemId target = Idle(targetKind);
            row += Letter(bench.Decide(source, target));
        }
        // Comparing the whole row at once lets a failure show all its letters side by side.
        EXPECT_EQ(row, expected[s]) << "source " << NounOf(kKinds[s]);
    }
}

TEST_F(BenchDropTest, NothingIsDroppedOnItself) {
    for (ItemKind kind : kKinds) {
        // The bench is not cleaned between kinds; the items pile up, but each is only asked about
        // itself.
        const ItemId item = Idle(kind);
        EXPECT_EQ(bench.Decide(item, item), DropAction::Refuse) << NounOf(kind);
    }
}

// Source and target are recipes, run on a clean bench just before the question is asked. Each
// returns the id of the one item the case is about, and may add helper items that the case never
// mentions.
struct StateCase {
    const char* what;
    std::function<ItemId(BenchDropTest&)> source;
    std::function<ItemId(BenchDropTest&)> target;
    DropAction expected;
};

using Make = std::function<ItemId(BenchDropTest&)>;

// The arguments are captured by value because the returned function runs long after this call has
// ended. With liquid and solid both 0, VesselWith uses the Empty code, so Holding(K::Beaker, 0) is
// a truly empty beaker despite the default of water.
Make Holding(ItemKind kind, Real liquid, ContentCode code = ContentCode::Water, Real solid = 0) {
    return [=](BenchDropTest& t) { return t.VesselWith(kind, liquid, code, solid); };
}
// Adds the item and nothing more, so unlike Idle it would leave a vessel empty. The cases use it
// for bottles, boxes, tools, the balance, the plate and the bin.
Make Fresh(ItemKind kind) {
    return [=](BenchDropTest& t) { return t.bench.Add(kind); };
}
// A vessel of water receiving from a bottle.
Make Receiving(ItemKind kind) {
    // The id returned is the vessel's, not the bottle's. PouringInto itself expects the drop to be
    // a pour, so a setup that fails to start is reported.
    return [=](BenchDropTest& t) {
        const ItemId v = t.VesselWith(kind, 10);
        t.PouringInto(v);
        return v;
    };
}
// A beaker of water pouring into another beaker.
Make PouringOut() {
    // Here the returned beaker is the source of the pour; the empty one that receives stays
    // unnamed.
    return [](BenchDropTest& t) {
        const ItemId v = t.VesselWith(ItemKind::Beaker, 10);
        t.bench.Drop(v, t.VesselWith(ItemKind::Beaker, 0));
        return v;
    };
}
// A bottle pouring into some beaker.
Make BottlePouring() {
    // PouringInto returns the bottle, so this is the giving end of the pour that Receiving shows
    // from the other side.
    return [](BenchDropTest& t) { return t.PouringInto(t.VesselWith(ItemKind::Beaker, 0)); };
}
// Serves bottles as well as boxes, since both have a container whose amount can be set to 0.
Make EmptyBox(ItemKind kind) {
    return [=](BenchDropTest& t) {
        const ItemId box = t.bench.Add(kind);
        t.bench.Container(box)->SetAmount(0);
        return box;
    };
}
// A beaker of water with the meter or the rod in it.
Make WithProbe(ItemKind probe) {
    // Returns the vessel, while ProbeInUse builds the same pair and returns the probe. Choosing
    // the wrong one of the two would ask about the other item. The cases also use both with the
    // thermometer.
    return [=](BenchDropTest& t) {
        const ItemId v = t.VesselWith(ItemKind::Beaker, 10);
        t.bench.Drop(t.bench.Add(probe), v);
        return v;
    };
}
// The meter or the rod standing in a beaker of water.
Make ProbeInUse(ItemKind probe) {
    return [=](BenchDropTest& t) {
        const ItemId p = t.bench.Add(probe);
        t.bench.Drop(p, t.VesselWith(ItemKind::Beaker, 10));
        return p;
    };
}
// Returns the vessel that stands on the pan; LoadedBalance makes the same arrangement and returns
// the balance.
Make OnBalance() {
    return [](BenchDropTest& t) {
        const ItemId v = t.VesselWith(ItemKind::Beaker, 10);
        t.bench.Drop(v, t.bench.Add(ItemKind::Balance));
        return v;
    };
}
Make OnPlate() {
    return [](BenchDropTest& t) {
        const ItemId v = t.VesselWith(ItemKind::Beaker, 10);
        t.bench.Drop(v, t.bench.Add(ItemKind::HotPlate));
        return v;
    };
}
// The counterpart of OnPlate, with the plate as the item in question.
Make LoadedPlate() {
    return [](BenchDropTest& t) {
        const ItemId p = t.bench.Add(ItemKind::HotPlate);
        t.bench.Drop(t.VesselWith(ItemKind::Beaker, 10), p);
        return p;
    };
}
Make LoadedBalance() {
    return [](BenchDropTest& t) {
        const ItemId b = t.bench.Add(ItemKind::Balance);
        t.bench.Drop(t.VesselWith(ItemKind::Beaker, 10), b);
        return b;
    };
}

TEST_F(BenchDropTest, StatesThatChangeTheAnswer) {
    using K = ItemKind;
    // Full means exactly at capacity. The case with 99.9 ml in a cylinder shows that a vessel just
    // short of it still takes a pour.
    const Real beakerFull = BeakerCapacity, cylinderFull = CylinderCapacity;
    // Each case is best read against the idle table. A meter on a beaker is M there, but a beaker
    // that is full, empty or holds only salt refuses it. The three probes differ on dry salt: the
    // rod stirs it and the thermometer dips into it, while the meter is refused. They differ on a
    // source beaker too: one with a rod in it still pours, one with a meter or a thermometer does
    // not.
    const StateCase cases[] = {
        // Vessels as targets.
        {"full beaker, water", Fresh(K::WaterBottle), Holding(K::Beaker, beakerFull),
         DropAction::Refuse},
        {"full beaker, meter", Fresh(K::Meter), Holding(K::Beaker, beakerFull), DropAction::Refuse},
        {"full beaker, rod", Fresh(K::Rod), Holding(K::Beaker, beakerFull), DropAction::Refuse},
        {"full cylinder, water", Fresh(K::WaterBottle), Holding(K::Cylinder, cylinderFull),
         DropAction::Refuse},
        {"cylinder at 99.9 ml, water", Fresh(K::WaterBottle), Holding(K::Cylinder, 99.9L),
         DropAction::Pour},
        {"empty beaker, salt", Fresh(K::SaltBox), Holding(K::Beaker, 0), DropAction::Pour},
        {"empty cylinder, sugar", Fresh(K::SugarBox), Holding(K::Cylinder, 0), DropAction::Refuse},
        {"empty beaker, meter", Fresh(K::Meter), Holding(K::Beaker, 0), DropAction::Refuse},
        {"empty beaker, rod", Fresh(K::Rod), Holding(K::Beaker, 0), DropAction::Refuse},
        {"salt only, meter", Fresh(K::Meter), Holding(K::Beaker, 0, ContentCode::Salt, 3),
         DropAction::Refuse},
        {"salt only, rod", Fresh(K::Rod), Holding(K::Beaker, 0, ContentCode::Salt, 3),
         DropAction::Stir},
        {"salt water beaker, ethanol", Fresh(K::EthanolBottle),
         Holding(K::Beaker, 20, ContentCode::WaterSalt), DropAction::Refuse},
        {"sugar water cylinder, water", Fresh(K::WaterBottle),
         Holding(K::Cylinder, 20, ContentCode::WaterSugar), DropAction::Pour},
        {"receiving beaker, rod", Fresh(K::Rod), Receiving(K::Beaker), DropAction::Refuse},
        {"receiving cylinder, water", Fresh(K::WaterBottle), Receiving(K::Cylinder),
         DropAction::Refuse},
        {"a second meter", Fresh(K::Meter), WithProbe(K::Meter), DropAction::Refuse},
        {"a second rod", Fresh(K::Rod), WithProbe(K::Rod), DropAction::Refuse},
        {"a meter dipped elsewhere", ProbeInUse(K::Meter), Holding(K::Beaker, 10),
         DropAction::Refuse},
        {"a rod standing elsewhere", ProbeInUse(K::Rod), Holding(K::Cylinder, 10),
         DropAction::Refuse},
        {"a vessel on a balance receives", Fresh(K::WaterBottle), OnBalance(), DropAction::Pour},
        {"a vessel on a plate receives", Fresh(K::WaterBottle), OnPlate(), DropAction::Pour},
        {"a second thermometer", Fresh(K::Thermometer), WithProbe(K::Thermometer),
         DropAction::Refuse},
        {"a thermometer dipped elsewhere", ProbeInUse(K::Thermometer), Holding(K::Beaker, 10),
         DropAction::Refuse},
        {"empty beaker, thermometer", Fresh(K::Thermometer), Holding(K::Beaker, 0),
         DropAction::Refuse},
        {"salt only, thermometer", Fresh(K::Thermometer), Holding(K::Beaker, 0, ContentCode::Salt, 3),
         DropAction::DipThermometer},
        {"thermometer beside the meter and the rod", Fresh(K::Thermometer), WithProbe(K::Meter),
         DropAction::DipThermometer},
        // Sources.
        {"empty bottle", EmptyBox(K::WaterBottle), Holding(K::Beaker, 0), DropAction::Refuse},
        {"empty box", EmptyBox(K::SaltBox), Holding(K::Beaker, 0), DropAction::Refuse},
        {"bottle pouring elsewhere", BottlePouring(), Holding(K::Beaker, 0), DropAction::Refuse},
        {"empty beaker as a source", Holding(K::Beaker, 0), Holding(K::Beaker, 0),
         DropAction::Refuse},
        {"beaker with a meter as a source", WithProbe(K::Meter), Holding(K::Beaker, 0),
         DropAction::Refuse},
        {"beaker with a rod as a source", WithProbe(K::Rod), Holding(K::Cylinder, 0),
         DropAction::Pour},
        {"beaker with a thermometer as a source", WithProbe(K::Thermometer),
         Holding(K::Beaker, 0), DropAction::Refuse},
        {"receiving beaker as a source", Receiving(K::Beaker), Holding(K::Beaker, 0),
         DropAction::Refuse},
        {"salt-only beaker into a cylinder", Holding(K::Beaker, 0, ContentCode::Salt, 3),
         Holding(K::Cylinder, 0), DropAction::Refuse},
        {"ethanol with salt into an empty cylinder",
         Holding(K::Beaker, 10, ContentCode::EthanolSalt, 1), Holding(K::Cylinder, 0),
         DropAction::Pour},
        {"ethanol with salt into water-ethanol",
         Holding(K::Beaker, 10, ContentCode::EthanolSalt, 1),
         Holding(K::Cylinder, 10, ContentCode::WaterEthanol), DropAction::Refuse},
        {"cylinder of ethanol into salt water", Holding(K::Cylinder, 10, ContentCode::Ethanol),
         Holding(K::Beaker, 10, ContentCode::WaterSalt), DropAction::Refuse},
        // The balance.
        {"a loaded balance", Holding(K::Beaker, 10), LoadedBalance(), DropAction::Refuse},
        {"a receiving vessel on the pan", Receiving(K::Cylinder), Fresh(K::Balance),
         DropAction::Refuse},
        {"a full vessel on the pan", Holding(K::Beaker, beakerFull), Fresh(K::Balance),
         DropAction::StandOnPan},
        // The hot plate: one vessel, never on the balance and the plate at once.
        {"a loaded plate", Holding(K::Beaker, 10), LoadedPlate(), DropAction::Refuse},
        {"a receiving beaker on the plate", Receiving(K::Beaker), Fresh(K::HotPlate),
         DropAction::Refuse},
        {"an empty beaker on the plate", Holding(K::Beaker, 0), Fresh(K::HotPlate),
         DropAction::StandOnPlate},
        {"a beaker on a balance to the plate", OnBalance(), Fresh(K::HotPlate), DropAction::Refuse},
        {"a beaker on a plate to the balance", OnPlate(), Fresh(K::Balance), DropAction::Refuse},
        {"a beaker with its thermometer on the plate", WithProbe(K::Thermometer),
         Fresh(K::HotPlate), DropAction::StandOnPlate},
        // The bin.
        {"a receiving vessel", Receiving(K::Beaker), Fresh(K::WasteBin), DropAction::Refuse},
        {"a vessel pouring out", PouringOut(), Fresh(K::WasteBin), DropAction::Refuse},
        {"a bottle pouring", BottlePouring(), Fresh(K::WasteBin), DropAction::Refuse},
        {"a dipped meter", ProbeInUse(K::Meter), Fresh(K::WasteBin), DropAction::Refuse},
        {"a vessel with its meter", WithProbe(K::Meter), Fresh(K::WasteBin), DropAction::ThrowAway},
        {"a vessel on a balance", OnBalance(), Fresh(K::WasteBin), DropAction::ThrowAway},
        {"a loaded balance", LoadedBalance(), Fresh(K::WasteBin), DropAction::ThrowAway},
        {"a dipped thermometer", ProbeInUse(K::Thermometer), Fresh(K::WasteBin),
         DropAction::Refuse},
        {"a vessel on a plate", OnPlate(), Fresh(K::WasteBin), DropAction::ThrowAway},
        {"a loaded plate", LoadedPlate(), Fresh(K::WasteBin), DropAction::ThrowAway},
        {"another bin", Fresh(K::WasteBin), Fresh(K::WasteBin), DropAction::Refuse},
    };
    for (const StateCase& c : cases) {
        bench.Clean();
        // The source is built first and the target after it on the same bench. For "bottle pouring
        // elsewhere" the bench therefore holds the bottle, the beaker it already fills and then a
        // separate empty beaker as the target.
        const ItemId source = c.source(*this);
        const ItemId target = c.target(*this);
        // Letters are compared instead of enum values, so a failure reads in the same notation as
        // the idle table.
        EXPECT_EQ(Letter(bench.Decide(source, target)), Letter(c.expected)) << c.what;
    }
}

// Busy items are not picked up, so a drop of them does nothing even where Decide would allow it.
TEST_F(BenchDropTest, OnlyWhatMayBeDraggedIsDropped) {
    struct DragCase {
        const char* what;
        Make item;
        bool mayDrag;
    };
    using K = ItemKind;
    // The bin cases above allow throwing away a vessel on a balance and a loaded plate, yet
    // neither may be dragged. A vessel with its rod may be dragged while the rod standing in it
    // may not, so the answer depends on which item of the pair is picked up.
    const DragCase cases[] = {
        {"idle beaker", Holding(K::Beaker, 10), true},
        {"receiving beaker", Receiving(K::Beaker), false},
        {"beaker pouring out", PouringOut(), false},
        {"beaker on a balance", OnBalance(), false},
        {"beaker with its rod", WithProbe(K::Rod), true},
        {"idle bottle", Fresh(K::WaterBottle), true},
        {"bottle pouring", BottlePouring(), false},
        {"free meter", Fresh(K::Meter), true},
        {"dipped meter", ProbeInUse(K::Meter), false},
        {"standing rod", ProbeInUse(K::Rod), false},
        {"empty balance", Fresh(K::Balance), true},
        {"loaded balance", LoadedBalance(), false},
        {"beaker on a plate", OnPlate(), false},
        {"empty plate", Fresh(K::HotPlate), true},
        {"loaded plate", LoadedPlate(), false},
        {"free thermometer", Fresh(K::Thermometer), true},
        {"dipped thermometer", ProbeInUse(K::Thermometer), false},
        {"bin", Fresh(K::WasteBin), false},
    };
    for (const DragCase& c : cases) {
        bench.Clean();
        const ItemId item = c.item(*this);
        EXPECT_EQ(bench.MayDrag(item), c.mayDrag) << c.what;
    }
    // A rod in a vessel would go into the bin, but it cannot be picked up.
    bench.Clean();
    // The first call only makes the recipe; the second runs it on this test's bench.
    const ItemId rod = ProbeInUse(K::Rod)(*this);
    const ItemId bin = bench.Add(K::WasteBin);
    // Decide judges the pair alone and does not ask whether the source may be dragged. Drop does
    // take that into account, so the two answers differ for the same rod and bin.
    EXPECT_EQ(bench.Decide(rod, bin), DropAction::ThrowAway);
    EXPECT_EQ(bench.Drop(rod, bin), DropAction::Refuse);
    // Refusing must also leave the bench alone: the rod is still there after the drop.
    EXPECT_TRUE(bench.Has(rod));
}

}  // namespace
