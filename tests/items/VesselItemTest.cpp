// The beaker and the graduated cylinder as bench items: pictures, what they accept, what a drop
// engages, the pour timer, the left-press protocol and the density box.
#include <QApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "Cylinder100ml.h"
#include "DragManager.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "TestSupport.h"
#include "WastesBox.h"

namespace {

enum class Kind { Beaker, Cylinder };

const char* Name(Kind kind) {
    return kind == Kind::Beaker ? "beaker" : "cylinder";
}

TVessel* MakeVessel(QWidget* bench, Kind kind, QPoint at = {200, 150}) {
    TVessel* v = kind == Kind::Beaker ? static_cast<TVessel*>(new TGlass250ml(bench))
                                      : new TCylinder100ml(bench);
    v->SetPosition(at.x(), at.y());
    return v;
}

template <class Item>
Item* PutOn(QWidget* bench, QPoint at = {10, 10}) {
    auto* item = new Item(bench);
    item->SetPosition(at.x(), at.y());
    return item;
}

// Contents standing in a vessel, set directly.
TVessel* Holding(TVessel* v, std::uint8_t code, Real liquid, Real solid = 0) {
    v->Contents.Matterial.Code = code;
    v->Contents.Matterial.Phase = solid > 0 ? (liquid > 0 ? 4 : 3) : 2;
    v->Contents.Matterial.Color = White;
    v->Contents.Volume = liquid + solid;
    v->Contents.LiquidVolume = liquid;
    v->Contents.SolidVolume = solid;
    v->Contents.SolidAdded = solid;
    return v;
}

void Ticks(TVessel* v, int n) {
    for (int i = 0; i < n; ++i) v->PourTick();
}

class VesselItemTest : public BenchTest {
protected:
    TVessel* Make(Kind kind, QPoint at = {200, 150}) { return MakeVessel(Surface(), kind, at); }
    template <class Item>
    Item* Put(QPoint at = {10, 10}) {
        return PutOn<Item>(Surface(), at);
    }
};

// --- Pictures ------------------------------------------------------------------------------

struct PictureCase {
    Kind kind;
    QSize upright, tilted;
    const char* uprightName;
    const char* tiltedName;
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

TEST_F(VesselItemTest, TakesItsPicturesSizeAndTiltsBackAndForth) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(Name(c.kind));
        TVessel* v = Make(c.kind);
        EXPECT_EQ(v->size(), c.upright);
        ASSERT_TRUE(v->Buffer.has_value());
        EXPECT_EQ(v->Buffer->size(), c.upright);
        EXPECT_FALSE(v->Contents.ShowHint);
        v->SetTilted(1);
        EXPECT_EQ(v->size(), c.tilted);
        EXPECT_EQ(v->Buffer->size(), c.tilted);
        v->SetTilted(0);
        EXPECT_EQ(v->size(), c.upright);
        EXPECT_EQ(v->Buffer->size(), c.upright);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(VesselItemTest, MissingPictureLeavesAPlainSquareThatStillWorks) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(Name(c.kind));
        ResetFakes();
        SetMissingPictures({c.uprightName});
        TVessel* v = Make(c.kind);
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(v->size(), QSize(64, 64));
        EXPECT_FALSE(v->Buffer.has_value());
        // Without pictures a tilt switches nothing, and no further message comes.
        v->SetTilted(1);
        EXPECT_EQ(v->Tilted, 1);
        EXPECT_EQ(v->size(), QSize(64, 64));
        EXPECT_EQ(Messages().size(), 1);
        v->SetTilted(0);

        // It still takes a pour.
        auto* bottle = Put<TWaterBottle>();
        v->DragDrop(bottle, {});
        Ticks(v, 4);
        EXPECT_EQ(v->Contents.Volume, 2);
        const QImage shot = v->grab().toImage();
        EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(shot.pixel(30, 30), qRgb(255, 255, 255));
    }
}

TEST_F(VesselItemTest, MissingTiltedPictureFallsBackWhenTheVesselPoursOut) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(Name(c.kind));
        ResetFakes();
        SetMissingPictures({c.tiltedName});
        TVessel* v = Make(c.kind);
        EXPECT_TRUE(Messages().isEmpty());
        v->SetTilted(1);
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_FALSE(v->Image.has_value());
        EXPECT_FALSE(v->Buffer.has_value());
        EXPECT_EQ(v->size(), QSize(64, 64));
        v->SetTilted(0);
        EXPECT_EQ(v->size(), QSize(64, 64));
        EXPECT_EQ(Messages().size(), 1);
    }
}

