// SPDX-License-Identifier: GPL-3.0-or-later
// What the meter and the rod share: they move with the left button from where they were last put
// down, drag with the right, and ignore the mouse while they stand in a vessel.
#include <algorithm>

#include "DragManager.h"
#include "InstrumentTest.h"
#include "Instruments.h"
#include "VesselDrawing.h"
#include "WastesBox.h"

namespace {

// Halfway to white: how the glass shows a probe's pixel below the liquid's surface.
QRgb ThroughLiquidOf(QRgb c) {
    return qRgb((qRed(c) + 255) / 2, (qGreen(c) + 255) / 2, (qBlue(c) + 255) / 2) & 0xFFFFFF;
}

template <class Probe>
struct ProbeKind;
template <>
struct ProbeKind<TPycnometer> {
    static constexpr const char* command = "CMPycnometer";
};
template <>
struct ProbeKind<TRod> {
    static constexpr const char* command = "CMRod";
};

template <class Probe>
class ProbeTest : public InstrumentTest {
protected:
    Probe* NewProbe() {
        Choose(ProbeKind<Probe>::command);
        return Surface()->findChildren<Probe*>(Qt::FindDirectChildrenOnly).last();
    }
};

using Probes = ::testing::Types<TPycnometer, TRod>;
TYPED_TEST_SUITE(ProbeTest, Probes);

TYPED_TEST(ProbeTest, TheFirstPressJumpsHomeThenTheProbeFollowsTheMouse) {
    TypeParam* probe = this->NewProbe();
    ASSERT_EQ(probe->pos(), QPoint(1, 1));
    this->LeftPress(probe, QPoint(3, 20));
    // A new probe's home is (0, 0).
    EXPECT_EQ(probe->pos(), QPoint(0, 0));
    this->LeftMove(probe, QPoint(3 + 40, 20 + 30));
    EXPECT_EQ(probe->pos(), QPoint(40, 30));
    this->LeftRelease(probe, QPoint(3, 20));
    EXPECT_EQ(probe->Home(), QPoint(40, 30));
}

TYPED_TEST(ProbeTest, ARightDragKeepsItsHome) {
    TypeParam* probe = this->NewProbe();
    probe->SetPosition(60, 40);
    this->RightDrag(probe, QPoint(3, 20), QPoint(250, 50));
    EXPECT_EQ(probe->pos(), QPoint(60, 40));
    EXPECT_EQ(probe->Home(), QPoint(0, 0));
    EXPECT_FALSE(probe->FocusRectShown());
}

TYPED_TEST(ProbeTest, IgnoresTheMouseWhileInAVessel) {
    TGlass250ml* beaker = this->template Make<TGlass250ml>("CMGlass250ml", 100, 100);
    this->FillWithWater(beaker, 100);
    TypeParam* probe = this->NewProbe();
    this->RightDragOnto(probe, beaker);
    ASSERT_EQ(probe->Vessel(), beaker);
    const QPoint at = probe->pos();

    probe->MouseDown(Qt::LeftButton, QPoint(3, 20));
    probe->MouseMove(QPoint(50, 50));
    probe->MouseUp(Qt::LeftButton, QPoint(50, 50));
    EXPECT_FALSE(probe->Moving);
    probe->MouseDown(Qt::RightButton, QPoint(3, 20));
    EXPECT_FALSE(DragManager::Instance().IsDragging());
    EXPECT_EQ(probe->pos(), at);
}

// The vessel's picture is opaque and the probe stands behind it: the vessel shows the dipped part
// where its glass is clear, in a lighter tone below the liquid's surface.
TYPED_TEST(ProbeTest, ItsDippedPartShowsThroughTheGlassLighterInTheLiquid) {
    TGlass250ml* beaker = this->template Make<TGlass250ml>("CMGlass250ml", 100, 100);
    this->FillWithWater(beaker, 150);
    beaker->DrawContents();
    TypeParam* probe = this->NewProbe();
    probe->SetPosition(400, 20);
    const QRect area = beaker->geometry();
    const QImage before = this->Surface()->grab(area).toImage();
    this->RightDragOnto(probe, beaker);
    ASSERT_EQ(probe->Vessel(), beaker);
    const QImage after = this->Surface()->grab(area).toImage();

    VesselLook look;
    look.phase = MatterPhase::Liquid;
    look.volume = look.liquidVolume = 150;
    const int surface = ContentsTop(look);
    ASSERT_LT(surface, area.height());
    int above = 0, below = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb seen = after.pixel(x, y);
            if (seen == before.pixel(x, y)) continue;
            ASSERT_EQ(before.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << "the glass stays in front";
            if (y < surface) ++above;
            if (y <= surface) continue;
            ++below;
            const QRgb own =
                probe->Image->pixel(x + area.x() - probe->x(), y + area.y() - probe->y());
            EXPECT_GE(std::min({qRed(seen), qGreen(seen), qBlue(seen)}), 0x7F) << x << "," << y;
            EXPECT_GE(qRed(seen) + qGreen(seen) + qBlue(seen), qRed(own) + qGreen(own) + qBlue(own))
                << x << "," << y;
        }
    }
    EXPECT_GT(above, 20);
    EXPECT_GT(below, 20);

