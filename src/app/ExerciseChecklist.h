// SPDX-License-Identifier: GPL-3.0-or-later
// The goals of the chosen exercise, one row each: a mark that ticks itself when the bench meets
// the goal, the goal's text, the value measured now, and for a number the pupil works out a box,
// a button that checks it and the feedback in words below.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "ExerciseCheck.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class ExerciseChecklist : public QWidget {
    Q_OBJECT
public:
    explicit ExerciseChecklist(QWidget* parent = nullptr);

    // Builds a row per goal; null clears the list.
    void SetExercise(const Exercise* exercise);
    // Ticks and values as the check has them now.
    void Show(const ExerciseCheck& check);

    struct Row {
        QLabel* mark = nullptr;
        QLabel* text = nullptr;
        QLabel* measured = nullptr;
        QLineEdit* answer = nullptr;  // for a goal that asks for a number
        QPushButton* checkButton = nullptr;
        QLabel* feedback = nullptr;
    };
    const std::vector<Row>& Rows() const { return rows_; }

    // What the pupil typed: a number with a decimal comma or point, and a unit after it if any
    // ("0,89 g/ml"); value is nullopt when no number can be read.
    struct Typed {
        std::optional<Real> value;
        std::string unit;
    };
    static Typed ParseAnswer(const QString& text);

signals:
    // The pupil asked for the answer typed for a goal to be checked (its button, or Enter).
    void AnswerSubmitted(int goal, const Typed& typed);

private:
    void Clear();
    void AddAnswer(int goal, int line, Row& row);
    QGridLayout* grid_;
    std::vector<Row> rows_;
};
