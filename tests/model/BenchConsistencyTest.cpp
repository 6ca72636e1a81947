// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of whether a bench is one the program could have made, against benches made by
// the bench's own commands, each with one thing changed as a hand-edited file could.
#include <functional>

#include "BenchConsistency.h"
#include "BenchFixture.h"
#include "BenchReadings.h"

namespace {

// Builds a small bench with three pour setups, then shows that the consistency check passes it and
// that it names the right rule and item once a copy is altered. SetUp makes the items and keeps
// their ids, and the cases lean on the role each item has there. Each case edits a fresh snapshot
// in place, restores it into a second model and checks that model, so the bench from SetUp stays
// as built and no case affects the next.
class BenchConsistencyTest : public BenchFixture {
protected:
    // A beaker receiving water from a bottle, a beaker pouring ethanol into a cylinder, and a
    // beaker of undissolved salt: each end of each kind of pour.
    void SetUp() override {
        water = bench.Add(ItemKind::Beaker);
        bottle = PouringInto(water);
        for (int i = 0; i < 10; ++i) bench.PourTick(water);
        source = VesselWith(ItemKind::Beaker, 30, ContentCode::Ethanol);
        // VesselWith passes 0 as the third amount, so the beaker is filled again with 30 for both
        // amounts. This has to come before the drop that starts the pour.
        bench.Vessel(source)->Fill(ContentCode::Ethanol, 30, 30);
        cylinder = bench.Add(ItemKind::Cylinder);
        EXPECT_EQ(bench.Drop(source, cylinder), DropAction::Pour);
        for (int i = 0; i < 10; ++i) bench.PourTick(cylinder);
        salt = VesselWith(ItemKind::Beaker, 0, ContentCode::Salt, 5);
    }

    // Returns a reference into the snapshot, so a case edits the stored item itself. An unknown id
    // throws, which fails the test rather than changing some other item.
    BenchSnapshot::Item& In(BenchSnapshot& snapshot, ItemId id) {
        for (BenchSnapshot::Item& item : snapshot.items)
            if (item.state.id == id) return item;
        throw std::logic_error("no such item");
    }

    ItemId water = 0, bottle = 0, source = 0, cylinder = 0, salt = 0;
};

TEST_F(BenchConsistencyTest, ABenchMadeByItsCommandsKeepsEveryRule) {
    const BenchInconsistency found = CheckConsistency(bench);
    EXPECT_FALSE(found) << "item " << found.item << ", rule " << int(found.rule);
    EXPECT_TRUE(ReadBench(bench).consistent);
}

TEST_F(BenchConsistencyTest, EachBrokenRuleIsFoundOnItsItem) {
    struct Case {
        const char* name;
        std::function<ItemId(BenchSnapshot&)> change;  // returns the item it broke
        Inconsistency rule;
    };
    const Case cases[] = {
        {"volume beside its parts",
         [&](BenchSnapshot& s) {
             In(s, water).vessel.volume += 1;
             return water;
         },
         Inconsistency::PartsDisagree},
        {"above the capacity",
         [&](BenchSnapshot& s) {
             // Volume, solid and added amount all go to 251 together, so the parts still add up
             // and only the capacity is exceeded.
             VesselContents& c = In(s, salt).vessel;
             c.volume = 251;
             c.solutes = Solutes::One(&SubstanceNamed("salt"), 251, 251);
             return salt;
         },
         Inconsistency::AboveCapacity},
        {"more solid than was added",
         [&](BenchSnapshot& s) {
             // SetUp put in 5 of solid with 5 added; lowering only the added amount leaves 5
             // present against 4 added.
             In(s, salt).vessel.solutes.begin()->added = 4;
             return salt;
         },
         Inconsistency::SolidAboveAdded},
        {"ethanol 100 ml in 50 ml of liquid",
         [&](BenchSnapshot& s) {
             // Total and liquid volume are set to the same 50, so the ethanol amount is the only
             // thing out of range.
             VesselContents& c = In(s, water).vessel;
             c.volume = c.liquidVolume = 50;
             c.ethanolVolume = 100;
             return water;
         },
         Inconsistency::EthanolAboveLiquid},
        {"lighter than the empty glass",
         [&](BenchSnapshot& s) {
             // The shortfall is tiny on purpose: a check with a wider tolerance than this would
             // miss it.
             In(s, cylinder).vessel.mass = EmptyVesselMass - 1e-15L;
             return cylinder;
         },
         Inconsistency::MassBelowEmpty},
        {"solid in a cylinder",
         [&](BenchSnapshot& s) {
             // The volume grows by the same 1 as the solid, otherwise PartsDisagree would apply as
             // well.
             VesselContents& c = In(s, cylinder).vessel;
             c.solutes = Solutes::One(&SubstanceNamed("salt"), 1, 1);
             c.volume += 1;
             return cylinder;
         },
         Inconsistency::SolidInCylinder},
        {"a source in a receiving mode",
         [&](BenchSnapshot& s) {
             In(s, source).vessel.pourMode = PourMode::InLiquid;
             return source;
         },
         Inconsistency::SourceMode},
        {"an idle vessel still pouring out",
         [&](BenchSnapshot& s) {
             In(s, salt).vessel.pourMode = PourMode::OutSolid;
             return salt;
         },
         Inconsistency::SourceMode},
        {"a cylinder pouring out solid",
         [&](BenchSnapshot& s) {
             // The cylinder turned into the source of a pour into the beaker next to it.
             std::swap(In(s, source).state.kind, In(s, cylinder).state.kind);
             // The modes travel with the contents, so after this swap both ends have the wrong
             // one. The next line makes the beaker a proper receiver again, which leaves OutSolid
             // on the cylinder as the only broken rule.
             std::swap(In(s, source).vessel, In(s, cylinder).vessel);
             In(s, cylinder).vessel.pourMode = PourMode::InLiquid;
             In(s, source).vessel.pourMode = PourMode::OutSolid;
             return source;
         },
         Inconsistency::SourceMode},
        {"a receiver not receiving",
         [&](BenchSnapshot& s) {
             In(s, water).vessel.pourMode = PourMode::None;
             return water;
         },
         Inconsistency::ReceiverMode},
        {"solid coming out of a bottle",
         [&](BenchSnapshot& s) {
             In(s, water).vessel.pourMode = PourMode::InSolid;
             return water;
         },
         Inconsistency::ReceiverMode},
        {"a salt box pouring into a cylinder",
         [&](BenchSnapshot& s) {
             // InSolid is the mode that suits a salt box, so the mode raises no complaint and only
             // the forbidden pairing remains. The receiver is the item reported.
             In(s, bottle).state.kind = ItemKind::SaltBox;
             In(s, water).state.kind = ItemKind::Cylinder;
             In(s, water).vessel.pourMode = PourMode::InSolid;
             return water;
         },
         Inconsistency::RefusedSource},
    };
    for (const Case& c : cases) {
        BenchSnapshot snapshot = bench.Snapshot();
        const ItemId broken = c.change(snapshot);
        BenchModel other;
        // Restore has to carry the edit over unrepaired, or the check would have nothing to find.
        other.Restore(snapshot);
        const BenchInconsistency found = CheckConsistency(other);
        EXPECT_EQ(int(found.rule), int(c.rule)) << c.name;
        EXPECT_EQ(found.item, broken) << c.name;
        // What the exercise checker reads carries the verdict.
        EXPECT_FALSE(ReadBench(other).consistent) << c.name;
    }
}

}  // namespace
