// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchZoom.h"

#include <algorithm>

// Snaps down to the last step not above `factor`, which needs Steps in ascending order; a factor
// below them all leaves factor_ at its initial value.
BenchZoom::BenchZoom(double factor) {
    for (double step : Steps) {
        if (step <= factor) factor_ = step;
    }
}

BenchZoom BenchZoom::In() const {
    const auto next = std::upper_bound(Steps.begin(), Steps.end(), factor_);
    return BenchZoom(next == Steps.end() ? factor_ : *next);
}

BenchZoom BenchZoom::Out() const {
    // The step before the present one; at the lowest there is none, and the zoom stays.
    const auto here = std::lower_bound(Steps.begin(), Steps.end(), factor_);
    return BenchZoom(here == Steps.begin() ? factor_ : *(here - 1));
}

QRect BenchZoom::PixelsCovering(const QRect& units) const {
    // At 1 a unit is a pixel: every repaint of a pour's step asks, so nothing is worked out.
    if (factor_ == 1 || units.isEmpty()) return units.isEmpty() ? QRect() : units;
    const auto low = [this](int u) { return static_cast<int>(std::floor(u * factor_)); };
    const auto high = [this](int u) { return static_cast<int>(std::ceil(u * factor_)); };
    // QRect's right and bottom are inclusive, hence the + 1 before rounding outwards and the - 1
    // after: at 1.5, unit 1 spans 1.5 to 3 and gives pixels 1 to 2.
    return QRect(QPoint(low(units.left()), low(units.top())),
                 QPoint(high(units.right() + 1) - 1, high(units.bottom() + 1) - 1));
}

QRect BenchZoom::UnitsCovering(const QRect& pixels) const {
    if (factor_ == 1 || pixels.isEmpty()) return pixels.isEmpty() ? QRect() : pixels;
    const auto low = [this](int p) { return static_cast<int>(std::floor(p / factor_)); };
    const auto high = [this](int p) { return static_cast<int>(std::ceil(p / factor_)); };
    // At 1.5, pixels 1 to 2 give units 0 to 1, as unit 0 reaches into pixel 1.
    return QRect(QPoint(low(pixels.left()), low(pixels.top())),
                 QPoint(high(pixels.right() + 1) - 1, high(pixels.bottom() + 1) - 1));
}
