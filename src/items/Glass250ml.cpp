// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glass250ml.h"

#include <QLocale>

#include "Services.h"

namespace {
const TVessel::Traits BeakerTraits{
    ItemKind::Beaker,
    "GLASS250ML_UP7",
    "GLASS250ML_DOWN7",
    "Glass250ml image not loaded",
    5,   // the meter stands on the bottom
    12,  // the rod leans to the right
};
}  // namespace

TGlass250ml::TGlass250ml(QWidget* bench) : TVessel(bench, BeakerTraits) {}

void TGlass250ml::DblClick() {
    // General format, up to 15 significant digits, the decimal separator of the bench's language.
    ShowMessage(QLocale().toString(static_cast<double>(Contents.Density), 'g', 15));
}
