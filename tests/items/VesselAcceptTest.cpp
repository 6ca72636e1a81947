// SPDX-License-Identifier: GPL-3.0-or-later
// What a beaker or a graduated cylinder accepts when an item is dragged over it.
#include <functional>

#include "Instruments.h"
#include "ReagentContainer.h"
#include "VesselItemFixture.h"
#include "WastesBox.h"

namespace {

// --- What a vessel accepts -----------------------------------------------------------------

using Prepare = std::function<void(TVessel* target)>;
using MakeSource = std::function<TBenchItem*(QWidget* bench, TVessel* target)>;

// Puts an unprepared item of the given class on the bench. The target goes unused, but the
// parameter gives each instance the signature of a source maker, so it can stand in the table
// without a lambda around it.
template <class Item>
TBenchItem* Plain(QWidget* bench, TVessel*) {
    return PutOn<Item>(bench);
}

// Returns a maker and builds nothing yet: the vessel appears only when the loop calls it. All
// arguments are captured by value, since the maker outlives this call. The extra step runs after
// the vessel is filled, because a meter, for one, is refused by a vessel that is still empty.
MakeSource VesselSource(Kind kind, ContentCode code, Real liquid, Real solid = 0,
                        std::function<void(TVessel*)> also = {}) {
    return [=](QWidget* bench, TVessel*) -> TBenchItem* {
        TVessel* v = Holding(MakeVessel(bench, kind, {400, 10}), code, liquid, solid);
        if (also) also(v);
        return v;
    };
}

// Delays the filling until the loop has made the target, which does not exist while the table is
// being built.
Prepare Holds(ContentCode code, Real volume) {
    return [=](TVessel* v) { Holding(v, code, volume); };
}

// A callable that does nothing rather than an empty std::function, which would throw when the loop
// calls it.
const Prepare kEmpty = [](TVessel*) {};

// One offer of a source to a target. The target is prepared first and then handed to the source
// maker, which lets a case offer the target to itself.
struct AcceptCase {
    const char* what;
    Kind kind;
    Prepare prepare;
    MakeSource source;
    bool accepted;
};

TEST_F(VesselItemTest, AcceptsByKindStateAndCombination) {
    // A beaker is full at 250 ml and a cylinder at 100 ml, and a gap of 0.1 ml is enough to
    // accept: 249.9 and 99.9 pass while 250 and 100 do not. The refused mixtures are those that
    // would bring water, ethanol and a solid together, from whichever side the solid comes. A
    // cylinder takes no dry solid, yet it takes ethanol that carries salt.
    const AcceptCase cases[] = {
        {"empty beaker, water bottle", Kind::Beaker, kEmpty, Plain<TWaterBottle>, true},
        {"empty beaker, salt box", Kind::Beaker, kEmpty, Plain<TNaClBox>, true},
        {"empty cylinder, salt box", Kind::Cylinder, kEmpty, Plain<TNaClBox>, false},
        {"empty cylinder, sugar box", Kind::Cylinder, kEmpty, Plain<TSugarBox>, false},
        {"empty bottle", Kind::Beaker, kEmpty,
         [](QWidget* bench, TVessel*) -> TBenchItem* {
             auto* b = PutOn<TWaterBottle>(bench);
             // The amount is set in the model, so the bottle is still on the bench but has nothing
             // left to pour.
             b->Model().Container(b->Id())->SetAmount(0);
             return b;
         },
         false},
        {"bottle pouring elsewhere", Kind::Beaker, kEmpty,
         [](QWidget* bench, TVessel*) -> TBenchItem* {
             auto* b = PutOn<TWaterBottle>(bench);
             // Dropping the bottle on a second beaker starts a pour there, so it is busy when the
             // target is asked, although the target itself is empty and would take water.
             MakeVessel(bench, Kind::Beaker, {400, 10})->DragDrop(b, {});
             return b;
         },
         false},
        {"beaker of salt water, ethanol bottle", Kind::Beaker, Holds(ContentCode::WaterSalt, 20),
         Plain<TEthanolBottle>, false},
        {"cylinder of salt water, ethanol bottle", Kind::Cylinder,
         Holds(ContentCode::WaterSalt, 20), Plain<TEthanolBottle>, false},
        {"cylinder of sugar water, ethanol bottle", Kind::Cylinder,
         Holds(ContentCode::WaterSugar, 20), Plain<TEthanolBottle>, false},
        {"cylinder of sugar water, water bottle", Kind::Cylinder,
         Holds(ContentCode::WaterSugar, 20), Plain<TWaterBottle>, true},
        {"full beaker, water", Kind::Beaker, Holds(ContentCode::Water, 250), Plain<TWaterBottle>,
         false},
        {"full beaker, meter", Kind::Beaker, Holds(ContentCode::Water, 250), Plain<TPycnometer>,
         false},
        {"full beaker, rod", Kind::Beaker, Holds(ContentCode::Water, 250), Plain<TRod>, false},
        {"full cylinder, water", Kind::Cylinder, Holds(ContentCode::Water, 100),
         Plain<TWaterBottle>, false},
        {"full cylinder, meter", Kind::Cylinder, Holds(ContentCode::Water, 100), Plain<TPycnometer>,
         false},
        {"full cylinder, rod", Kind::Cylinder, Holds(ContentCode::Water, 100), Plain<TRod>, false},
        {"cylinder at 99.9 ml, water", Kind::Cylinder, Holds(ContentCode::Water, 99.9L),
         Plain<TWaterBottle>, true},
        {"beaker at 249.9 ml, water", Kind::Beaker, Holds(ContentCode::Water, 249.9L),
         Plain<TWaterBottle>, true},
        {"receiving beaker", Kind::Beaker,
         [](TVessel* v) {
             Holding(v, ContentCode::Water, 10);
             // The drop leaves the target in the middle of receiving water, and that state must
             // refuse the rod. The bottle is created on the target's own parent, so both share a
             // bench.
             v->DragDrop(new TWaterBottle(v->parentWidget()), {});
         },
         Plain<TRod>, false},
        {"empty beaker, meter", Kind::Beaker, kEmpty, Plain<TPycnometer>, false},
        {"empty beaker, rod", Kind::Beaker, kEmpty, Plain<TRod>, false},
        {"salt only, meter", Kind::Beaker, [](TVessel* v) { Holding(v, ContentCode::Salt, 0, 3); },
         Plain<TPycnometer>, false},
        {"salt only, rod", Kind::Beaker, [](TVessel* v) { Holding(v, ContentCode::Salt, 0, 3); },
         Plain<TRod>, true},
        {"cylinder of water, meter", Kind::Cylinder, Holds(ContentCode::Water, 10),
         Plain<TPycnometer>, true},
        {"a second meter", Kind::Beaker,
         [](TVessel* v) {
             Holding(v, ContentCode::Water, 10);
             // The first meter is really dropped into the water, so the refusal of the next one
             // comes from the place being taken and not from a lack of liquid.
             v->DragDrop(new TPycnometer(v->parentWidget()), {});
         },
         Plain<TPycnometer>, false},
        {"a meter dipped elsewhere", Kind::Beaker, Holds(ContentCode::Water, 10),
         [](QWidget* bench, TVessel*) -> TBenchItem* {
             auto* m = PutOn<TPycnometer>(bench);
             // The other beaker gets water first, because an empty one refuses a meter and the
             // drop would then leave it undipped.
             Holding(MakeVessel(bench, Kind::Beaker, {400, 10}), ContentCode::Water, 10)
                 ->DragDrop(m, {});
             return m;
         },
         false},
        {"a rod standing elsewhere", Kind::Cylinder, Holds(ContentCode::Water, 10),
         [](QWidget* bench, TVessel*) -> TBenchItem* {
             auto* r = PutOn<TRod>(bench);
             // As with the meter, the water is needed for the rod to be taken: an empty beaker
             // refuses it, and the rod would still be free when offered to the target.
             Holding(MakeVessel(bench, Kind::Beaker, {400, 10}), ContentCode::Water, 10)
                 ->DragDrop(r, {});
             return r;
         },
         false},
        {"the balance", Kind::Beaker, kEmpty, Plain<TBalance>, false},
        {"the bin", Kind::Beaker, kEmpty, Plain<TWastesBox>, false},
        {"itself", Kind::Beaker, Holds(ContentCode::Water, 10),
         [](QWidget*, TVessel* target) -> TBenchItem* { return target; }, false},
        {"beaker of water into empty beaker", Kind::Beaker, kEmpty,
         VesselSource(Kind::Beaker, ContentCode::Water, 10), true},
        {"empty beaker as a source", Kind::Beaker, kEmpty,
         VesselSource(Kind::Beaker, ContentCode::Empty, 0), false},
        {"beaker with a meter as a source", Kind::Beaker, kEmpty,
         VesselSource(Kind::Beaker, ContentCode::Water, 10, 0,
                      [](TVessel* v) { v->DragDrop(new TPycnometer(v->parentWidget()), {}); }),
         false},
        {"beaker with a rod as a source", Kind::Cylinder, kEmpty,
         VesselSource(Kind::Beaker, ContentCode::Water, 10, 0,
                      [](TVessel* v) { v->DragDrop(new TRod(v->parentWidget()), {}); }),
         true},
        {"pouring beaker as a source", Kind::Beaker, kEmpty,
         VesselSource(Kind::Beaker, ContentCode::Water, 10, 0,
                      [](TVessel* v) { v->DragDrop(new TWaterBottle(v->parentWidget()), {}); }),
         false},
        {"salt-only beaker into empty cylinder", Kind::Cylinder, kEmpty,
         VesselSource(Kind::Beaker, ContentCode::Salt, 0, 3), false},
        {"ethanol with salt into empty cylinder", Kind::Cylinder, kEmpty,
         VesselSource(Kind::Beaker, ContentCode::EthanolSalt, 10, 1), true},
        {"ethanol with salt into water-ethanol cylinder", Kind::Cylinder,
         Holds(ContentCode::WaterEthanol, 10),
         VesselSource(Kind::Beaker, ContentCode::EthanolSalt, 10, 1), false},
        {"cylinder of ethanol into salt-water beaker", Kind::Beaker,
         Holds(ContentCode::WaterSalt, 10), VesselSource(Kind::Cylinder, ContentCode::Ethanol, 10),
         false},
        {"cylinder of water into salt-water beaker", Kind::Beaker,
         Holds(ContentCode::WaterSalt, 10), VesselSource(Kind::Cylinder, ContentCode::Water, 10),
         true},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.what);
        TVessel* target = Make(c.kind);
        c.prepare(target);
        TBenchItem* source = c.source(Surface(), target);
        // The answer on leaving must equal the answer on entering. Nothing is dropped in between,
        // so the second call meets the same target and source as the first.
        EXPECT_EQ(target->DragOver(source, {5, 5}, DragState::Enter), c.accepted);
        EXPECT_EQ(target->DragOver(source, {5, 5}, DragState::Leave), c.accepted);
    }
}

}  // namespace