// --- What a vessel accepts -----------------------------------------------------------------

using Prepare = std::function<void(TVessel* target)>;
using MakeSource = std::function<TBenchItem*(QWidget* bench, TVessel* target)>;

template <class Item>
TBenchItem* Plain(QWidget* bench, TVessel*) {
    return PutOn<Item>(bench);
}

MakeSource VesselSource(Kind kind, std::uint8_t code, Real liquid, Real solid = 0,
                        std::function<void(TVessel*)> also = {}) {
    return [=](QWidget* bench, TVessel*) -> TBenchItem* {
        TVessel* v = Holding(MakeVessel(bench, kind, {400, 10}), code, liquid, solid);
        if (also) also(v);
        return v;
    };
}

Prepare Holds(std::uint8_t code, Real volume) {
    return [=](TVessel* v) { Holding(v, code, volume); };
}

const Prepare kEmpty = [](TVessel*) {};

struct AcceptCase {
    const char* what;
    Kind kind;
    Prepare prepare;
    MakeSource source;
    bool accepted;
};

TEST_F(VesselItemTest, AcceptsByKindStateAndCombination) {
    const AcceptCase cases[] = {
        {"empty beaker, water bottle", Kind::Beaker, kEmpty, Plain<TWaterBottle>, true},
        {"empty beaker, salt box", Kind::Beaker, kEmpty, Plain<TNaClBox>, true},
        {"empty cylinder, salt box", Kind::Cylinder, kEmpty, Plain<TNaClBox>, false},
        {"empty cylinder, sugar box", Kind::Cylinder, kEmpty, Plain<TSugarBox>, false},
        {"empty bottle", Kind::Beaker, kEmpty,
         [](QWidget* bench, TVessel*) -> TBenchItem* {
             auto* b = PutOn<TWaterBottle>(bench);
             b->SetAmount(0);
             return b;
         },
         false},
        {"bottle pouring elsewhere", Kind::Beaker, kEmpty,
         [](QWidget* bench, TVessel*) -> TBenchItem* {
             auto* b = PutOn<TWaterBottle>(bench);
             b->PourPartner = MakeVessel(bench, Kind::Beaker, {400, 10});
             return b;
         },
         false},
        {"beaker of salt water, ethanol bottle", Kind::Beaker, Holds(Code::WaterSalt, 20),
         Plain<TEthanolBottle>, false},
        {"cylinder of salt water, ethanol bottle", Kind::Cylinder, Holds(Code::WaterSalt, 20),
         Plain<TEthanolBottle>, false},
        {"cylinder of sugar water, ethanol bottle", Kind::Cylinder, Holds(Code::WaterSugar, 20),
         Plain<TEthanolBottle>, false},
        {"cylinder of sugar water, water bottle", Kind::Cylinder, Holds(Code::WaterSugar, 20),
         Plain<TWaterBottle>, true},
        {"full beaker, water", Kind::Beaker, Holds(Code::Water, 250), Plain<TWaterBottle>, false},
        {"full beaker, meter", Kind::Beaker, Holds(Code::Water, 250), Plain<TPycnometer>, false},
        {"full beaker, rod", Kind::Beaker, Holds(Code::Water, 250), Plain<TRod>, false},
        {"full cylinder, water", Kind::Cylinder, Holds(Code::Water, 100), Plain<TWaterBottle>,
         false},
        {"full cylinder, meter", Kind::Cylinder, Holds(Code::Water, 100), Plain<TPycnometer>,
         false},
        {"full cylinder, rod", Kind::Cylinder, Holds(Code::Water, 100), Plain<TRod>, false},
        {"cylinder at 99.9 ml, water", Kind::Cylinder, Holds(Code::Water, 99.9L),
         Plain<TWaterBottle>, true},
        {"beaker at 249.9 ml, water", Kind::Beaker, Holds(Code::Water, 249.9L), Plain<TWaterBottle>,
         true},
        {"receiving beaker", Kind::Beaker,
         [](TVessel* v) {
             Holding(v, Code::Water, 10);
             v->PourPartner = new TWaterBottle(v->parentWidget());
         },
         Plain<TRod>, false},
        {"empty beaker, meter", Kind::Beaker, kEmpty, Plain<TPycnometer>, false},
        {"empty beaker, rod", Kind::Beaker, kEmpty, Plain<TRod>, false},
        {"salt only, meter", Kind::Beaker, [](TVessel* v) { Holding(v, Code::Salt, 0, 3); },
         Plain<TPycnometer>, false},
        {"salt only, rod", Kind::Beaker, [](TVessel* v) { Holding(v, Code::Salt, 0, 3); },
         Plain<TRod>, true},
        {"cylinder of water, meter", Kind::Cylinder, Holds(Code::Water, 10), Plain<TPycnometer>,
         true},
        {"a second meter", Kind::Beaker,
         [](TVessel* v) {
             Holding(v, Code::Water, 10);
             v->Pycnometer = new TPycnometer(v->parentWidget());
         },
         Plain<TPycnometer>, false},
        {"a meter dipped elsewhere", Kind::Beaker, Holds(Code::Water, 10),
         [](QWidget* bench, TVessel*) -> TBenchItem* {
             auto* m = PutOn<TPycnometer>(bench);
             m->Vessel = MakeVessel(bench, Kind::Beaker, {400, 10});
             return m;
         },
         false},
        {"a rod standing elsewhere", Kind::Cylinder, Holds(Code::Water, 10),
         [](QWidget* bench, TVessel*) -> TBenchItem* {
             auto* r = PutOn<TRod>(bench);
             r->Vessel = MakeVessel(bench, Kind::Beaker, {400, 10});
             return r;
         },
         false},
        {"the balance", Kind::Beaker, kEmpty, Plain<TBalance>, false},
        {"the bin", Kind::Beaker, kEmpty, Plain<TWastesBox>, false},
        {"itself", Kind::Beaker, Holds(Code::Water, 10),
         [](QWidget*, TVessel* target) -> TBenchItem* { return target; }, false},
        {"beaker of water into empty beaker", Kind::Beaker, kEmpty,
         VesselSource(Kind::Beaker, Code::Water, 10), true},
        {"empty beaker as a source", Kind::Beaker, kEmpty,
         VesselSource(Kind::Beaker, Code::Empty, 0), false},
        {"beaker with a meter as a source", Kind::Beaker, kEmpty,
         VesselSource(Kind::Beaker, Code::Water, 10, 0,
                      [](TVessel* v) { v->Pycnometer = new TPycnometer(v->parentWidget()); }),
         false},
        {"beaker with a rod as a source", Kind::Cylinder, kEmpty,
         VesselSource(Kind::Beaker, Code::Water, 10, 0,
                      [](TVessel* v) { v->Rod = new TRod(v->parentWidget()); }),
         true},
        {"pouring beaker as a source", Kind::Beaker, kEmpty,
         VesselSource(Kind::Beaker, Code::Water, 10, 0,
                      [](TVessel* v) { v->PourPartner = new TWaterBottle(v->parentWidget()); }),
         false},
        {"salt-only beaker into empty cylinder", Kind::Cylinder, kEmpty,
         VesselSource(Kind::Beaker, Code::Salt, 0, 3), false},
        {"ethanol with salt into empty cylinder", Kind::Cylinder, kEmpty,
         VesselSource(Kind::Beaker, Code::EthanolSalt, 10, 1), true},
        {"ethanol with salt into water-ethanol cylinder", Kind::Cylinder,
         Holds(Code::WaterEthanol, 10), VesselSource(Kind::Beaker, Code::EthanolSalt, 10, 1),
         false},
        {"cylinder of ethanol into salt-water beaker", Kind::Beaker, Holds(Code::WaterSalt, 10),
         VesselSource(Kind::Cylinder, Code::Ethanol, 10), false},
        {"cylinder of water into salt-water beaker", Kind::Beaker, Holds(Code::WaterSalt, 10),
         VesselSource(Kind::Cylinder, Code::Water, 10), true},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.what);
        TVessel* target = Make(c.kind);
        c.prepare(target);
        TBenchItem* source = c.source(Surface(), target);
        EXPECT_EQ(target->DragOver(source, {5, 5}, DragState::Enter), c.accepted);
        EXPECT_EQ(target->DragOver(source, {5, 5}, DragState::Leave), c.accepted);
    }
}

