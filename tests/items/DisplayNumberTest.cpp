// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <iomanip>
#include <vector>

#include "DisplayNumber.h"
#include "InstrumentTest.h"
#include "Vessel.h"

namespace {

// A vessel model with a partner and nothing else, to build readings by real pour steps.
struct StepHost final : VesselHost {
    PourPartnerRef partner;
    void DrawContents() override {}
    void DrawMixture() override {}
    void ConcentrationChanged(Real) override {}
    void UpdateBalance() override {}
    PourPartnerRef PourPartner() const override { return partner; }
    void EndOfPour() override { partner = {}; }
    void StopPourTimer() override {}
    void PlaySound(const char*) override {}
};

struct Steps {
    StepHost host;
    VesselModel vessel{VesselKind::Beaker, &host};

    // `ticks` steps from a fresh container, which starts the pour as a drop would.
    void From(ItemKind kind, int ticks) {
        ContainerModel container(kind, nullptr);
        vessel.ApplyPourStart(kind);
        host.partner = {PourPartnerRef::Kind::Container, &container, nullptr};
        for (int i = 0; i < ticks; ++i) vessel.PourTick();
        host.partner = {};
    }
    // `ticks` steps of its liquid into an empty beaker.
    void Out(int ticks) {
        Steps into;
        into.vessel.ApplyPourStart(ItemKind::Beaker, &vessel);
        into.host.partner = {PourPartnerRef::Kind::Vessel, nullptr, &vessel};
        for (int i = 0; i < ticks; ++i) into.vessel.PourTick();
    }
};

// Readings whose decimal value is a tie at the display's last digit, as the pour steps leave
// them: a few units in the last places below or above the tie. Each reads as its decimal value,
// rounded half away from zero.
TEST(FormatFixedTest, TiesLeftByRealPourSumsRoundUp) {
    struct Pour {
        ItemKind from;
        int ticks;
    };
    // How the beaker came to hold what it does.
    struct Made {
        std::vector<Pour> in;  // from fresh containers, one after the other
        int out;               // then steps of its liquid into an empty beaker
    };
    enum class Reading { Mass, Concentration };
    struct Shown {
        Reading reading;
        int decimals;
        const char* text;
    };
    struct Case {
        const char* name;
        Made made;
        Shown shown;
    };
    using K = ItemKind;
    const Case cases[] = {
        {"one ethanol step into an empty beaker",
         {{{K::EthanolBottle, 1}}, 0},
         {Reading::Mass, 2, "100.40"}},
        {"ethanol poured out of a beaker down to its last half millilitre",
         {{{K::EthanolBottle, 401}}, 400},
         {Reading::Mass, 2, "100.40"}},
        {"13 ethanol steps onto 79 of water",
         {{{K::WaterBottle, 79}, {K::EthanolBottle, 13}}, 0},
         {Reading::Mass, 2, "144.64"}},
        {"ethanol poured out of a beaker down to 56.5 ml",
         {{{K::EthanolBottle, 401}}, 288},
         {Reading::Mass, 2, "144.64"}},
        {"salt from the box, 175 steps onto 40 ml of water",
         {{{K::WaterBottle, 80}, {K::SaltBox, 175}}, 0},
         {Reading::Concentration, 1, "9.5"}},
        {"ethanol, 47 steps onto 16.5 ml of water",
         {{{K::WaterBottle, 33}, {K::EthanolBottle, 47}}, 0},
         {Reading::Concentration, 1, "58.8"}},
    };
    for (const Case& c : cases) {
        Steps s;
        for (const Pour& pour : c.made.in) s.From(pour.from, pour.ticks);
        if (c.made.out > 0) s.Out(c.made.out);
        const Real value =
            c.shown.reading == Reading::Mass ? s.vessel.Mass() : s.vessel.Concentration();
        SCOPED_TRACE(testing::Message() << c.name << ": " << std::setprecision(21) << value);
        EXPECT_EQ(FormatFixed(value, c.shown.decimals), c.shown.text);
    }
}

TEST(FormatFixedTest, RoundsTheDecimalValueHalfAwayFromZero) {
    struct Case {
        Real value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0, 2, "0.00"},
        {0, 1, "0.0"},
        {100, 2, "100.00"},
        {0.004L, 2, "0.00"},
        {0.005L, 2, "0.01"},
        {0.05L, 1, "0.1"},
        {12.25L, 1, "12.3"},     // an exact half
        {12.35L, 1, "12.4"},     // stored a hair below the half
        {99.995L, 2, "100.00"},  // the carry reaches the integer part
        {33.333333L, 1, "33.3"},
        {1234.5L, 2, "1234.50"},  // no group separator
        {-0.001L, 2, "0.00"},     // no minus sign on a zero
        {-2.5L, 1, "-2.5"},
        {1e-30L, 2, "0.00"},
        {7e20L, 1, "700000000000000000000.0"},
        // Halves the pour sums have left a little below, by up to 1.4e-14.
        {100.394999999999985765L, 2, "100.40"},
        {144.634999999999986L, 2, "144.64"},
        {9.44999999999999999375L, 1, "9.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.value));
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
    }
}

TEST(FormatFixedTest, AMassBuiltUpByPourStepsReadsAsItsDecimalValue) {
    // 0.395 g a step from 150 g: every other step lands on a half, whatever the sums' last bit.
    Real mass = 150;
    for (int step = 1; step <= 400; ++step) {
        mass += 0.5L * 0.79L;
        const long hundredths = 15000 + 79 * step / 2 + (step % 2);  // the half rounded up
        char expected[32];
        std::snprintf(expected, sizeof expected, "%ld.%02ld", hundredths / 100, hundredths % 100);
        ASSERT_EQ(FormatFixed(mass, 2), expected) << "step " << step;
    }
}

TEST(DisplayNumberTest, UsesTheUsersDecimalSeparator) {
    struct Case {
        const char* locale;
        const char* text;
    };
    const Case cases[] = {{"el_GR", "1234,57"}, {"en_US", "1234.57"}, {"de_DE", "1234,57"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        LocaleScope locale(c.locale);
        EXPECT_EQ(DisplayNumber(1234.5678L, 2), QString::fromLatin1(c.text));
    }
}

}  // namespace
