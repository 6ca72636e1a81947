// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "TestBench.h"

namespace {

// Checks the figures a vessel derives from its contents, density and concentration, and what its
// setters tell the host. Fill builds consistent contents and then clears the host's log, so the
// counts that follow cover only the calls under test. Alter writes fields directly, and the setter
// called after it makes the vessel work out its density again, so the two must stay in that order.
// The last tests cover the sound that goes with a mode and its partner, and a container's amount.
constexpr Real kTolerance = 1e-12L;

struct DensityCase {
    const char* name;
    VesselKind kind;
    ContentCode code;
    // Volumes in ml: solidAdded is all the solid that came in and solidVolume the part still
    // undissolved, so their difference is in solution.
    Real liquid, ethanol, solidAdded, solidVolume;
    Real density;
};

// Density is the mass of the liquid and of what is dissolved in it, over the liquid volume alone.
// For 100 ml of water with 5 ml of salt dissolved that is (100 + 5 * 2.16) / 100 = 1.108, and for
// 25 ml each of water and ethanol (25 + 25 * 0.79) / 50 = 0.895. With no liquid it is 0.
TEST(VesselDensity, IsThatOfTheLiquidWithWhatIsDissolvedInIt) {
    const DensityCase cases[] = {
        {"water", VesselKind::Beaker, ContentCode::Water, 100, 0, 0, 0, 1.0L},
        {"ethanol", VesselKind::Beaker, ContentCode::Ethanol, 100, 100, 0, 0, 0.79L},
        {"salt water, all dissolved", VesselKind::Beaker, ContentCode::WaterSalt, 100, 0, 5, 0,
         1.108L},
        // 2 of the 5 ml lie undissolved: only 3 ml of salt count in the liquid.
        {"salt water with solid", VesselKind::Beaker, ContentCode::WaterSalt, 50, 0, 5, 2,
         (50 + 3 * 2.16L) / 50},
        {"ethanol with sugar", VesselKind::Beaker, ContentCode::EthanolSugar, 10, 10, 1, 1, 0.79L},
        {"salt only", VesselKind::Beaker, ContentCode::Salt, 0, 0, 10, 10, 0},
        {"cylinder water", VesselKind::Cylinder, ContentCode::Water, 40, 0, 0, 0, 1.0L},
        {"cylinder ethanol", VesselKind::Cylinder, ContentCode::Ethanol, 40, 40, 0, 0, 0.79L},
        {"cylinder water and ethanol", VesselKind::Cylinder, ContentCode::WaterEthanol, 50, 25, 0,
         0, 0.895L},
        // What pouring out by steps has left, as a long random session met it: no liquid to
        // speak of, where the quotient of two rounding errors read -0.083.
        {"a speck of water over salt", VesselKind::Beaker, ContentCode::WaterSalt,
         8.32667268468867405318e-17L, 0, 14.89L, 14.89L, 0},
        {"cylinder, a speck of water and ethanol", VesselKind::Cylinder, ContentCode::WaterEthanol,
         1e-16L, 5e-17L, 0, 0, 0},
    };
    for (const DensityCase& c : cases) {
        TestVessel v(c.kind);
        Fill(v, c.code, c.liquid, c.ethanol, c.solidAdded, c.solidVolume);
        EXPECT_NEAR(v.model.Density(), c.density, kTolerance) << c.name;
    }
}

TEST(VesselDensity, CylinderUsesFixedValuesForPureLiquids) {
    TestVessel cylinder(VesselKind::Cylinder);
    Fill(cylinder, ContentCode::Ethanol, 40, 40);
    Alter(cylinder.model, [](VesselContents& c) { c.mass = 500; });  // not read for pure ethanol
    // Makes the density be taken again. Worked out from the mass it would be (500 - 100) / 41,
    // about 9.8, so 0.79 shows that the fixed value was used.
    cylinder.model.SetLiquidVolume(41);
    EXPECT_EQ(cylinder.model.Density(), Densities::Ethanol);
    Alter(cylinder.model, [](VesselContents& c) { c.matterial.Code = ContentCode::WaterSalt; });
    cylinder.model.SetLiquidVolume(0);
    EXPECT_EQ(cylinder.model.Density(), 0);
}

TEST(VesselDensity, BeakerWithSolidKeepsItsDensityForCodesWithoutARule) {
    TestVessel beaker(VesselKind::Beaker);
    Fill(beaker, ContentCode::Water, 50);
    Alter(beaker.model, [](VesselContents& c) {
        c.matterial.Code = ContentCode::Salt;
    });  // no density rule for solid alone
    // Has the density taken again with solid present. No rule fits the code Salt while 50 ml of
    // liquid remain, so the 1.0 taken for the water has to stay.
    beaker.model.SetUndissolved(SubstanceNamed("salt"), 1);
    EXPECT_EQ(beaker.model.Density(), 1.0L);
}

struct RuleCase {
    const char* name;
    ContentCode code;
    Real liquid, ethanol, solidAdded, solidVolume;
    Real concentration;
};

// Solids count in grams per 100 ml, capped at 36 for salt and 100 for sugar: 15.8 g of sugar in 10
// ml would be 158 and reads 100. The grams are those of all the solid added, so 10 g of salt in
// 100 ml give 10 even with 1 ml of it undissolved. Solid with no water reads as its cap. Ethanol
// counts as its share of the liquid volume, and pure ethanol stays at 100 with no liquid to divide
// by.
TEST(ConcentrationRule, ByCode) {
    const RuleCase cases[] = {
        {"salt only", ContentCode::Salt, 0, 0, 10, 10, 36},
        {"20 g of salt in 100 ml", ContentCode::WaterSalt, 100, 0, 20 / 2.16L, 0, 20},
        {"50 g of salt in 100 ml", ContentCode::WaterSalt, 100, 0, 50 / 2.16L,
         50 / 2.16L - 36 / 2.16L, 36},
        {"undissolved salt below the cap counts", ContentCode::WaterSalt, 100, 0, 10 / 2.16L, 1,
         10},
        {"sugar only", ContentCode::Sugar, 0, 0, 10, 10, 100},
        {"30 g of sugar in 60 ml", ContentCode::WaterSugar, 60, 0, 30 / 1.58L, 0, 50},
        {"sugar past saturation", ContentCode::WaterSugar, 10, 0, 10, 0, 100},
        {"pure ethanol", ContentCode::Ethanol, 100, 100, 0, 0, 100},
        {"50/50 water and ethanol", ContentCode::WaterEthanol, 100, 50, 0, 0, 50},
        {"ethanol with salt", ContentCode::EthanolSalt, 40, 40, 5, 5, 100},
        {"ethanol with no liquid at all", ContentCode::Ethanol, 0, 0, 0, 0, 100},
    };
    for (const RuleCase& c : cases) {
        TestVessel v(VesselKind::Beaker);
        Fill(v, c.code, c.liquid, c.ethanol, c.solidAdded, c.solidVolume);
        v.model.ApplyConcentrationRule();
        EXPECT_NEAR(v.model.Concentration(), c.concentration, 1e-9L) << c.name;
        EXPECT_EQ(v.host.Count("concentration"), 1) << c.name;
    }
}

TEST(ConcentrationRule, WaterAndNothingKeepTheirLastValue) {
    for (ContentCode code : {ContentCode::Empty, ContentCode::Water}) {
        TestVessel v(VesselKind::Beaker);
        Fill(v, code, code == ContentCode::Water ? 50 : 0);
        // Plants an old value. Neither plain water nor an empty vessel clears it or tells the
        // host, so a reader of Concentration can meet a figure from earlier contents.
        Alter(v.model, [](VesselContents& c) { c.concentration = 36; });
        v.model.ApplyConcentrationRule();
        EXPECT_EQ(v.model.Concentration(), 36);
        EXPECT_EQ(v.host.Count("concentration"), 0);
    }
}

TEST(VesselSetters, SetVolumeRedrawsOnlyOnAChange) {
    TestVessel v(VesselKind::Beaker);
    v.model.SetVolume(0);
    EXPECT_EQ(v.host.Count("draw"), 0);
    v.model.SetVolume(12.5);
    v.model.SetVolume(12.5);
    EXPECT_EQ(v.host.Count("draw"), 1);
    // Neither the parts nor the mass redraw, and they do not move Volume; the caller has to set
    // that itself.
    v.model.SetLiquidVolume(3);
    v.model.SetUndissolved(SubstanceNamed("salt"), 3);
    v.model.SetMass(120);
    EXPECT_EQ(v.host.Count("draw"), 1);
}

TEST(VesselSetters, HintShowsWhileSomethingIsInside) {
    TestVessel beaker(VesselKind::Beaker);
    Alter(beaker.model, [](VesselContents& c) { c.hint = "Αλάτι"; });
    beaker.model.SetUndissolved(SubstanceNamed("salt"), 2);  // the beaker counts any of its volumes
    EXPECT_TRUE(beaker.model.ShowHint());
    // Hides the hint but keeps its text, and each of the two calls tells the host once.
    beaker.model.SetUndissolved(SubstanceNamed("salt"), 0);
    EXPECT_FALSE(beaker.model.ShowHint());
    EXPECT_EQ(beaker.model.Hint(), "Αλάτι");
    EXPECT_EQ(beaker.host.Count("hint"), 2);

    TestVessel cylinder(VesselKind::Cylinder);
    cylinder.model.SetLiquidVolume(2);  // the cylinder counts its Volume alone
    EXPECT_FALSE(cylinder.model.ShowHint());
    cylinder.model.SetVolume(2);
    EXPECT_TRUE(cylinder.model.ShowHint());
}

TEST(VesselSetters, ConcentrationReachesTheHost) {
    TestVessel v(VesselKind::Cylinder);
    v.model.SetConcentration(12.5);
    EXPECT_EQ(v.model.Concentration(), 12.5);
    EXPECT_EQ(v.host.log, std::vector<std::string>{"concentration"});
}

struct SoundCase {
    VesselKind kind;
    int mode;
    ItemKind partner;
    const char* sound;  // nullptr: none
};

// Mode 7 in a beaker takes its sound from the partner: a box sounds solid, a bottle or another
// vessel liquid. In a cylinder the same mode is silent, as are modes 0, 4, 5 and 8 in a beaker,
// even with a partner.
TEST(SetPourMode, PlaysTheSoundOfTheModeOnlyWithAPartner) {
    const SoundCase cases[] = {
        {VesselKind::Beaker, 1, ItemKind::SaltBox, SolidSound},
        {VesselKind::Beaker, 2, ItemKind::WaterBottle, LiquidSound},
        {VesselKind::Beaker, 7, ItemKind::WaterBottle, LiquidSound},
        {VesselKind::Beaker, 7, ItemKind::EthanolBottle, LiquidSound},
        {VesselKind::Beaker, 7, ItemKind::SaltBox, SolidSound},
        {VesselKind::Beaker, 7, ItemKind::SugarBox, SolidSound},
        {VesselKind::Beaker, 7, ItemKind::Beaker, LiquidSound},
        {VesselKind::Beaker, 7, ItemKind::Cylinder, LiquidSound},
        {VesselKind::Beaker, 4, ItemKind::Beaker, nullptr},
        {VesselKind::Beaker, 5, ItemKind::Beaker, nullptr},
        {VesselKind::Beaker, 8, ItemKind::Beaker, nullptr},
        {VesselKind::Beaker, 0, ItemKind::WaterBottle, nullptr},
        {VesselKind::Cylinder, 2, ItemKind::WaterBottle, LiquidSound},
        {VesselKind::Cylinder, 7, ItemKind::WaterBottle, nullptr},
        {VesselKind::Cylinder, 5, ItemKind::Beaker, nullptr},
    };
    for (const SoundCase& c : cases) {
        TestVessel v(c.kind);
        // Both possible partners are built on every pass and outlive the calls below, since
        // host.partner holds a bare pointer to one of them. When the partner is a vessel, the
        // container goes unused.
        TestContainer container(c.partner == ItemKind::Beaker || c.partner == ItemKind::Cylinder
                                    ? ItemKind::WaterBottle
                                    : c.partner);
        TestVessel other(c.partner == ItemKind::Cylinder ? VesselKind::Cylinder
                                                           : VesselKind::Beaker);
        v.model.SetPourMode(PourMode(c.mode));
        EXPECT_TRUE(v.host.log.empty()) << "no partner, no sound";
        if (c.partner == ItemKind::Beaker || c.partner == ItemKind::Cylinder)
            v.host.partner = {PourPartnerRef::Kind::Vessel, nullptr, &other.model};
        else
            v.host.partner = {PourPartnerRef::Kind::Container, &container.model, nullptr};
        v.model.SetPourMode(PourMode(c.mode));
        v.model.SetPourMode(PourMode(c.mode));  // restarted on every call
        EXPECT_EQ(v.model.Mode(), PourMode(c.mode));
        std::vector<std::string> expected;
        // A null sound leaves expected empty, so the log must then hold nothing at all.
        if (c.sound) expected.assign(2, std::string("sound:") + c.sound);
        EXPECT_EQ(v.host.log, expected) << int(c.mode) << " with partner " << int(c.partner);
    }
}

TEST(ContainerAmount, RedrawsOnChangeAndHidesTheHintWhenEmpty) {
    TestContainer box(ItemKind::SaltBox);
    EXPECT_EQ(box.model.Amount(), BoxInitialAmount);
    EXPECT_EQ(TestContainer(ItemKind::EthanolBottle).model.Amount(), BottleInitialAmount);
    // The box starts with 60, so this changes nothing; of the two zeros below only the first
    // redraws.
    box.model.SetAmount(60);
    EXPECT_EQ(box.host.draws, 0);
    box.model.SetAmount(0);
    box.model.SetAmount(0);
    EXPECT_EQ(box.host.draws, 1);
    EXPECT_FALSE(box.model.ShowHint());
}

}  // namespace