// --- Drops -------------------------------------------------------------------------------

struct PlaceCase {
    Kind kind;
    int meterLift, rodShift;
};
const PlaceCase kPlaces[] = {{Kind::Beaker, 5, 12}, {Kind::Cylinder, 60, 3}};

// Whether `back` is drawn behind `front` on the bench.
bool Behind(const QWidget* back, const QWidget* front) {
    const QObjectList& order = back->parentWidget()->children();
    return order.indexOf(back) < order.indexOf(front);
}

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
        EXPECT_EQ(bottle->Tilted, 1);
        EXPECT_EQ(bottle->pos(), QPoint(200 + v->width() / 2 - 5, 240 - bottle->height() - 1));
        EXPECT_EQ(v->PourPartner, bottle);
        EXPECT_EQ(bottle->PourPartner, v);
        EXPECT_NE(v->Timer, nullptr);
        EXPECT_EQ(Sounds().playing, "pourliq.wav");
        EXPECT_EQ(v->Contents.Matterial.Code, Code::Water);
        EXPECT_EQ(v->Contents.PourMode, PourMode::InLiquid);
        // The hint names the contents once something has arrived.
        EXPECT_EQ(TooltipOf(v), QString());
        v->PourTick();
        EXPECT_EQ(TooltipOf(v), "Νερό");
    }
}

