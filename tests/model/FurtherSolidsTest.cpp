// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's solids beyond salt and sugar: each follows salt's rules by its own figures,
// one solid a vessel by hand, and the coloured ones tint their solution as it grows stronger.
#include <gtest/gtest.h>

#include <string>

#include "TestBench.h"

namespace {

const Substance& Nitrate = SubstanceNamed("potassium_nitrate");
const Substance& Copper = SubstanceNamed("copper_sulfate");
const Substance& Permanganate = SubstanceNamed("potassium_permanganate");
const Substance& Salt = SubstanceNamed("salt");

ItemKind BoxOf(const Substance& solid) {
    return ContainerKindOf(solid);
}

// A beaker holding `code` with `solid` (when given) put in, all of it still undissolved.
void Hold(TestVessel& beaker, ContentCode code, Real liquid, Real ethanol = 0,
          const Substance* solid = nullptr, Real ml = 0) {
    beaker.model.Fill(code, liquid, ethanol, Solutes::One(solid, ml, ml));
    beaker.host.log.clear();
}

TEST(FurtherSolids, BoxesCombineAsSaltDoesOneSolidAtATime) {
    struct Case {
        const char* name;
        ContentCode held;
        Real liquid, ethanol;
        const Substance* solid;  // already in the beaker
        const Substance* box;
        std::optional<ContentCode> result;
    };
    const Case cases[] = {
        {"into an empty beaker", ContentCode::Empty, 0, 0, nullptr, &Nitrate, ContentCode::Solid},
        {"into water", ContentCode::Water, 50, 0, nullptr, &Copper, ContentCode::WaterSolid},
        {"into ethanol", ContentCode::Ethanol, 50, 50, nullptr, &Nitrate,
         ContentCode::EthanolSolid},
        {"more of the same", ContentCode::WaterSolid, 50, 0, &Nitrate, &Nitrate,
         ContentCode::WaterSolid},
        {"a second further solid", ContentCode::WaterSolid, 50, 0, &Nitrate, &Copper,
         std::nullopt},
        {"into salt water", ContentCode::WaterSalt, 50, 0, &Salt, &Permanganate, std::nullopt},
        {"salt into a further solid's water", ContentCode::WaterSolid, 50, 0, &Copper, &Salt,
         std::nullopt},
        {"into water with ethanol", ContentCode::WaterEthanol, 50, 20, nullptr, &Nitrate,
         std::nullopt},
    };
    for (const Case& c : cases) {
        TestVessel beaker(VesselKind::Beaker);
        Hold(beaker, c.held, c.liquid, c.ethanol, c.solid, c.solid ? 1 : 0);
        TestContainer box(BoxOf(*c.box));
        EXPECT_EQ(StartPour(beaker, box), c.result.has_value()) << c.name;
        if (c.result) {
            EXPECT_EQ(beaker.model.Matterial().Code, *c.result) << c.name;
        }
    }
    // The cylinder takes no solid, whatever it is.
    TestVessel cylinder(VesselKind::Cylinder);
    Hold(cylinder, ContentCode::Water, 50);
    TestContainer box(BoxOf(Nitrate));
    EXPECT_FALSE(StartPour(cylinder, box));
}

TEST(FurtherSolids, LiquidsJoinAFurtherSolidAsTheyJoinSalt) {
    const struct {
        ItemKind bottle;
        ContentCode result;
        const char* hint;
    } cases[] = {
        {ItemKind::WaterBottle, ContentCode::WaterSolid, "Νερό, Θειικός χαλκός"},
        {ItemKind::EthanolBottle, ContentCode::EthanolSolid, "Αιθανόλη, Θειικός χαλκός"},
    };
    for (const auto& c : cases) {
        TestVessel beaker(VesselKind::Beaker);
        Hold(beaker, ContentCode::Solid, 0, 0, &Copper, 5);
        EXPECT_EQ(beaker.model.Hint(), "Θειικός χαλκός");
        TestContainer bottle(c.bottle);
        ASSERT_TRUE(StartPour(beaker, bottle));
        EXPECT_EQ(beaker.model.Matterial().Code, c.result);
        EXPECT_EQ(beaker.model.Hint(), c.hint);
    }
}

TEST(FurtherSolids, APouredBoxSaturatesTheWaterAtItsOwnFigure) {
    // 100 ml of water hold 31.6 g of potassium nitrate at the room's 20 °C.
    TestVessel beaker(VesselKind::Beaker);
    Hold(beaker, ContentCode::Water, 100);
    TestContainer box(BoxOf(Nitrate), 20);  // 20 ml, 42.2 g
    ASSERT_TRUE(StartPour(beaker, box));
    EXPECT_EQ(beaker.model.Hint(), "Νερό");
    ASSERT_GT(PourToEnd(beaker), 0);
    EXPECT_EQ(beaker.model.Hint(), "Νερό, Νιτρικό κάλιο");
    for (int tick = 0; tick < 200; ++tick) beaker.model.Dissolve();
    EXPECT_NEAR(beaker.model.SolidVolume(), 20 - 31.6L / 2.11L, 1e-9);
    EXPECT_NEAR(beaker.model.Concentration(), 31.6L, 1e-9);
    EXPECT_NEAR(beaker.model.Mass(), 100 + 100 + 20 * 2.11L, 1e-9);
    EXPECT_NEAR(beaker.model.Density(), (100 + 31.6L) / 100, 1e-9);
}

TEST(FurtherSolids, AFurtherSolidPouredOnGoesWithItsName) {
    TestVessel source(VesselKind::Beaker), receiver(VesselKind::Beaker);
    Hold(source, ContentCode::WaterSolid, 100, 0, &Copper, 5);
    for (int tick = 0; tick < 20; ++tick) source.model.Dissolve();
    ASSERT_TRUE(StartPour(receiver, source));
    ASSERT_GT(PourToEnd(receiver), 0);
    EXPECT_EQ(receiver.model.Matterial().Code, ContentCode::WaterSolid);
    EXPECT_EQ(receiver.model.Hint(), "Νερό, Θειικός χαλκός");
    EXPECT_EQ(receiver.model.CodeSolid(), &Copper);
    // A beaker of salt water refuses it, as it refuses sugar water.
    TestVessel salty(VesselKind::Beaker);
    Hold(salty, ContentCode::WaterSalt, 50, 0, &Salt, 1);
    EXPECT_FALSE(StartPour(salty, receiver));
}

// The share of red, green and blue left in a colour, 0 … 255 each.
struct Rgb {
    int red, green, blue;
};
Rgb Channels(std::uint32_t colour) {
    return {int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)};
}