    // Taken out, it leaves the vessel as it was.
    beaker->MouseDown(Qt::LeftButton, {5, 5});
    ASSERT_FALSE(probe->Vessel());
    EXPECT_EQ(this->Surface()->grab(area).toImage(), before);
}

// A vessel emptied under a dipped probe has no surface: the probe shows through the clear glass
// as it is, nowhere lighter.
TYPED_TEST(ProbeTest, InAnEmptiedVesselItShowsAsItIs) {
    TGlass250ml* beaker = this->template Make<TGlass250ml>("CMGlass250ml", 100, 100);
    this->FillWithWater(beaker, 150);
    TypeParam* probe = this->NewProbe();
    probe->SetPosition(400, 20);
    this->RightDragOnto(probe, beaker);
    ASSERT_EQ(probe->Vessel(), beaker);
    beaker->Contents.Fill(ContentCode::Water, 0);
    beaker->DrawContents();
    const QRect area = beaker->geometry();
    const QImage seen = this->Surface()->grab(area).toImage();
    const QRect dipped = probe->ShownRect() & area;
    ASSERT_FALSE(dipped.isEmpty());
    int same = 0;
    for (int y = dipped.top(); y <= dipped.bottom(); ++y) {
        for (int x = dipped.left(); x <= dipped.right(); ++x) {
            const QRgb own = probe->Image->pixel(x - probe->Left(), y - probe->Top());
            const QRgb shown = seen.pixel(x - area.x(), y - area.y());
            if (qAlpha(own) == 0 || (shown & 0xFFFFFF) == 0xFFFFFF) continue;
            if ((shown & 0xFFFFFF) == (own & 0xFFFFFF))
                ++same;
            else
                EXPECT_NE(shown & 0xFFFFFF, ThroughLiquidOf(own)) << x << "," << y;
        }
    }
    EXPECT_GT(same, 20);
}

// Whatever stands in front of it, a dipped probe leaves its part within the vessel to the vessel:
// a click there is the vessel's, which lets go of the probe. Home again, the probe is whole, also
// where its home lies over the vessel.
TYPED_TEST(ProbeTest, ItsDippedPartTakesNoClicksAndIsWholeAtHome) {
    TGlass250ml* beaker = this->template Make<TGlass250ml>("CMGlass250ml", 100, 100);
    this->FillWithWater(beaker, 100);
    TypeParam* probe = this->NewProbe();
    const QPoint home(100 - probe->width() / 2, 120);
    this->LeftPress(probe, QPoint(3, 20));
    this->LeftMove(probe, QPoint(3, 20) + home);
    this->LeftRelease(probe, QPoint(3, 20));
    ASSERT_EQ(probe->pos(), home);

    this->RightDragOnto(probe, beaker);
    ASSERT_EQ(probe->Vessel(), beaker);
    probe->raise();  // as a meter is, in front of a box pouring in
    const QRect dipped = probe->geometry() & beaker->geometry();
    ASSERT_FALSE(dipped.isEmpty());
    this->LeftClick(beaker, dipped.center() - beaker->pos());
    EXPECT_FALSE(probe->Vessel()) << "the beaker takes the click and lets go of the probe";

    ASSERT_EQ(probe->pos(), home);
    const QRect over = probe->geometry() & beaker->geometry();
    ASSERT_FALSE(over.isEmpty());
    EXPECT_EQ(this->Surface()->childAt(over.center()), probe);
}

TYPED_TEST(ProbeTest, RefusesEveryItemDroppedOnIt) {
    TypeParam* probe = this->NewProbe();
    TBenchItem* sources[] = {
        this->template Make<TGlass250ml>("CMGlass250ml", 200, 10),
        this->template Make<TBalance>("CMBalance", 300, 10),
        this->template Make<TPycnometer>("CMPycnometer", 350, 10),
        this->template Make<TRod>("CMRod", 400, 10),
    };
    for (TBenchItem* source : sources) {
        SCOPED_TRACE(source->metaObject()->className());
        EXPECT_FALSE(probe->DragOver(source, {3, 20}, DragState::Move));
    }
}

TYPED_TEST(ProbeTest, DroppedOnTheBinItIsGone) {
    TypeParam* probe = this->NewProbe();
    TWastesBox* bin = this->form->Bin();
    EXPECT_TRUE(bin->DragOver(probe, {5, 5}, DragState::Move));
    this->RightDragOnto(probe, bin);
    this->Settle();
    EXPECT_TRUE(this->Surface()->template findChildren<TypeParam*>().isEmpty());
}

}  // namespace
