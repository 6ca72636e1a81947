// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet of every picture in a folder, for looking the set over at a glance.
#pragma once

#include <QImage>
#include <QString>

namespace pics {

// Each picture appears twice: as on the white bench, and with its transparent
// white shown pink so the clear interiors stand out; vessels and containers a
// third time over sample contents. Scaled by `scale` without
// smoothing.
QImage ContactSheet(const QString& folder, int scale);

}  // namespace pics
