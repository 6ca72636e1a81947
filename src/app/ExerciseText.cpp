// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseText.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "ItemNames.h"
#include "ModelText.h"

namespace ExerciseText {

namespace {

QString Number(Real value, int decimals) {
    return QLocale().toString(static_cast<double>(value), 'f', decimals);
}

QString UnitText(ConcentrationUnit unit) {
    switch (unit) {
        case ConcentrationUnit::WeightPerVolume:
            return QStringLiteral("%w/v");
        case ConcentrationUnit::VolumePerVolume:
            return QStringLiteral("%v/v");
        case ConcentrationUnit::None:
            break;
    }
    return QStringLiteral("%");
}

}  // namespace

std::string Language() {
    return ExerciseTexts::tr(
               "el", "language code of the exercise texts to show: en in an English translation")
        .toStdString();
}

QString In(const Texts& texts) {
    return QString::fromStdString(TextIn(texts, Language()));
}

QString Value(Quantity quantity, Real value, ConcentrationUnit unit) {
    switch (quantity) {
        case Quantity::Volume:
        case Quantity::LiquidVolume:
        case Quantity::SolidVolume:
        case Quantity::EthanolVolume:
            return Number(value, quantity == Quantity::SolidVolume ? 2 : 1) + QStringLiteral(" ml");
        case Quantity::ContentsMass:
        case Quantity::BalanceReading:
            return Number(value, 2) + QStringLiteral(" g");
        case Quantity::Density:
            return Number(value, 3) + QStringLiteral(" g/ml");
        case Quantity::Concentration:
            return Number(value, 1) + ' ' + UnitText(unit);
    }
    return {};
}

QString Measured(const Goal& goal, const GoalState& state) {
    if (!state.vessel) return {};
    QStringList parts;
    for (std::size_t i = 0; i < goal.conditions.size() && i < state.values.size(); ++i) {
        const std::optional<Real>& value = state.values[i];
        const Quantity quantity = goal.conditions[i].quantity;
        if (value)
            parts << Value(quantity, *value, state.vessel->unit);
        else if (quantity == Quantity::Concentration)
            parts << ExerciseTexts::tr("χωρίς πυκνόμετρο");
        else
            parts << ExerciseTexts::tr("ο ζυγός δεν δείχνει");
    }
    return parts.join(QStringLiteral(" · "));
}

QString Summary(const BenchReadings& bench, const VesselReading& vessel) {
    // Named and described in the words the bench itself uses: "Ποτήρι 1", "Νερό, Αλάτι".
    QStringList parts{vessel.code == ContentCode::Empty ? ExerciseTexts::tr("άδειο")
                                                        : ModelText(HintOfCode(vessel.code))};
    if (vessel.code != ContentCode::Empty) {
        parts << Value(Quantity::Volume, vessel.volume, vessel.unit);
        if (vessel.solidVolume > 0)
            parts << ExerciseTexts::tr("αδιάλυτο στερεό %1")
                         .arg(Value(Quantity::SolidVolume, vessel.solidVolume, {}));
        if (vessel.unit != ConcentrationUnit::None)
            parts << Value(Quantity::Concentration, vessel.concentration, vessel.unit);
        if (vessel.liquidVolume > 0)
            parts << ExerciseTexts::tr("πυκνότητα %1")
                         .arg(Value(Quantity::Density, vessel.density, {}));
    }
    if (const std::optional<Real> balance = bench.BalanceShows(vessel))
        parts << ExerciseTexts::tr("ζυγός %1").arg(Value(Quantity::BalanceReading, *balance, {}));
    return TitleOf(vessel.kind, vessel.number) + QStringLiteral(": ") +
           parts.join(QStringLiteral(" · "));
}

QString Duration(Real seconds) {
    const long total = std::lround(std::max<Real>(0, seconds));
    const long h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QChar('0'))
            .arg(s, 2, 10, QChar('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QChar('0'));
}

}  // namespace ExerciseText
