// SPDX-License-Identifier: GPL-3.0-or-later
// The beaker and the graduated cylinder as bench items: their pictures, and what a drop of a
// bottle, a vessel, the meter or the rod engages.
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "AlterContents.h"
#include "Instruments.h"
#include "ReagentContainer.h"
#include "VesselItemFixture.h"

namespace {

// --- Pictures ------------------------------------------------------------------------------

struct PictureCase {
    Kind kind;
    // Sizes of the widget and of its buffer alike. The beaker goes from 85 by 96 to 110 by 100
    // when tilted, the cylinder from 65 by 221 to 231 by 65.
    QSize upright, tilted;
    const char* uprightName;
    const char* tiltedName;
    // One message serves both pictures of a kind: the tests below expect it whether the upright or
    // the tilted one is withheld.
    const char* message;
};

const PictureCase kPictures[] = {
    {Kind::Beaker,
     {85, 96},
     {110, 100},
     "GLASS250ML_UP7",
     "GLASS250ML_DOWN7",
     "Glass250ml image not loaded"},
    {Kind::Cylinder,
     {65, 221},
     {231, 65},
     "CYLINDER100ML_UP7",
     "CYLINDER100ML_DOWN7",
     "Cylinder100ml image not loaded"},
};

// The fakes are not reset between the two kinds, so the message check after the loop covers both
// of them.
TEST_F(VesselItemTest, TakesItsPicturesSizeAndTiltsBackAndForth) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(Name(c.kind));
        TVessel* v = Make(c.kind);
        EXPECT_EQ(v->size(), c.upright);
        // An assertion that ends the test, because the next line reads through the optional.
        ASSERT_TRUE(v->Buffer.has_value());
        EXPECT_EQ(v->Buffer->size(), c.upright);
        EXPECT_FALSE(v->Contents.ShowHint());
        v->SetTilted(true);
        EXPECT_EQ(v->size(), c.tilted);
        EXPECT_EQ(v->Buffer->size(), c.tilted);
        v->SetTilted(false);
        EXPECT_EQ(v->size(), c.upright);
        EXPECT_EQ(v->Buffer->size(), c.upright);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// Only the upright picture is withheld. The tilted one could still be had, yet the vessel must not
// switch to it later.
TEST_F(VesselItemTest, MissingPictureLeavesAPlainSquareThatStillWorks) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(Name(c.kind));
        // The message list is compared as a whole, so anything left from the beaker's round would
        // fail the cylinder's. The picture must be withheld before the vessel is made, as the
        // message is expected straight after that.
        ResetFakes();
        SetMissingPictures({c.uprightName});
        TVessel* v = Make(c.kind);
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(v->size(), QSize(64, 64));
        EXPECT_FALSE(v->Buffer.has_value());
        // Without pictures a tilt switches nothing, and no further message comes.
        v->SetTilted(true);
        // The tilt is still recorded as state; only the size and the picture stay as they were.
        EXPECT_TRUE(v->Tilted);
        EXPECT_EQ(v->size(), QSize(64, 64));
        EXPECT_EQ(Messages().size(), 1);
        v->SetTilted(false);

        // It still takes a pour.
        auto* bottle = Put<TWaterBottle>();
        v->DragDrop(bottle, {});
        Ticks(v, 4);
        // Four ticks bring 2 in all, which is half a unit a tick.
        EXPECT_EQ(v->Contents.Volume(), 2);
        // There is no buffer to look into, so the widget itself is rendered. The corner pixel must
        // be black and one near the middle of the 64 by 64 square white.
        const QImage shot = v->grab().toImage();
        EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(shot.pixel(30, 30), qRgb(255, 255, 255));
    }
}