struct VesselDropCase {
    const char* what;
    Kind target, source;
    std::uint8_t sourceCode;
    Real liquid, solid;
    std::uint8_t targetCode, sourceMode;
};

TEST_F(VesselItemTest, VesselDropTiltsTheSourceAndSetsBothModes) {
    const VesselDropCase cases[] = {
        {"beaker into beaker", Kind::Beaker, Kind::Beaker, Code::Water, 20, 0, Code::Water,
         PourMode::OutLiquid},
        {"cylinder into beaker", Kind::Beaker, Kind::Cylinder, Code::Water, 20, 0, Code::Water,
         PourMode::OutLiquid},
        {"salt water into cylinder", Kind::Cylinder, Kind::Beaker, Code::WaterSalt, 20, 1,
         Code::WaterSalt, PourMode::OutMixture},
        {"ethanol with salt into cylinder", Kind::Cylinder, Kind::Beaker, Code::EthanolSalt, 20, 1,
         Code::Ethanol, PourMode::OutMixture},
        {"sugar water cylinder into cylinder", Kind::Cylinder, Kind::Cylinder, Code::WaterSugar, 20,
         0, Code::WaterSugar, PourMode::OutLiquid},
    };
    for (const VesselDropCase& c : cases) {
        SCOPED_TRACE(c.what);
        TVessel* v = Make(c.target, {200, 240});
        TVessel* src = Holding(Make(c.source, {10, 10}), c.sourceCode, c.liquid, c.solid);
        v->DragDrop(src, {5, 5});
        EXPECT_EQ(src->Tilted, 1);
        EXPECT_EQ(src->pos(), QPoint(200 + v->width() / 2 - 5, 240 - src->height() - 1));
        EXPECT_EQ(src->Contents.PourMode, c.sourceMode);
        EXPECT_EQ(v->Contents.Matterial.Code, c.targetCode);
        EXPECT_EQ(v->PourPartner, src);
        EXPECT_EQ(src->PourPartner, v);
        EXPECT_NE(v->Timer, nullptr);
        EXPECT_EQ(src->Timer, nullptr);
    }
}

