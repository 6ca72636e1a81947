// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlterContents.h"
#include "Cylinder100ml.h"
#include "InstrumentTest.h"
#include "Instruments.h"

namespace {

class RodTest : public InstrumentTest {
protected:
    TRod* NewRod() { return Make<TRod>("CMRod", 400, 10); }
    // A vessel with something in it and a rod standing in it.
    TVessel* VesselWithRod(const char* command, TRod* rod) {
        TVessel* vessel = Make<TVessel>(command, 100, 5);
        FillWithWater(vessel, 40);
        RightDragOnto(rod, vessel);
        return vessel;
    }
};

TEST_F(RodTest, SwingsLeftAndBackAlongItsPath) {
    struct Case {
        const char* command;
        int ticks;
        QPoint offset;
    };
    const Case cases[] = {
        {"CMGlass250ml", 1, {-1, -1}},   {"CMGlass250ml", 3, {-3, -3}},
        {"CMGlass250ml", 23, {-23, -3}}, {"CMGlass250ml", 25, {-25, -1}},
        {"CMGlass250ml", 27, {-23, 1}},  {"CMGlass250ml", 49, {-1, 1}},
        {"CMGlass250ml", 50, {0, 0}},    {"CMGlass250ml", 75, {-25, -1}},
        {"CMCylinder", 1, {-1, -1}},     {"CMCylinder", 4, {-4, -1}},
        {"CMCylinder", 5, {-5, 0}},      {"CMCylinder", 6, {-4, 1}},
        {"CMCylinder", 10, {0, 0}},      {"CMCylinder", 35, {-5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " after " << c.ticks);
        TRod* rod = NewRod();
        TVessel* vessel = VesselWithRod(c.command, rod);
        ASSERT_EQ(rod->Vessel(), vessel);
        EXPECT_TRUE(rod->Stirring);
        EXPECT_NE(rod->Timer, nullptr);
        const QPoint start = rod->pos();
        for (int i = 0; i < c.ticks; ++i) rod->StirTick();
        EXPECT_EQ(rod->pos() - start, c.offset);
        vessel->Destroy();
        rod->Destroy();
    }
}

TEST_F(RodTest, StirringChangesNothingInTheVessel) {
    TRod* rod = NewRod();
    TVessel* vessel = Make<TVessel>("CMGlass250ml", 100, 5);
    FillWithWater(vessel, 80);
    SetCode(vessel->Contents, ContentCode::WaterSalt);
    vessel->Contents.SetSolidVolume(3);
    vessel->Contents.SetVolume(83);
    vessel->Contents.SetMass(100 + 80 + 3 * 2.16L);
    vessel->Contents.SetConcentration(8.1L);
    RightDragOnto(rod, vessel);
    ASSERT_EQ(rod->Vessel(), vessel);
    const VesselModel& m = vessel->Contents;
    const Real before[] = {m.Volume(),        m.LiquidVolume(), m.SolidVolume(), m.SolidAdded(),
                           m.EthanolVolume(), m.Mass(),         m.Density(),     m.Concentration()};
    for (int i = 0; i < 137; ++i) rod->StirTick();
    const Real after[] = {m.Volume(),        m.LiquidVolume(), m.SolidVolume(), m.SolidAdded(),
                          m.EthanolVolume(), m.Mass(),         m.Density(),     m.Concentration()};
    for (std::size_t i = 0; i < std::size(before); ++i) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(m.Matterial().Code, ContentCode::WaterSalt);
}

TEST_F(RodTest, BackHomeItKeepsItsTimerButStandsStillAndStartsAfreshNextTime) {
    TRod* rod = NewRod();
    rod->HomeLeft = 300;
    rod->HomeTop = 20;
    TVessel* vessel = VesselWithRod("CMGlass250ml", rod);
    for (int i = 0; i < 7; ++i) rod->StirTick();
    QTimer* timer = rod->Timer;
    ASSERT_NE(timer, nullptr);

    LeftClick(vessel, QPoint(40, 60));
    EXPECT_TRUE((rod->Vessel() == nullptr));
    EXPECT_EQ(rod->pos(), QPoint(300, 20));
    EXPECT_FALSE(rod->Stirring);
    EXPECT_EQ(rod->Step, 1);
    EXPECT_EQ(rod->Timer, timer);
    rod->StirTick();
    EXPECT_EQ(rod->pos(), QPoint(300, 20));

    RightDragOnto(rod, vessel);
    ASSERT_EQ(rod->Vessel(), vessel);
    EXPECT_EQ(rod->Timer, timer);
    const QPoint start = rod->pos();
    rod->StirTick();
    EXPECT_EQ(rod->pos() - start, QPoint(-1, -1));
}

TEST_F(RodTest, WithoutATimerItStandsStillAndAsksOnlyOnce) {
    SetTimersAvailable(false);
    TRod* rod = NewRod();
    TVessel* vessel = VesselWithRod("CMGlass250ml", rod);
    EXPECT_EQ(Messages(), QStringList{"No more Timers"});
    EXPECT_TRUE(rod->Stirring);
    EXPECT_EQ(rod->Timer, nullptr);
    rod->SetStirring(true);
    EXPECT_EQ(Messages().size(), 1);

    // Once sent home, the next stir tries again.
    SetTimersAvailable(true);
    LeftClick(vessel, QPoint(40, 60));
    ASSERT_EQ(rod->Vessel(), nullptr);
    rod->SetStirring(true);
    EXPECT_NE(rod->Timer, nullptr);
}

TEST_F(RodTest, AVesselTakesItWhenItHoldsAnything) {
    TGlass250ml* beaker = Make<TGlass250ml>("CMGlass250ml", 10, 10);
    TRod* rod = NewRod();
    struct Case {
        const char* what;
        Real liquid, solid;
        bool takes;
    };
    const Case cases[] = {
        {"empty", 0, 0, false},
        {"salt only", 0, 10, true},
        {"water", 50, 0, true},
        {"full", 250, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beaker->Contents.SetLiquidVolume(c.liquid);
        beaker->Contents.SetSolidVolume(c.solid);
        beaker->Contents.SetVolume(c.liquid + c.solid);
        EXPECT_EQ(beaker->DragOver(rod, {40, 40}, DragState::Move), c.takes);
    }
}

TEST_F(RodTest, AMissingPictureLeavesAPlainSquareThatStillStirs) {
    SetMissingPictures({"ROD7"});
    TRod* rod = NewRod();
    EXPECT_EQ(Messages(), QStringList{"Rod image not loaded"});
    EXPECT_EQ(rod->size(), QSize(64, 64));
    VesselWithRod("CMGlass250ml", rod);
    ASSERT_FALSE((rod->Vessel() == nullptr));
    const QPoint start = rod->pos();
    for (int i = 0; i < 25; ++i) rod->StirTick();
    EXPECT_EQ(rod->pos() - start, QPoint(-25, -1));
}

}  // namespace
