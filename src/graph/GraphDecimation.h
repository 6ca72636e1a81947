// SPDX-License-Identifier: GPL-3.0-or-later
// A line of many thousands of points drawn on a few hundred pixel columns: of each run of points
// that fall in one column only the first, the lowest, the highest and the last change what the
// line looks like, so only they are drawn.
#pragma once

#include <QList>
#include <QPointF>

// The points of `points` worth drawing when x from `left` to `right` spans `columns` pixels.
QList<QPointF> Decimated(const QList<QPointF>& points, double left, double right, int columns);
