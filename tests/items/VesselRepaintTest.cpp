// SPDX-License-Identifier: GPL-3.0-or-later
// A repaint of an upright vessel shows its present contents: it composes them again whenever the
// state or the buffer has changed since the last composition, and only then.
#include "ReagentContainer.h"
#include "VesselDrawing.h"
#include "VesselItemFixture.h"

namespace {

// What composing the vessel's present state on a white buffer gives.
QImage Expected(const TVessel& v) {
    QImage buffer(v.Image->size(), QImage::Format_RGB32);
    buffer.fill(Qt::white);
    int frame = v.StreamFrame;
    DrawVesselContents(buffer, *v.Image, LookOf(v), frame);
    return buffer;
}

// Paints the vessel as the window would and returns what its buffer then holds.
QImage Repainted(TVessel* v) {
    (void)v->grab();
    return *v->Buffer;
}

TEST_F(VesselItemTest, RepaintComposesAgainOnlyWhatChangedSinceTheLastComposition) {
    struct Case {
        Kind kind;
        ContentCode code;
        Real liquid, solid;
    };
    const Case cases[] = {
        {Kind::Beaker, ContentCode::Water, 100, 0},
        {Kind::Beaker, ContentCode::WaterSalt, 60, 20},
        {Kind::Cylinder, ContentCode::Water, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind));
        TVessel* v = Make(c.kind);
        ASSERT_TRUE(v->Image && v->Buffer);
        const QImage empty = Repainted(v);

        // Contents set without a redraw: the next repaint must show them.
        Holding(v, c.code, c.liquid, c.solid);
        const QImage filled = Repainted(v);
        EXPECT_NE(filled, empty);
        EXPECT_EQ(filled, Expected(*v));

        // Unchanged state, but pixels overwritten behind the vessel's back: composed again.
        v->Buffer->fill(Qt::red);
        EXPECT_EQ(Repainted(v), filled);

        // The same state repainted again stays as it is.
        EXPECT_EQ(Repainted(v), filled);
    }
}

enum class Source { None, Water, Salt };

TBenchItem* PutSource(QWidget* bench, Source source) {
    if (source == Source::Salt) return PutOn<TNaClBox>(bench, {120, 30});
    return PutOn<TWaterBottle>(bench, {20, 30});
}

// Step by step through real pours, the receiving vessel shows after each repaint exactly what
// composing its present state gives: whatever a step changes, nothing stale stays on screen.
TEST_F(VesselItemTest, EveryStepOfAPourShowsThePresentContents) {
    struct Case {
        const char* name;
        Kind kind;
        Source first;  // poured beforehand
        int firstTicks;
        Source second;  // poured and checked step by step
        int ticks;
    };
    const Case cases[] = {
        {"water into a beaker", Kind::Beaker, Source::None, 0, Source::Water, 80},
        // Dissolving until the water is saturated, then a heap grows.
        {"salt into a little water", Kind::Beaker, Source::Water, 8, Source::Salt, 500},
        {"water onto a heap of salt", Kind::Beaker, Source::Salt, 500, Source::Water, 80},
        {"water into the cylinder", Kind::Cylinder, Source::None, 0, Source::Water, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVessel* v = Make(c.kind, {200, 240});
        if (c.first != Source::None) {
            v->DragDrop(PutSource(Surface(), c.first), {5, 5});
            Ticks(v, c.firstTicks);
            LeftClick(v);
        }
        v->DragDrop(PutSource(Surface(), c.second), {5, 5});
        ASSERT_FALSE((v->PourPartner() == nullptr));
        for (int i = 0; i < c.ticks; ++i) {
            v->PourTick();
            ASSERT_EQ(Repainted(v), Expected(*v)) << "after tick " << i + 1;
        }
    }
}

}  // namespace
