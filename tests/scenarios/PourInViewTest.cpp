// SPDX-License-Identifier: GPL-3.0-or-later
// A source poured from is seen for the whole pour, however high its receiver stands: the bench
// brings a receiver near the visible area's top edge down, with what it stands on and holds.
#include <QScrollBar>

#include "VesselScenario.h"

namespace {

class PourInViewTest : public VesselScenario {
protected:
    // The whole item lies inside the bench's visible area.
    void ExpectSeen(const TBenchItem* item) const {
        EXPECT_TRUE(Surface()->rect().contains(item->ShownRect()))
            << item->metaObject()->className() << " at "
            << testing::PrintToString(item->ShownRect());
    }
    // Where an item stands relative to another.
    static QPoint Offset(const TBenchItem* item, const TBenchItem* from) {
        return item->pos() - from->pos();
    }
};

TEST_F(PourInViewTest, ASourceOverAHighReceiverStaysInsideTheVisibleBench) {
    enum class Source { WaterBottle, SaltBox, Beaker };
    struct Case {
        const char* name;
        bool cylinder;  // the receiver; a beaker otherwise
        int balanceTop;  // 0: the receiver stands on the bench
        bool meter;  // dipped in the receiver
        Source source;
    };
    const Case cases[] = {
        {"water into a cylinder on the balance", true, 225, false, Source::WaterBottle},
        {"water into a cylinder on the balance with the meter", true, 225, true,
         Source::WaterBottle},
        {"salt into a beaker on the balance", false, 100, false, Source::SaltBox},
        {"a beaker into a cylinder on the balance", true, 225, false, Source::Beaker},
        {"water into a cylinder at the bench's top", true, 0, false, Source::WaterBottle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->CleanSBClick();
        TVessel* receiver = nullptr;
        if (c.cylinder) {
            receiver = Create<TCylinder100ml>("CMCylinder", {300, 1});
        } else {
            receiver = Create<TGlass250ml>("CMGlass250ml", {300, 1});
        }
        TBenchItem* source = nullptr;
        switch (c.source) {
            case Source::WaterBottle:
                source = Create<TWaterBottle>("CMWater", {20, 20});
                break;
            case Source::SaltBox:
                source = Create<TNaClBox>("CMSalt", {20, 20});
                break;
            case Source::Beaker: {
                auto* beaker = Create<TGlass250ml>("CMGlass250ml", {20, 20});
                PourFor(Create<TWaterBottle>("CMWater", {150, 20}), beaker, 40);
                source = beaker;
                break;
            }
        }
        if (c.meter) {
            PourFor(Create<TWaterBottle>("CMWater", {150, 100}), receiver, 40);
            RightDragOnto(Create<TPycnometer>("CMPycnometer", {450, 5}), receiver);
            ASSERT_TRUE(receiver->Pycnometer());
        }
        TBalance* balance = nullptr;
        if (c.balanceTop) {
            // Low enough for the vessel on its pan to be seen, too high for what pours into it.
            balance = Create<TBalance>("CMBalance", {220, c.balanceTop});
            RightDragOnto(receiver, balance);
            ASSERT_EQ(receiver->Balance(), balance);
            ASSERT_GE(receiver->Top(), 0);
        }
        const QPoint onPan = balance ? Offset(receiver, balance) : QPoint();
        const QPoint meterIn = c.meter ? Offset(receiver->Pycnometer(), receiver) : QPoint();

        RightDragOnto(source, receiver);
        ASSERT_EQ(receiver->PourPartner(), source);
        ExpectSeen(source);
        ExpectSeen(receiver);
        // On the rim still, with the group as it was.
        EXPECT_EQ(source->Top() + source->height() + 1, receiver->Top());
        if (balance) {
            EXPECT_EQ(Offset(receiver, balance), onPan);
        }
        if (c.meter) {
            EXPECT_EQ(Offset(receiver->Pycnometer(), receiver), meterIn);
        }
        // The model learns the places the widgets now have.
        EXPECT_EQ(form->Bench().Item(receiver->Id())->place.top, receiver->Top());

        // The balance stays where the pour brought it when it lets its vessel go.
        if (balance) {
            const QPoint at = balance->pos();
            LeftClick(receiver);  // ends the pour
            LeftClick(balance, {30, 10});
            EXPECT_FALSE(receiver->Balance());
            EXPECT_EQ(balance->pos(), at);
        }
    }
}

TEST_F(PourInViewTest, OnAScrolledBenchTheReceiverComesDownAndNothingScrolls) {
    TVessel* beaker = Create<TGlass250ml>("CMGlass250ml", {250, 160});
    auto* water = Create<TWaterBottle>("CMWater", {20, 200});
    // Something far down, past the window's edge, so that the bench scrolls.
    Create<TRod>("CMRod", {450, 5})->SetTop(400);
    QScrollBar* bar = form->ScrollBox->verticalScrollBar();
    ASSERT_GE(bar->maximum(), 150);
    bar->setValue(150);
    ASSERT_EQ(beaker->Top(), 10);
    RightDragOnto(water, beaker);
    ASSERT_EQ(beaker->PourPartner(), water);
    ExpectSeen(water);
    ExpectSeen(beaker);
    EXPECT_EQ(bar->value(), 150);
    // The bottle goes back where it was picked up.
    LeftClick(beaker);
    EXPECT_EQ(water->pos(), QPoint(20, 50));
}

}  // namespace
