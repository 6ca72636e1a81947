// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "TestBench.h"

namespace {

// Checks how a pour begins, before any tick moves a drop: first whether the receiver takes the
// source at all, then what the start sets on both ends. StartPour in the bench asks
// AcceptsPourFrom, points host.partner at the source and then calls ApplyPourStart; the partner
// must come before that last call, because a mode set without a partner plays no sound. Fill
// clears the host's log, so the log checks see only what the start of the pour did. The refusal
// test calls ApplyPourStart directly, without asking first.
TEST(AcceptsPourFrom, AFullVesselRefusesEverything) {
    struct Case {
        VesselKind kind;
        Real volume;
        bool accepts;
    };
    const Case cases[] = {
        {VesselKind::Beaker, 250, false},
        {VesselKind::Beaker, 249.9L, true},
        {VesselKind::Cylinder, 100, false},
        {VesselKind::Cylinder, 99.9L, true},
    };
    for (const Case& c : cases) {
        TestVessel v(c.kind);
        Fill(v, ContentCode::Water, c.volume);
        EXPECT_EQ(v.model.AcceptsPourFrom(ItemKind::WaterBottle), c.accepts);
        EXPECT_EQ(v.model.AcceptsPourFrom(ItemKind::Beaker, ContentCode::Water), c.accepts);
    }
}

// A cylinder takes only what is liquid. Ethanol over salt passes because its ethanol can come
// across while the solid stays behind; a source of solid alone, or an empty one, has nothing to
// give it.
TEST(AcceptsPourFrom, AnEmptyCylinderTakesLiquidOnly) {
    TestVessel cylinder(VesselKind::Cylinder);
    EXPECT_TRUE(cylinder.model.AcceptsPourFrom(ItemKind::WaterBottle));
    EXPECT_TRUE(cylinder.model.AcceptsPourFrom(ItemKind::Beaker, ContentCode::EthanolSalt));
    EXPECT_FALSE(cylinder.model.AcceptsPourFrom(ItemKind::SaltBox));
    EXPECT_FALSE(cylinder.model.AcceptsPourFrom(ItemKind::SugarBox));
    EXPECT_FALSE(cylinder.model.AcceptsPourFrom(ItemKind::Beaker, ContentCode::Salt));
    EXPECT_FALSE(cylinder.model.AcceptsPourFrom(ItemKind::Beaker, ContentCode::Sugar));
    EXPECT_FALSE(cylinder.model.AcceptsPourFrom(ItemKind::Beaker, ContentCode::Empty));
}

// A pour stopped before its first step leaves the new code on an empty vessel. The next drop
// must treat the vessel as empty and not combine with contents that never came.
TEST(AcceptsPourFrom, AnEmptyVesselIgnoresACodeLeftByAStoppedPour) {
    struct Case {
        VesselKind kind;
        ItemKind first, second;
        ContentCode code;
    };
    const Case cases[] = {
        {VesselKind::Beaker, ItemKind::SaltBox, ItemKind::SugarBox, ContentCode::Sugar},
        {VesselKind::Beaker, ItemKind::WaterBottle, ItemKind::SaltBox, ContentCode::Salt},
        {VesselKind::Beaker, ItemKind::SugarBox, ItemKind::EthanolBottle, ContentCode::Ethanol},
        {VesselKind::Cylinder, ItemKind::WaterBottle, ItemKind::EthanolBottle,
         ContentCode::Ethanol},
    };
    for (const Case& c : cases) {
        TestVessel v(c.kind);
        TestContainer first(c.first), second(c.second);
        // Writes the first code while the volume is still 0; no tick runs in this test, so nothing
        // ever comes in.
        ASSERT_TRUE(StartPour(v, first));
        v.host.partner = {};  // the user's click before the first tick
        // Salt then sugar must give Sugar, and water then salt must give Salt rather than
        // WaterSalt.
        ASSERT_TRUE(StartPour(v, second));
        EXPECT_EQ(v.model.Matterial().Code, c.code);
        EXPECT_EQ(v.model.Hint(), HintOfCode(c.code));
        EXPECT_EQ(v.model.Mode(), ReceivingModeOfCode(c.code));
    }
}

TEST(ApplyPourStart, SetsRecordModeAndHintAndPlaysTheModesSound) {
    TestVessel beaker(VesselKind::Beaker);
    Fill(beaker, ContentCode::Water, 100);
    // Clears the colour, so that the White expected below has to be written by the start of the
    // pour.
    Alter(beaker.model, [](VesselContents& c) { c.matterial.Color = 0; });
    TestContainer salt(ItemKind::SaltBox);
    ASSERT_TRUE(StartPour(beaker, salt));
    EXPECT_EQ(beaker.model.Matterial().Code, ContentCode::WaterSalt);
    EXPECT_EQ(beaker.model.Matterial().Phase, MatterPhase::LiquidSolid);
    EXPECT_EQ(beaker.model.Matterial().Color, White);
    EXPECT_EQ(beaker.model.Mode(), PourMode::InMixture);
    EXPECT_EQ(beaker.model.Hint(), "Νερό, Αλάτι");
    // The whole log in order: the sound comes before the hint, and nothing is redrawn or weighed,
    // since no volume has moved yet.
    EXPECT_EQ(beaker.host.log, (std::vector<std::string>{"sound:poursol.wav", "hint"}));
}

TEST(ApplyPourStart, SetsTheSourceVesselsModeWithoutASound) {
    TestVessel source(VesselKind::Beaker), cylinder(VesselKind::Cylinder);
    Fill(source, ContentCode::EthanolSalt, 20, 20, 2, 2);
    ASSERT_TRUE(StartPour(cylinder, source));
    EXPECT_EQ(cylinder.model.Matterial().Code, ContentCode::Ethanol);
    EXPECT_EQ(cylinder.model.Hint(), "Αιθανόλη");
    EXPECT_EQ(cylinder.model.Mode(), PourMode::InLiquid);
    EXPECT_EQ(source.model.Mode(), PourMode::OutMixture);
    EXPECT_EQ(source.host.Count("sound:pourliq.wav"), 0);
    EXPECT_EQ(cylinder.host.Count("sound:pourliq.wav"), 1);
}

TEST(ApplyPourStart, ARefusedPairChangesNothing) {
    TestVessel beaker(VesselKind::Beaker);
    Fill(beaker, ContentCode::WaterEthanol, 30, 10);
    // A mode other than None, so that a refusal which still reset it would show.
    SetMode(beaker.model, PourMode::InLiquid);
    EXPECT_FALSE(beaker.model.ApplyPourStart(ItemKind::SaltBox));
    TestVessel source(VesselKind::Beaker);
    Fill(source, ContentCode::WaterSalt, 10, 0, 1);
    SetMode(source.model, PourMode::None);
    EXPECT_FALSE(beaker.model.ApplyPourStart(ItemKind::Beaker, &source.model));
    EXPECT_EQ(beaker.model.Matterial().Code, ContentCode::WaterEthanol);
    EXPECT_EQ(beaker.model.Hint(), "Νερό, Αιθανόλη");
    EXPECT_EQ(beaker.model.Mode(), PourMode::InLiquid);
    EXPECT_EQ(source.model.Mode(), PourMode::None);
    EXPECT_TRUE(beaker.host.log.empty());
}

}  // namespace