// The upright picture loads, so making the vessel is silent and the message comes with the first
// tilt. The tilt is set directly; no pour runs here.
TEST_F(VesselItemTest, MissingTiltedPictureFallsBackWhenTheVesselPoursOut) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(Name(c.kind));
        ResetFakes();
        SetMissingPictures({c.tiltedName});
        TVessel* v = Make(c.kind);
        EXPECT_TRUE(Messages().isEmpty());
        v->SetTilted(true);
        EXPECT_EQ(Messages(), QStringList{c.message});
        // The fallback gives up the upright picture as well as the buffer. Tilting back therefore
        // leaves the plain 64 by 64 square and adds no second message.
        EXPECT_FALSE(v->Image.has_value());
        EXPECT_FALSE(v->Buffer.has_value());
        EXPECT_EQ(v->size(), QSize(64, 64));
        v->SetTilted(false);
        EXPECT_EQ(v->size(), QSize(64, 64));
        EXPECT_EQ(Messages().size(), 1);
    }
}

// --- Drops -------------------------------------------------------------------------------

struct PlaceCase {
    Kind kind;
    // Pixels: how far the meter's lower edge stays above the vessel's, and how far right of centre
    // the rod stands. A beaker 96 high at y 240 ends at 336, so its meter ends at 331.
    int meterLift, rodShift;
};
const PlaceCase kPlaces[] = {{Kind::Beaker, 5, 12}, {Kind::Cylinder, 60, 3}};

// Whether `back` is drawn behind `front` on the bench.
bool Behind(const QWidget* back, const QWidget* front) {
    // Qt keeps child widgets in stacking order and paints the later ones over the earlier. Both
    // widgets must share a parent: a `front` from elsewhere has index -1, and the answer is then
    // false.
    const QObjectList& order = back->parentWidget()->children();
    return order.indexOf(back) < order.indexOf(front);
}

// The event is sent directly, so its outcome can be read on return. Acceptance is checked first
// because the tooltip text belongs to the whole application and could come from another item.
QString TooltipOf(QWidget* item) {
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), item->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(item, &help);
    // An item with nothing to say leaves the event unhandled.
    return help.isAccepted() ? QToolTip::text() : QString();
}

TEST_F(VesselItemTest, BottleDropTiltsItOnTheRimAndStartsThePour) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(Name(c.kind));
        ResetFakes();
        TVessel* v = Make(c.kind, {200, 240});
        auto* bottle = Put<TWaterBottle>();
        v->DragDrop(bottle, {5, 5});
        EXPECT_TRUE(bottle->Tilted);
        // The height is read after the drop, so it is the tilted bottle's. With a beaker 85 wide
        // the x is 200 + 42 - 5 = 237, and the bottle ends one pixel above the rim.
        EXPECT_EQ(bottle->pos(), QPoint(200 + v->width() / 2 - 5, 240 - bottle->height() - 1));
        EXPECT_EQ(v->PourPartner(), bottle);
        EXPECT_EQ(bottle->PourPartner(), v);
        EXPECT_NE(v->Timer, nullptr);
        EXPECT_EQ(Sounds().playing, "pourliq.wav");
        // Substance and mode are set by the drop itself, before a tick has brought anything.
        EXPECT_EQ(v->Contents.Matterial().Code, ContentCode::Water);
        EXPECT_EQ(v->Contents.Mode(), PourMode::InLiquid);
        // The hint names the contents once something has arrived.
        EXPECT_EQ(TooltipOf(v), QString());
        v->PourTick();
        EXPECT_EQ(TooltipOf(v), "Νερό");
    }
}

struct VesselDropCase {
    const char* what;
    Kind target, source;
    ContentCode sourceCode;
    Real liquid, solid;
    // What the receiver must hold right after the drop. It can differ from the source: ethanol
    // with salt arrives as plain ethanol, while salt water stays salt water.
    ContentCode targetCode;
    // In these cases the amount of solid decides it: 1 gives a mixture, 0 gives a liquid, even for
    // sugar water.
    PourMode sourceMode;
};

