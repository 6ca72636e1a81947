// SPDX-License-Identifier: GPL-3.0-or-later
// During a right-button drag the items that would take the source are outlined, the one under
// the pointer more strongly; the outlines go with the drag.
#include "DragManager.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "VesselItemFixture.h"
#include "WastesBox.h"

namespace {

// The bench holds one item of each kind the drag rules tell apart, including an empty beaker and
// an empty cylinder beside the filled one, so sources that pour and sources that have nothing to
// pour are both tried. The form is made 1000 by 700 so that the free spot at (700, 100) lies
// inside it.
class TargetMarkTest : public VesselItemTest {
protected:
    void SetUp() override {
        VesselItemTest::SetUp();
        form->resize(1000, 700);
        water = Holding(Make(Kind::Beaker, {10, 200}), ContentCode::Water, 100);
        empty = Make(Kind::Beaker, {130, 200});
        cylinder = Make(Kind::Cylinder, {250, 200});
        bottle = Put<TEthanolBottle>({10, 10});
        box = Put<TNaClBox>({100, 10});
        balance = Put<TBalance>({330, 400});
        meter = Put<TPycnometer>({200, 10});
        rod = Put<TRod>({260, 10});
    }

    QList<TBenchItem*> All() const {
        return {water, empty, cylinder, bottle, box, balance, meter, rod, form->Bin()};
    }

    // An empty place on the bench, far from every item.
    static constexpr QPoint Nowhere{700, 100};

    TVessel *water = nullptr, *empty = nullptr, *cylinder = nullptr;
    TBenchItem *bottle = nullptr, *box = nullptr, *balance = nullptr, *meter = nullptr,
               *rod = nullptr;
};

TEST_F(TargetMarkTest, ADragOutlinesExactlyTheItemsThatWouldTakeIt) {
    const QList<TBenchItem*> sources = {water, empty, cylinder, bottle, box, balance, meter, rod};
    for (TBenchItem* source : sources) {
        SCOPED_TRACE(source->metaObject()->className());
        RightPress(source);
        // A press alone must not light anything; the drag starts with the first move, made below.
        for (TBenchItem* item : All())
            EXPECT_EQ(item->Mark(), TargetMark::None) << "no outline before the drag starts";
        MouseTo(Nowhere);
        ASSERT_TRUE(DragManager::Instance().Started());
        int lit = 0;
        TBenchItem* taker = nullptr;
        for (TBenchItem* item : All()) {
            SCOPED_TRACE(item->metaObject()->className());
            // The expected outline comes from the model's own decision for this pair, so a changed
            // rule needs no change here. The source is left out because it never counts as its own
            // target.
            const bool takes = item != source &&
                               source->Model().Decide(source->Id(), item->Id()) != DropAction::Refuse;
            EXPECT_EQ(item->Mark(), takes ? TargetMark::Takes : TargetMark::None);
            // The bin is passed over, so a source that only the bin takes leaves this null and
            // skips the pointer check.
            if (takes && item != form->Bin()) taker = item;
            lit += takes;
        }
        EXPECT_GE(lit, 1) << "the bin takes anything that may be dragged";
        if (taker) {
            MouseTo(taker->ShownRect().center());
            EXPECT_EQ(taker->Mark(), TargetMark::Under);
            MouseTo(Nowhere);
            EXPECT_EQ(taker->Mark(), TargetMark::Takes);
        }
        // Letting go over the free spot drops the source on no item, so the next source meets the
        // same bench.
        RightRelease(Nowhere);
        for (TBenchItem* item : All()) EXPECT_EQ(item->Mark(), TargetMark::None);
    }
}

TEST_F(TargetMarkTest, TheOutlineIsDrawnAndGoesWithTheDrag) {
    const QImage before = empty->grab().toImage();
    RightPress(bottle);
    MouseTo(Nowhere);
    ASSERT_EQ(empty->Mark(), TargetMark::Takes);
    const QImage lit = empty->grab().toImage();
    EXPECT_NE(lit, before);
    // Halfway down the left edge lies on the outline itself, clear of the vessel's picture.
    EXPECT_EQ(lit.pixelColor(0, lit.height() / 2), QColor(60, 190, 100));
    MouseTo(empty->ShownRect().center());
    EXPECT_NE(empty->grab().toImage(), lit) << "stronger under the pointer";
    RightRelease(Nowhere);
    // Nothing was poured, so the pixels must match the first grab exactly.
    EXPECT_EQ(empty->grab().toImage(), before);
}

}  // namespace
