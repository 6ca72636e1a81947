// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphDecimation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Walks the points once, gathering neighbours that share a column into a run of four indices, and
// hands on each run's points when the column changes.
struct Run {
    qsizetype first = 0, low = 0, high = 0, last = 0;
};

void Keep(const QList<QPointF>& points, const Run& run, QList<QPointF>& kept) {
    // In their own order, each once: the line still passes through them as it did.
    qsizetype at[4] = {run.first, run.low, run.high, run.last};
    // First 10, low 14, high 12 and last 14 sort to 10, 12, 14, 14, and the repeat beside its twin
    // is skipped.
    std::sort(std::begin(at), std::end(at));
    for (int i = 0; i < 4; ++i)
        if (i == 0 || at[i] != at[i - 1]) kept.append(points[at[i]]);
}

}  // namespace

QList<QPointF> Decimated(const QList<QPointF>& points, double left, double right, int columns) {
    if (columns <= 0 || !(right > left) || points.size() <= 4 * qsizetype(columns)) return points;
    const double perColumn = columns / (right - left);
    // With 100 columns over 0 to 10, x 0.37 falls in column 3; floor puts -0.05 in column -1,
    // where truncating would mix it into column 0.
    auto column = [&](const QPointF& p) { return std::floor((p.x() - left) * perColumn); };
    QList<QPointF> kept;
    kept.reserve(4 * columns);
    Run run;
    double runColumn = column(points[0]);
    for (qsizetype i = 1; i < points.size(); ++i) {
        const double c = column(points[i]);
        if (c != runColumn) {
            Keep(points, run, kept);
            run = {i, i, i, i};
            runColumn = c;
            continue;
        }
        if (points[i].y() < points[run.low].y()) run.low = i;
        if (points[i].y() > points[run.high].y()) run.high = i;
        run.last = i;
    }
    // No change of column follows the last run, so it is handed on here.
    Keep(points, run, kept);
    return kept;
}
