// SPDX-License-Identifier: GPL-3.0-or-later
// Pours that end at the edges (a vessel filled to the brim, a source's last drop, a speck of
// liquid under a heap of solid), checked after every tick on both ends of the pour: no quantity
// may leave its sense, whatever the order of the step's updates.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TestBench.h"

namespace {

constexpr Real Rounding = 1e-12L;

void ExpectSense(const VesselModel& m, const std::string& where) {
    EXPECT_LE(m.EthanolVolume(), m.LiquidVolume() + Rounding) << where << ": ethanol above liquid";
    EXPECT_LE(m.Concentration(), 100 + Rounding) << where << ": concentration above 100";
    EXPECT_GE(m.Density(), 0) << where << ": negative density";
    EXPECT_NEAR(m.Volume(), m.LiquidVolume() + m.SolidVolume(), Rounding) << where << ": volume parts";
    EXPECT_LE(m.Volume(), m.Capacity() + Rounding) << where << ": above capacity";
    EXPECT_GE(m.Mass(), EmptyVesselMass - Rounding) << where << ": lighter than the empty vessel";
    if (m.Volume() == 0 && m.LiquidVolume() == 0) {
        EXPECT_NEAR(m.Mass(), EmptyVesselMass, Rounding) << where << ": an empty vessel's mass";
    }
}

// A receiving vessel and its source: another vessel or a container.
struct Pour {
    std::unique_ptr<TestVessel> vessel = nullptr, sourceVessel = nullptr;
    std::unique_ptr<TestContainer> container = nullptr;
};

Pour VesselPour(VesselKind kind, VesselKind sourceKind) {
    Pour p;
    p.vessel = std::make_unique<TestVessel>(kind);
    p.sourceVessel = std::make_unique<TestVessel>(sourceKind);
    return p;
}

Pour ContainerPour(VesselKind kind, ItemKind container, Real amount) {
    Pour p;
    p.vessel = std::make_unique<TestVessel>(kind);
    p.container = std::make_unique<TestContainer>(container, amount);
    return p;
}

struct SenseCase {
    const char* name;
    std::function<Pour()> make;                // filled, not started
    std::function<void(const Pour&)> checkEnd;  // what the pour leaves
};

const SenseCase kCases[] = {
    {"ethanol from a beaker fills a cylinder to the brim",
     [] {
         Pour p = VesselPour(VesselKind::Cylinder, VesselKind::Beaker);
         Fill(*p.sourceVessel, ContentCode::Ethanol, 150, 150);
         return p;
     },
     [](const Pour& p) {
         // The tick that finds no room moves no liquid and so no ethanol.
         EXPECT_EQ(p.vessel->model.EthanolVolume(), 100);
         EXPECT_EQ(p.vessel->model.Concentration(), 100);
         EXPECT_EQ(p.sourceVessel->model.EthanolVolume(), 50);
         EXPECT_EQ(p.sourceVessel->model.LiquidVolume(), 50);
     }},
    {"ethanol from a beaker onto a beaker nearly full of salt",
     [] {
         Pour p = VesselPour(VesselKind::Beaker, VesselKind::Beaker);
         Fill(*p.vessel, ContentCode::Salt, 0, 0, 249.75L, 249.75L);
         Fill(*p.sourceVessel, ContentCode::Ethanol, 20, 20);
         return p;
     },
     [](const Pour& p) {
         EXPECT_EQ(p.vessel->model.Matterial().Code, ContentCode::EthanolSalt);
         EXPECT_EQ(p.vessel->model.EthanolVolume(), 0.25L);
         EXPECT_EQ(p.vessel->model.Concentration(), 100);
         EXPECT_EQ(p.sourceVessel->model.EthanolVolume(), 19.75L);
     }},
    {"water with ethanol from a cylinder into a beaker with a quarter millilitre of room",
     [] {
         Pour p = VesselPour(VesselKind::Beaker, VesselKind::Cylinder);
         Fill(*p.vessel, ContentCode::Water, 249.75L);
         Fill(*p.sourceVessel, ContentCode::WaterEthanol, 10, 5);
         return p;
     },
     [](const Pour& p) {
         EXPECT_NEAR(p.vessel->model.EthanolVolume(), 0.125L, Rounding);
         EXPECT_NEAR(p.sourceVessel->model.EthanolVolume(), 4.875L, Rounding);
     }},
    {"salt from a beaker into half a millilitre of ethanol",
     [] {
         Pour p = VesselPour(VesselKind::Beaker, VesselKind::Beaker);
         Fill(*p.vessel, ContentCode::Ethanol, 0.5L, 0.5L);
         Fill(*p.sourceVessel, ContentCode::Salt, 0, 0, 10, 10);
         return p;
     },
     [](const Pour& p) {
         EXPECT_EQ(p.vessel->model.Matterial().Code, ContentCode::EthanolSalt);
         EXPECT_NEAR(p.vessel->model.Density(), 0.79L, Rounding);
         EXPECT_NEAR(p.vessel->model.Volume(), 10.5L, 1e-9);
     }},
    {"the ethanol bottle's last drop onto ethanol and salt, more than the room",
     [] {
         Pour p = ContainerPour(VesselKind::Beaker, ItemKind::EthanolBottle, 0.25L);
         Fill(*p.vessel, ContentCode::EthanolSalt, 10, 10, 239.875L, 239.875L);
         return p;
     },
     [](const Pour& p) {
         EXPECT_EQ(p.vessel->model.Volume(), 250);
         EXPECT_EQ(p.vessel->model.LiquidVolume(), 10.125L);
         EXPECT_EQ(p.container->model.Amount(), 0.125L);
     }},
    {"the water bottle's last drop onto water and sugar, less than the room",
     [] {
         Pour p = ContainerPour(VesselKind::Beaker, ItemKind::WaterBottle, 0.125L);
         Fill(*p.vessel, ContentCode::WaterSugar, 100, 0, 149.75L, 149.75L);
         return p;
     },
     [](const Pour& p) {
         EXPECT_EQ(p.container->model.Amount(), 0);
         EXPECT_EQ(p.vessel->model.LiquidVolume(), 100.125L);
     }},
    {"sugar from a box onto ethanol, the last speck more than the room",
     [] {
         Pour p = ContainerPour(VesselKind::Beaker, ItemKind::SugarBox, 0.009765625L);
         Fill(*p.vessel, ContentCode::Ethanol, 249.9921875L, 249.9921875L);
         return p;
     },
     [](const Pour& p) {
         EXPECT_EQ(p.vessel->model.Volume(), 250);
         EXPECT_EQ(p.container->model.Amount(), 0.001953125L);
     }},
    {"the last ethanol over sugar into a cylinder with less room than it",
     [] {
         Pour p = VesselPour(VesselKind::Cylinder, VesselKind::Beaker);
         Fill(*p.vessel, ContentCode::Ethanol, 99.75L, 99.75L);
         Fill(*p.sourceVessel, ContentCode::EthanolSugar, 0.375L, 0.375L, 2, 2);
         return p;
     },
     [](const Pour& p) {
         EXPECT_EQ(p.vessel->model.LiquidVolume(), 100);
         EXPECT_EQ(p.sourceVessel->model.LiquidVolume(), 0.125L);
         EXPECT_EQ(p.sourceVessel->model.Volume(), 2.125L);
     }},
};

TEST(QuantitiesKeepTheirSense, AtEveryTickOfPoursThatEndAtTheEdges) {
    for (const SenseCase& c : kCases) {
        Pour p = c.make();
        TestVessel& v = *p.vessel;
        if (p.container)
            ASSERT_TRUE(StartPour(v, *p.container)) << c.name;
        else
            ASSERT_TRUE(StartPour(v, *p.sourceVessel)) << c.name;
        for (int tick = 1; v.host.partner.IsSet(); ++tick) {
            ASSERT_LE(tick, 2000) << c.name;
            v.model.PourTick();
            const std::string where = std::string(c.name) + ", tick " + std::to_string(tick);
            ExpectSense(v.model, where + ", receiver");
            if (p.sourceVessel) ExpectSense(p.sourceVessel->model, where + ", source");
            if (p.container) {
                EXPECT_GE(p.container->model.Amount(), 0) << where;
            }
        }
        c.checkEnd(p);
    }
}

// A step of sugar poured from a beaker onto 1.5 ml of ethanol; one step of that ethanol fills a
// cylinder, which then pours all it holds into another beaker. The step passes on the mass the
// ethanol really has, so the emptied cylinder weighs what it did empty: when the sugar's last
// step came in after the density had been taken, the ethanol went over at 0.58 g/ml and the
// cylinder, which pours ethanol at 0.79 g/ml, ended 0.105 g lighter than empty.
TEST(QuantitiesKeepTheirSense, AnEmptiedCylinderWeighsWhatItDidEmpty) {
    TestVessel sugar(VesselKind::Beaker), ethanol(VesselKind::Beaker);
    TestVessel cylinder(VesselKind::Cylinder), last(VesselKind::Beaker);
    Fill(sugar, ContentCode::Sugar, 0, 0, 0.2L, 0.2L);
    Fill(ethanol, ContentCode::Ethanol, 1.5L, 1.5L);
    Fill(cylinder, ContentCode::Ethanol, 99.5L, 99.5L);
    const auto pour = [](TestVessel& into, TestVessel& from) {
        ASSERT_TRUE(StartPour(into, from));
        for (int tick = 1; into.host.partner.IsSet(); ++tick) {
            ASSERT_LE(tick, 1000);
            into.model.PourTick();
            ExpectSense(into.model, "receiver, tick " + std::to_string(tick));
            ExpectSense(from.model, "source, tick " + std::to_string(tick));
        }
    };
    pour(ethanol, sugar);
    ASSERT_EQ(ethanol.model.Matterial().Code, ContentCode::EthanolSugar);
    pour(cylinder, ethanol);
    ASSERT_EQ(cylinder.model.Matterial().Code, ContentCode::Ethanol);
    EXPECT_EQ(ethanol.model.LiquidVolume(), 1);
    EXPECT_NEAR(cylinder.model.Mass(), 100 + 79, 1e-12);
    pour(last, cylinder);
    EXPECT_NEAR(cylinder.model.Mass(), 100, 1e-12);
    EXPECT_NEAR(last.model.Mass(), 100 + 79, 1e-12);
}

// Ethanol from the bottle into a beaker, over into a cylinder in two pours, and from there into
// a second cylinder. What came into the first cylinder weighs a few units in the last place less
// than its volume at 0.79 g/ml, at which a cylinder pours ethanol out; the emptied cylinder then
// came to 99.99999999999999966 g. The glass never weighs less than empty, exactly, at any tick.
TEST(QuantitiesKeepTheirSense, ACylinderPouringEthanolOutNeverWeighsLessThanEmpty) {
    TestVessel beaker(VesselKind::Beaker), first(VesselKind::Cylinder), second(VesselKind::Cylinder);
    const auto pour = [&](TestVessel& into, auto& from, int ticks) {
        ASSERT_TRUE(StartPour(into, from));
        for (int tick = 1; tick <= ticks && into.host.partner.IsSet(); ++tick) {
            into.model.PourTick();
            for (const TestVessel* v : {&beaker, &first, &second})
                ASSERT_GE(v->model.Mass(), EmptyVesselMass) << "tick " << tick;
        }
        if (into.host.partner.IsSet()) into.host.EndOfPour();  // a click on the receiver
    };
    TestContainer bottle(ItemKind::EthanolBottle);
    pour(beaker, bottle, 97);
    pour(first, beaker, 1000);
    pour(beaker, bottle, 25);
    pour(first, beaker, 289);
    pour(second, first, 1000);
    EXPECT_EQ(first.model.LiquidVolume(), 0);
    EXPECT_EQ(first.model.Mass(), EmptyVesselMass);
}

}  // namespace
