// SPDX-License-Identifier: GPL-3.0-or-later
// How exercises and readings are put into words, alike in the exercises window and the report.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QLabel;

#include "ExerciseCheck.h"

// The translation context of the words below and of the report.
class ExerciseTexts {
    Q_DECLARE_TR_FUNCTIONS(ExerciseTexts)
};

namespace ExerciseText {

// The language of the exercise texts shown: the one the program's own texts are in.
std::string Language();
// An exercise's text in that language.
QString In(const Texts& texts);

// "50,0 ml", "1,07 g/ml", "10,0 %w/v", "150,00 g", in the user's locale.
QString Value(Quantity quantity, Real value, ConcentrationUnit unit);
// The vessel's values for the goal's own conditions ("100,0 ml · 9,8 %w/v"); the number the
// pupil is to work out is never shown. Empty with no vessel to read.
QString Measured(const Goal& goal, const GoalState& state);
// One line for a vessel: its name, contents, volume, concentration, density, balance
// ("Ποτήρι 1: Νερό, Αλάτι · 100,0 ml · 10,0 %w/v · …").
QString Summary(const BenchReadings& bench, const VesselReading& vessel);
// A value drawn from one of the exercise's ranges, with as many decimals as the finest step
// ("7", "12,5").
QString DrawnValue(const Exercise& exercise, Real value);

// What a check of the pupil's answer said, in words, with the number of attempts so far; empty
// before the first check.
QString Feedback(const Goal& goal, const AnswerAttempts& attempts);

// Text from a file, shown as it stands (never as rich text) and wrapped, with long unbroken
// runs of characters allowed to break, so that no text widens the window past the screen.
void SetFileText(QLabel* label, const QString& text);
QString Breakable(const QString& text);

// "3:05" for 185 seconds; hours when it takes that long.
QString Duration(Real seconds);

}  // namespace ExerciseText
