// SPDX-License-Identifier: GPL-3.0-or-later
// A long line handed to the chart is cut to what its pixel columns can show, and still looks the
// same: each column keeps its first, lowest, highest and last point, in their order.
#include <gtest/gtest.h>

#include <QList>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <map>

#include "GraphDecimation.h"

namespace {

struct Extent {
    double low = 1e300, high = -1e300;
    QPointF first, last;
    bool seen = false;
};

// Each pixel column's lowest and highest y, and its first and last point.
std::map<int, Extent> Columns(const QList<QPointF>& points, double left, double right, int columns) {
    std::map<int, Extent> out;
    const double perColumn = columns / (right - left);  // as the line's own scale rounds it
    for (const QPointF& p : points) {
        Extent& e = out[int(std::floor((p.x() - left) * perColumn))];
        if (!e.seen) e.first = p;
        e.seen = true;
        e.last = p;
        e.low = std::min(e.low, p.y());
        e.high = std::max(e.high, p.y());
    }
    return out;
}

TEST(GraphDecimation, EachPixelColumnKeepsItsEndsAndExtremesInOrder) {
    struct Case {
        const char* what;
        int count, columns;
    };
    for (const Case& c : {Case{"a sawtooth over many points per column", 100000, 600},
                          Case{"a few points per column", 5000, 1000},
                          Case{"one column", 1000, 1}}) {
        SCOPED_TRACE(c.what);
        QList<QPointF> points;
        for (int i = 0; i < c.count; ++i)
            points << QPointF(i * 0.01, std::sin(i * 0.37) * 50 + (i % 97) - i * 0.001);
        const double left = 0, right = (c.count - 1) * 0.01;
        const QList<QPointF> kept = Decimated(points, left, right, c.columns);
        EXPECT_LE(kept.size(), 4 * (c.columns + 1));
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(),
                                   [](QPointF a, QPointF b) { return a.x() < b.x(); }));
        const auto whole = Columns(points, left, right, c.columns);
        const auto shown = Columns(kept, left, right, c.columns);
        ASSERT_EQ(whole.size(), shown.size());
        for (const auto& [column, extent] : whole) {
            const Extent& s = shown.at(column);
            EXPECT_EQ(s.low, extent.low);
            EXPECT_EQ(s.high, extent.high);
            EXPECT_EQ(s.first, extent.first);
            EXPECT_EQ(s.last, extent.last);
        }
    }
}

TEST(GraphDecimation, ALineThatFitsItsColumnsIsDrawnWhole) {
    QList<QPointF> points;
    for (int i = 0; i < 40; ++i) points << QPointF(i % 7, i * 0.5);  // back and forth in x
    EXPECT_EQ(Decimated(points, 0, 6, 10), points);
    EXPECT_EQ(Decimated(points, 3, 3, 10), points) << "no width to share out";
    EXPECT_EQ(Decimated({}, 0, 1, 10), QList<QPointF>{});
}

}  // namespace