std::uint32_t SolutionOf(const Substance& solid, Real grams) {
    TestVessel beaker(VesselKind::Beaker);
    beaker.model.Fill(ContentCode::WaterSolid, 100, 0, Solutes::One(&solid, grams / solid.density, 0));
    return beaker.model.LiquidColour();
}

TEST(FurtherSolids, ColouredSolutionsDeepenWithConcentration) {
    // Copper sulfate: blue, deeper with more dissolved.
    const Rgb weak = Channels(SolutionOf(Copper, 2)), strong = Channels(SolutionOf(Copper, 20));
    EXPECT_GT(weak.blue, weak.red);
    EXPECT_LT(strong.red, weak.red);
    EXPECT_GT(strong.blue - strong.red, weak.blue - weak.red);
    // Permanganate: violet even at a tenth of a gram, red and blue above green.
    const Rgb dilute = Channels(SolutionOf(Permanganate, 0.1L));
    EXPECT_LT(dilute.green, 200);
    EXPECT_GT(dilute.red, dilute.green);
    EXPECT_GT(dilute.blue, dilute.green);
    EXPECT_LT(Channels(SolutionOf(Permanganate, 1)).green, dilute.green);
    // Clear solutions stay white to the bit: water, salt water, a white solid.
    EXPECT_EQ(SolutionOf(Nitrate, 20), White);
    TestVessel salty(VesselKind::Beaker);
    salty.model.Fill(ContentCode::WaterSalt, 100, 0, 5, 0);
    EXPECT_EQ(salty.model.LiquidColour(), White);
    EXPECT_EQ(salty.model.SolidColour(), White);
    // Undissolved copper sulfate lies blue at the bottom; nothing dissolves into ethanol.
    TestVessel inEthanol(VesselKind::Beaker);
    inEthanol.model.Fill(ContentCode::EthanolSolid, 100, 100, Solutes::One(&Copper, 5, 5));
    EXPECT_EQ(inEthanol.model.LiquidColour(), White);
    EXPECT_EQ(inEthanol.model.SolidColour(), Copper.look.solid);
}

}  // namespace