TEST_F(VesselItemTest, MeterAndRodStandInsideBehindTheGlass) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(Name(c.kind));
        TVessel* v = Holding(Make(c.kind, {200, 240}), Code::WaterSalt, 40);
        v->Contents.Concentration = 12.5L;
        auto* meter = Put<TPycnometer>();
        auto* rod = Put<TRod>({60, 10});
        v->DragDrop(meter, {5, 5});
        v->DragDrop(rod, {5, 5});
        EXPECT_EQ(v->Pycnometer, meter);
        EXPECT_EQ(meter->Vessel, v);
        EXPECT_EQ(meter->pos(), QPoint(200 + (v->width() - meter->width()) / 2,
                                       240 + v->height() - meter->height() - c.meterLift));
        EXPECT_EQ(meter->Reading, 12.5L);
        EXPECT_EQ(meter->UnitText, "%w/v");
        EXPECT_TRUE(Behind(meter, v));
        EXPECT_EQ(v->Rod, rod);
        EXPECT_EQ(rod->Vessel, v);
        EXPECT_EQ(rod->pos(), QPoint(200 + (v->width() - rod->width()) / 2 + c.rodShift,
                                     240 + v->height() - rod->height() - 5));
        EXPECT_EQ(rod->Stirring, 1);
        EXPECT_TRUE(Behind(rod, v));
        // Neither counts as a pour.
        EXPECT_EQ(v->PourPartner, nullptr);
        EXPECT_EQ(v->Timer, nullptr);
    }
}

// --- Pour timer ----------------------------------------------------------------------------

int Timers(const QObject* owner) {
    return owner->findChildren<QTimer*>(Qt::FindDirectChildrenOnly).size();
}

TEST_F(VesselItemTest, StartingTwiceKeepsOneTimer) {
    TVessel* v = Make(Kind::Beaker);
    v->StartPourTimer();
    QTimer* first = v->Timer;
    v->StartPourTimer();
    EXPECT_EQ(v->Timer, first);
    EXPECT_EQ(Timers(v), 1);
    EXPECT_EQ(first->interval(), 100);
    EXPECT_TRUE(first->isActive());
}

TEST_F(VesselItemTest, StoppingWithoutATimerLeavesAnotherPoursSound) {
    TVessel* v = Make(Kind::Beaker);
    Sounds().PlayLooped("poursol.wav");
    v->StopPourTimer();
    EXPECT_EQ(Sounds().playing, "poursol.wav");
    EXPECT_EQ(Sounds().stops, 0);
}

TEST_F(VesselItemTest, WithoutTimersThePourWaitsForAClick) {
    SetTimersAvailable(false);
    TVessel* v = Make(Kind::Beaker, {200, 240});
    auto* bottle = Put<TWaterBottle>({20, 30});
    v->DragDrop(bottle, {5, 5});
    EXPECT_EQ(Messages(), QStringList{"No more Timers"});
    EXPECT_EQ(v->Timer, nullptr);
    EXPECT_EQ(bottle->Tilted, 1);
    LeftClick(v);
    EXPECT_EQ(bottle->Tilted, 0);
    EXPECT_EQ(bottle->PourPartner, nullptr);
    EXPECT_EQ(bottle->Amount(), BottleInitialAmount);
    EXPECT_EQ(v->PourPartner, nullptr);
    EXPECT_EQ(v->Contents.Volume, 0);
}

TEST_F(VesselItemTest, ThePourCanEndInsideItsOwnTick) {
    TVessel* v = Make(Kind::Cylinder, {200, 240});
    auto* bottle = Put<TWaterBottle>({20, 30});
    bottle->HomeLeft = 20;
    bottle->HomeTop = 30;
    bottle->SetAmount(0.3L);
    v->DragDrop(bottle, {5, 5});
    QPointer<QTimer> timer = v->Timer;
    ASSERT_TRUE(timer);
    // As the event loop would deliver it.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    EXPECT_EQ(v->Timer, nullptr);
    EXPECT_EQ(v->Contents.Volume, 0.3L);
    EXPECT_EQ(bottle->pos(), QPoint(20, 30));
    EXPECT_EQ(Sounds().playing, QString());
    Settle();
    EXPECT_FALSE(timer);
}

TEST_F(VesselItemTest, DestroyingAPouringVesselTakesItsTimerNotTheSound) {
    TVessel* v = Make(Kind::Beaker);
    v->DragDrop(Put<TNaClBox>(), {5, 5});
    QPointer<QTimer> timer = v->Timer;
    ASSERT_TRUE(timer);
    const int stops = Sounds().stops;
    delete v;
    EXPECT_FALSE(timer);
    EXPECT_EQ(Sounds().stops, stops);
    EXPECT_EQ(Sounds().playing, "poursol.wav");
}

// --- Mouse ---------------------------------------------------------------------------------

