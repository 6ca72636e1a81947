// SPDX-License-Identifier: GPL-3.0-or-later
// The goals of the chosen exercise, one row each: a mark that ticks itself when the bench meets
// the goal, the goal's text, the value measured now, and a box for a number the pupil works out.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "ExerciseCheck.h"

class QGridLayout;
class QLabel;
class QLineEdit;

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
    };
    const std::vector<Row>& Rows() const { return rows_; }

    // The number typed for a goal, with a decimal comma or point; nullopt for anything else.
    static std::optional<Real> ParseAnswer(const QString& text);

signals:
    void AnswerEdited(int goal, std::optional<Real> value);

private:
    void Clear();
    QGridLayout* grid_;
    std::vector<Row> rows_;
};
