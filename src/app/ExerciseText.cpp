// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <cmath>

#include "ItemNames.h"
#include "ModelText.h"

namespace ExerciseText {

namespace {

// Puts exercise texts, measured values and answer verdicts into the words the pupil reads. Value
// is the common step: it joins a number formatted for the locale, with the decimals DecimalsOf
// fixes for its quantity, to a unit name, and Measured and Summary build their lines from it.
// DrawnValue instead takes its decimals from the steps of the exercise's ranges. Fixed phrases go
// through ExerciseTexts::tr, while texts carried by an exercise are picked by In with the code
// Language returns. No state is kept between calls.
int DecimalsOf(Quantity quantity) {
    switch (quantity) {
        case Quantity::Volume:
        case Quantity::LiquidVolume:
        case Quantity::EthanolVolume:
        case Quantity::Concentration:
            return 1;
        case Quantity::SolidVolume:
        case Quantity::ContentsMass:
        case Quantity::BalanceReading:
            return 2;
        case Quantity::Density:
            return 3;
    }
    // With no default label above, a compiler that checks enum switches can point out a new
    // Quantity; until it has a case, its values get one decimal.
    return 1;
}

QString Number(Real value, int decimals) {
    // The default QLocale decides the separators: 12.5 with one decimal reads 12,5 in Greek.
    return QLocale().toString(static_cast<double>(value), 'f', decimals);
}

}  // namespace

std::string Language() {
    // The source string is itself the answer when no translation is loaded, so untranslated text
    // and Greek exercises go together.
    return ExerciseTexts::tr(
               "el", "language code of the exercise texts to show: en in an English translation")
        .toStdString();
}

QString In(const Texts& texts) {
    return QString::fromStdString(TextIn(texts, Language()));
}

QString Value(Quantity quantity, Real value, ConcentrationUnit unit) {
    // A density of 1.0712 is cut to three decimals, 1,071 in Greek, before the unit is added.
    return Number(value, DecimalsOf(quantity)) + ' ' +
           QString::fromStdString(UnitName(quantity, unit));
}

QString Measured(const Goal& goal, const GoalState& state) {
    // The loop below reads the vessel's unit through this pointer.
    if (!state.vessel) return {};
    QStringList parts;
    // Values match conditions by index; the shorter of the two lists ends the line.
    for (std::size_t i = 0; i < goal.conditions.size() && i < state.values.size(); ++i) {
        const std::optional<Real>& value = state.values[i];
        const Condition& condition = goal.conditions[i];
        const Quantity quantity = condition.quantity;
        // A missing value still gets a reason where there is one: a concentration in the vessel's
        // own unit lacks the hydrometer, and the last branch puts the rest down to the balance.
        if (value)
            parts << Value(quantity, *value, state.vessel->unit);
        else if (quantity == Quantity::Concentration && state.vessel->unit != condition.unit)
            continue;  // this vessel's contents have no such concentration to read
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
    // An empty vessel skips the contents but still reaches the balance below.
    if (vessel.code != ContentCode::Empty) {
        parts << Value(Quantity::Volume, vessel.volume, vessel.unit);
        if (vessel.solidVolume > 0)
            parts << ExerciseTexts::tr("αδιάλυτο στερεό %1")
                         .arg(Value(Quantity::SolidVolume, vessel.solidVolume, {}));
        // Plain water has nothing in it to measure: left out, not shown as 0.
        if (vessel.unit != ConcentrationUnit::None && vessel.code != ContentCode::Water)
            parts << Value(Quantity::Concentration, vessel.concentration, vessel.unit);
        // Without liquid there is no density to tell, even if solid lies in the vessel.
        if (vessel.liquidVolume > 0)
            parts << ExerciseTexts::tr("πυκνότητα %1")
                         .arg(Value(Quantity::Density, vessel.density, {}));
    }
    // Tests whether there is a reading, not its size: a balance showing 0 is still reported.
    if (const std::optional<Real> balance = bench.BalanceShows(vessel))
        parts << ExerciseTexts::tr("ζυγός %1").arg(Value(Quantity::BalanceReading, *balance, {}));
    return TitleOf(vessel.kind, vessel.number) + QStringLiteral(": ") +
           parts.join(QStringLiteral(" · "));
}

QString Feedback(const Goal& goal, const AnswerAttempts& attempts) {
    // Both optionals are dereferenced below, so either one missing ends here.
    if (!attempts.verdict || !goal.answer) return {};
    const QString unit = QString::fromStdString(UnitName(goal.answer->quantity, goal.answer->unit));
    QString words;
    switch (*attempts.verdict) {
        case AnswerVerdict::Right:
            words = ExerciseTexts::tr("Σωστό!");
            break;
        case AnswerVerdict::Close:
            words = ExerciseTexts::tr("Κοντά, αλλά όχι ακόμα. Ξαναλογάριασε με προσοχή.");
            break;
        case AnswerVerdict::TooHigh:
            words = ExerciseTexts::tr("Όχι: ο αριθμός σου είναι μεγαλύτερος από το σωστό.");
            break;
        case AnswerVerdict::TooLow:
            words = ExerciseTexts::tr("Όχι: ο αριθμός σου είναι μικρότερος από το σωστό.");
            break;
        case AnswerVerdict::WrongUnit:
            words = ExerciseTexts::tr("Η απάντηση ζητείται σε %1.").arg(unit);
            break;
        case AnswerVerdict::NotReady:
            words = ExerciseTexts::tr("Ετοίμασε πρώτα στον πάγκο ό,τι ζητούν οι άλλοι όροι του "
                                      "στόχου· μετά έλεγξε την απάντηση.");
            break;
        case AnswerVerdict::NotANumber:
            // The sample number is formatted like any other, so it shows the pupil the decimal
            // separator of the locale.
            words = ExerciseTexts::tr("Γράψε έναν αριθμό, π.χ. %1 %2.")
                        .arg(QLocale().toString(1.5, 'f', 1), unit);
            break;
    }
    if (attempts.count > 0)
        words += ' ' + ExerciseTexts::tr("(προσπάθειες: %1)").arg(attempts.count);
    return words;
}

QString DrawnValue(const Exercise& exercise, Real value) {
    // One count serves the whole exercise and only grows from range to range: steps 1 and 0.5 give
    // 1, so 7 is written 7,0. A step of 0.25 fails at 0.25 and 2.5, then passes at 25, giving 2.
    // Six is the most.
    int decimals = 0;
    for (const NumberRange& range : exercise.numbers)
        for (int d = decimals; d < 6; ++d) {
            const Real scaled = range.step * std::pow(10.0L, d);
            // A tolerance, because a step such as 0.1 has no exact binary form and may miss a
            // whole number slightly when scaled.
            if (std::fabs(scaled - std::round(scaled)) < 1e-9L) break;
            decimals = d + 1;
        }
    return Number(value, decimals);
}

QString Breakable(const QString& text) {
    // A zero-width space lets a line break inside a run that has no place to break of its own.
    constexpr int Longest = 24;
    QString out;
    // The loop adds at most one break for each 24 characters, so this room is enough.
    out.reserve(text.size() + text.size() / Longest);
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        // The current character opens the new piece, hence 1 and not 0: a run of 50 gets breaks
        // before its 25th and 49th characters.
        if (run > Longest) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

void SetFileText(QLabel* label, const QString& text) {
    // Left to itself, QLabel guesses the format and could take angle brackets in a text for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(Breakable(text));
}

QString Duration(Real seconds) {
    // Rounded before it is split, so 59.6 seconds become 1:00 and never 0:60; negative times count
    // as 0.
    const long total = std::lround(std::max<Real>(0, seconds));
    // 3725 seconds give h 1, m 62 % 60 = 2 and s 5, shown as 1:02:05.
    const long h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QChar('0'))
            .arg(s, 2, 10, QChar('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QChar('0'));
}

}  // namespace ExerciseText