TEST_F(VesselItemTest, LeftClickEndsAPourWhereItIs) {
    TVessel* v = Make(Kind::Beaker, {200, 240});
    auto* box = Put<TNaClBox>({20, 30});
    box->HomeLeft = 20;
    box->HomeTop = 30;
    v->DragDrop(box, {5, 5});
    Ticks(v, 30);
    LeftClick(v);
    EXPECT_EQ(box->pos(), QPoint(20, 30));
    EXPECT_EQ(box->Tilted, 0);
    EXPECT_NEAR(double(box->Amount()), double(BoxInitialAmount - 0.3L), 1e-12);
    EXPECT_NEAR(double(v->Contents.SolidVolume), 0.3, 1e-12);
    EXPECT_EQ(v->Contents.PourMode, PourMode::InSolid);
    EXPECT_EQ(v->Timer, nullptr);
    EXPECT_EQ(v->PourPartner, nullptr);
    EXPECT_EQ(Sounds().playing, QString());
    EXPECT_FALSE(v->Moving);  // the click only ended the pour
}

TEST_F(VesselItemTest, LeftDragMovesAndSavesHome) {
    TVessel* v = Make(Kind::Cylinder, {200, 100});
    LeftPress(v, {10, 10});
    LeftMove(v, {30, 15});
    EXPECT_EQ(v->pos(), QPoint(220, 105));
    // Positions are the pointer's within the vessel, which has followed it.
    LeftRelease(v, {12, 10});
    EXPECT_EQ(v->pos(), QPoint(222, 105));
    EXPECT_EQ(QPoint(v->HomeLeft, v->HomeTop), QPoint(222, 105));
}

TEST_F(VesselItemTest, TiltedVesselIgnoresPresses) {
    TVessel* target = Make(Kind::Beaker, {200, 240});
    TVessel* src = Holding(Make(Kind::Beaker, {20, 30}), Code::Water, 50);
    target->DragDrop(src, {5, 5});
    const QPoint at = src->pos();
    LeftPress(src, {10, 10});
    LeftMove(src, {30, 30});
    LeftRelease(src, {30, 30});
    EXPECT_EQ(src->pos(), at);
    QTest::mousePress(src, Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_FALSE(DragManager::Instance().IsDragging());
    QTest::mouseRelease(src, Qt::RightButton, Qt::NoModifier, {10, 10});
}

TEST_F(VesselItemTest, RightPressDragsOnlyAFreeVessel) {
    TVessel* v = Make(Kind::Beaker, {200, 240});
    QTest::mousePress(v, Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_TRUE(DragManager::Instance().IsSource(v));
    EXPECT_EQ(QPoint(v->HomeLeft, v->HomeTop), QPoint(200, 240));
    QTest::mouseRelease(v, Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_FALSE(DragManager::Instance().IsDragging());
    EXPECT_FALSE(v->FocusRectShown());

    v->DragDrop(Put<TWaterBottle>(), {5, 5});
    v->SetPosition(210, 240);
    QTest::mousePress(v, Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_FALSE(DragManager::Instance().IsDragging());
    EXPECT_EQ(QPoint(v->HomeLeft, v->HomeTop), QPoint(200, 240));
}

// --- Density -------------------------------------------------------------------------------

TEST_F(VesselItemTest, DoubleClickShowsTheBeakersDensity) {
    struct Case {
        Real density;
        QLocale locale;
        const char* text;
    };
    const Case cases[] = {
        {0.79L, QLocale::c(), "0.79"},
        {0.79L, QLocale(QLocale::Greek, QLocale::Greece), "0,79"},
        {1.0L, QLocale::c(), "1"},
        {0, QLocale::c(), "0"},
        {2.0L / 3, QLocale::c(), "0.666666666666667"},
        {1.0432L, QLocale(QLocale::German, QLocale::Germany), "1,0432"},
    };
    const QLocale saved;
    TVessel* v = Make(Kind::Beaker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(c.locale);
        Messages().clear();
        v->Contents.Density = c.density;
        DoubleClick(v);
        EXPECT_EQ(Messages(), QStringList{c.text});
    }
    QLocale::setDefault(saved);

    Messages().clear();
    DoubleClick(Make(Kind::Cylinder, {350, 50}));
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
