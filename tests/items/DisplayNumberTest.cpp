#include <gtest/gtest.h>

#include "DisplayNumber.h"
#include "InstrumentTest.h"

namespace {

TEST(FormatFixedTest, RoundsTheDecimalValueHalfAwayFromZero) {
    struct Case {
        Real value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0, 2, "0.00"},          {0, 1, "0.0"},           {100, 2, "100.00"},
        {0.004L, 2, "0.00"},     {0.005L, 2, "0.01"},     {0.05L, 1, "0.1"},
        {12.25L, 1, "12.3"},                               // an exact half
        {12.35L, 1, "12.4"},                               // stored a hair below the half
        {99.995L, 2, "100.00"},                            // the carry reaches the integer part
        {33.333333L, 1, "33.3"}, {1234.5L, 2, "1234.50"},  // no group separator
        {-0.001L, 2, "0.00"},                              // no minus sign on a zero
        {-2.5L, 1, "-2.5"},      {1e-30L, 2, "0.00"},     {7e20L, 1, "700000000000000000000.0"},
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