TEST_F(VesselItemTest, VesselDropTiltsTheSourceAndSetsBothModes) {
    const VesselDropCase cases[] = {
        {"beaker into beaker", Kind::Beaker, Kind::Beaker, ContentCode::Water, 20, 0,
         ContentCode::Water, PourMode::OutLiquid},
        {"cylinder into beaker", Kind::Beaker, Kind::Cylinder, ContentCode::Water, 20, 0,
         ContentCode::Water, PourMode::OutLiquid},
        {"salt water into cylinder", Kind::Cylinder, Kind::Beaker, ContentCode::WaterSalt, 20, 1,
         ContentCode::WaterSalt, PourMode::OutMixture},
        {"ethanol with salt into cylinder", Kind::Cylinder, Kind::Beaker, ContentCode::EthanolSalt,
         20, 1, ContentCode::Ethanol, PourMode::OutMixture},
        {"sugar water cylinder into cylinder", Kind::Cylinder, Kind::Cylinder,
         ContentCode::WaterSugar, 20, 0, ContentCode::WaterSugar, PourMode::OutLiquid},
    };
    for (const VesselDropCase& c : cases) {
        SCOPED_TRACE(c.what);
        TVessel* v = Make(c.target, {200, 240});
        TVessel* src = Holding(Make(c.source, {10, 10}), c.sourceCode, c.liquid, c.solid);
        v->DragDrop(src, {5, 5});
        EXPECT_TRUE(src->Tilted);
        // The same rule as for a bottle. A cylinder is 65 high when tilted, so over a beaker it
        // lands at x 200 + 42 - 5 = 237 and y 240 - 65 - 1 = 174.
        EXPECT_EQ(src->pos(), QPoint(200 + v->width() / 2 - 5, 240 - src->height() - 1));
        EXPECT_EQ(src->Contents.Mode(), c.sourceMode);
        EXPECT_EQ(v->Contents.Matterial().Code, c.targetCode);
        EXPECT_EQ(v->PourPartner(), src);
        EXPECT_EQ(src->PourPartner(), v);
        EXPECT_NE(v->Timer, nullptr);
        // Only the receiver has a timer; its ticks drive the pour for both vessels.
        EXPECT_EQ(src->Timer, nullptr);
    }
}

TEST_F(VesselItemTest, MeterAndRodStandInsideBehindTheGlass) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(Name(c.kind));
        TVessel* v = Holding(Make(c.kind, {200, 240}), ContentCode::WaterSalt, 40);
        // Set by hand, so the meter has to take its reading from the contents. The lambda's `c`
        // hides the loop's. 12.5 is exact in binary, which allows the plain comparison below.
        Alter(v->Contents, [](VesselContents& c) { c.concentration = 12.5L; });
        auto* meter = Put<TPycnometer>();
        auto* rod = Put<TRod>({60, 10});
        v->DragDrop(meter, {5, 5});
        v->DragDrop(rod, {5, 5});
        EXPECT_EQ(v->Pycnometer(), meter);
        EXPECT_EQ(meter->Vessel(), v);
        EXPECT_EQ(meter->pos(), QPoint(200 + (v->width() - meter->width()) / 2,
                                       240 + v->height() - meter->height() - c.meterLift));
        EXPECT_EQ(meter->State().reading, 12.5L);
        EXPECT_EQ(meter->UnitText(), "%w/v");
        EXPECT_TRUE(Behind(meter, v));
        EXPECT_EQ(v->Rod(), rod);
        EXPECT_EQ(rod->Vessel(), v);
        // The shown rectangle is compared, not the position, since a stirring rod's widget also
        // covers room beside the rod. The 5 pixels above the vessel's lower edge hold for both
        // kinds, unlike the meter's lift.
        EXPECT_EQ(rod->ShownRect().topLeft(),
                  QPoint(200 + (v->width() - rod->width()) / 2 + c.rodShift,
                         240 + v->height() - rod->height() - 5));
        EXPECT_TRUE(rod->State().stirring);
        EXPECT_TRUE(Behind(rod, v));
        // Neither counts as a pour.
        EXPECT_EQ(v->PourPartner(), nullptr);
        EXPECT_EQ(v->Timer, nullptr);
    }
}

}  // namespace
