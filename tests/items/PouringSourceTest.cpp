// SPDX-License-Identifier: GPL-3.0-or-later
// A source that pours shows at every step exactly what drawing its present state gives, with the
// stream in the frame that step is due, however its pictures are reused from step to step.
#include "ContainerDrawing.h"
#include "PixelCanvas.h"
#include "ReagentContainer.h"
#include "VesselDrawing.h"
#include "VesselItemFixture.h"

namespace {

// A fresh drawing on a white buffer, from `frame`; `frame` is left as the drawing leaves it.
QImage Fresh(const TVessel& v, int& frame) {
    QImage buffer(v.Image->size(), QImage::Format_RGB32);
    buffer.fill(Qt::white);
    DrawVesselContents(buffer, *v.Image, LookOf(v), frame);
    return buffer;
}

QImage Fresh(const TReagentContainer& c, ContainerShape shape, int& frame) {
    QImage buffer(c.Image->size(), QImage::Format_RGB32);
    DrawContainerRows(buffer, shape, c.Tilted, c.Amount(), c.Color, frame);
    PixelCanvas(buffer).Overlay(*c.Image);
    return buffer;
}

TEST_F(VesselItemTest, PouringBottleAndBoxShowEveryStepAsDrawnAfresh) {
    struct Case {
        const char* name;
        bool box;
        int ticks;
    };
    // Long enough for the rows to go down several times while the stream flips.
    const Case cases[] = {{"water bottle", false, 60}, {"salt box", true, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVessel* v = Make(Kind::Beaker, {200, 240});
        TReagentContainer* source =
            c.box ? static_cast<TReagentContainer*>(Put<TNaClBox>()) : Put<TWaterBottle>();
        const ContainerShape shape = c.box ? ContainerShape::Box : ContainerShape::Bottle;
        v->DragDrop(source, {5, 5});
        ASSERT_TRUE(source->Tilted);
        for (int i = 0; i < c.ticks && v->PourPartner(); ++i) {
            int frame = source->StreamFrame;
            v->PourTick();
            ASSERT_EQ(*source->Buffer, Fresh(*source, shape, frame)) << "after tick " << i + 1;
            ASSERT_EQ(source->StreamFrame, frame) << "after tick " << i + 1;
        }
    }
}

TEST_F(VesselItemTest, PouringVesselShowsEveryStepAsDrawnAfresh) {
    for (Kind from : {Kind::Beaker, Kind::Cylinder}) {
        SCOPED_TRACE(Name(from));
        TVessel* source = Make(from, {300, 240});
        source->DragDrop(Put<TWaterBottle>(), {5, 5});
        Ticks(source, 100);
        LeftClick(source);
        TVessel* target = Make(Kind::Beaker, {60, 240});
        target->DragDrop(source, {5, 5});
        ASSERT_TRUE(source->Tilted);
        // Down to the last drop, through every level the source passes.
        int ticks = 0;
        while (ticks < 3000 && target->PourPartner()) {
            int frame = source->StreamFrame;
            target->PourTick();
            ++ticks;
            if (!source->Tilted) break;  // set upright as the pour ended
            ASSERT_EQ(*source->Buffer, Fresh(*source, frame)) << "after tick " << ticks;
            ASSERT_EQ(source->StreamFrame, frame) << "after tick " << ticks;
        }
        EXPECT_FALSE(target->PourPartner()) << "still pouring after " << ticks << " ticks";
    }
}

}  // namespace
