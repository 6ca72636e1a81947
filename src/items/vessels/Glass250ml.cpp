// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glass250ml.h"

#include <QCoreApplication>
#include <QLocale>

#include "ItemNames.h"
#include "Services.h"

namespace {
// 25 px to the left, rising 3 and sinking 2, and back, sinking 2 and rising 1.
constexpr StirRun BeakerRuns[] = {
    {3, {-1, -1}}, {20, {-1, 0}}, {2, {-1, +1}}, {2, {+1, +1}}, {22, {+1, 0}}, {1, {+1, -1}},
};
constexpr auto BeakerStirPath = ExpandStirRuns<50>(BeakerRuns);
static_assert(EndsWhereItBegan(BeakerStirPath));

const TVessel::Traits BeakerTraits{
    .kind = ItemKind::Beaker,
    .upright = "GLASS250ML_UP7",
    .tilted = "GLASS250ML_DOWN7",
    .missingMessage = "Glass250ml image not loaded",
    .meterLift = 5,  // the meter stands on the bottom
    .rodShift = 12,  // the rod leans to the right
    .panShift = 7,   // a little left of the middle, where the picture looks centred on the pan
    .stirPath = BeakerStirPath,
};
}  // namespace

TGlass250ml::TGlass250ml(QWidget* bench) : TVessel(bench, BeakerTraits) {}

void TGlass250ml::DblClick() {
    // General format, up to 15 significant digits, the decimal separator of the bench's language;
    // the box is named after the beaker it reads, and the reading can go in the notebook.
    const QString density = QLocale().toString(static_cast<double>(Contents.Density()), 'g', 15);
    ShowMessage(TitleOf(this), density + QStringLiteral(" g/ml"),
                QCoreApplication::translate("TGlass250ml", "Καταγραφή στο τετράδιο"),
                [this] { Model().Record(Id()); });
}
