// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of vessels and containers shown over sample contents, the way the
// items lay them over what they paint, to judge how they frame their contents.
#pragma once

#include <QImage>
#include <QString>

namespace pics {

// A null image for pictures that show no contents.
QImage WithContents(const QString& name, const QImage& picture);

}  // namespace pics
