// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayNumber.h"

#include <QLocale>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The digits a reading is taken to before it is rounded to the display: enough for every value
// an instrument shows, and few enough that the pour sums' errors (a few units in the 16th digit)
// fall away, so a value meant as a half reads as one.
constexpr int SignificantDigits = 15;

}  // namespace

std::string FormatFixed(Real value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    // Mantissa m (an integer below 10^15) and exponent e of its first digit, so that
    // |value| = m * 10^(e - 14).
    constexpr int last = SignificantDigits - 1;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", last, std::fabs(value));
    std::uint64_t m = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') m = m * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    const int e = *p == 'e' ? std::atoi(p + 1) : 0;
    const int shift = e - last + decimals;  // scaled = m * 10^shift
    if (shift > 1) {
        // Far beyond any reading; exact digits no longer matter.
        std::snprintf(buf, sizeof buf, "%.*Lf", decimals, value);
        return buf;
    }
    std::uint64_t scaled = m;
    if (shift == 1) {
        scaled = m * 10;
    } else if (shift < 0) {
        if (shift < -19) {
            scaled = 0;
        } else {
            std::uint64_t divisor = 1;
            for (int i = 0; i < -shift; ++i) divisor *= 10;
            scaled = m / divisor;
            const std::uint64_t rest = m % divisor;
            if (rest >= divisor - rest) ++scaled;  // half away from zero
        }
    }
    std::string digits = std::to_string(scaled);
    if (static_cast<int>(digits.size()) <= decimals) {
        digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    }
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    if (value < 0 && scaled != 0) digits.insert(0, 1, '-');
    return digits;
}

QString DisplayNumber(Real value, int decimals) {
    QString text = QString::fromStdString(FormatFixed(value, decimals));
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) text.replace(point, 1, QLocale().decimalPoint());
    return text;
}
