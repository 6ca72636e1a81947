// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseChecklist.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "ExerciseText.h"

namespace {
const QString Open = QStringLiteral("<span style='color:#9a9a9a'>&#9675;</span>");  // ○
const QString Met = QStringLiteral("<span style='color:#1a8a2a'>&#10004;</span>");  // ✔
}  // namespace

ExerciseChecklist::ExerciseChecklist(QWidget* parent) : QWidget(parent) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setColumnStretch(1, 1);
}

std::optional<Real> ExerciseChecklist::ParseAnswer(const QString& text) {
    // A pupil types a decimal comma or a decimal point, whatever the desktop's locale, and never
    // a thousands separator: "0.895" is not 895.
    QString number = text.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(number, &ok);
    return ok ? std::optional<Real>(value) : std::nullopt;
}

void ExerciseChecklist::Clear() {
    for (const Row& row : rows_) {
        delete row.mark;
        delete row.text;
        delete row.measured;
        delete row.answer;
    }
    rows_.clear();
}

void ExerciseChecklist::SetExercise(const Exercise* exercise) {
    Clear();
    if (!exercise) return;
    for (std::size_t i = 0; i < exercise->goals.size(); ++i) {
        const Goal& goal = exercise->goals[i];
        const int line = static_cast<int>(i);
        Row row;
        row.mark = new QLabel(Open, this);
        row.mark->setAccessibleName(tr("Ανοιχτός στόχος"));
        row.text = new QLabel(ExerciseText::In(goal.text), this);
        row.text->setWordWrap(true);
        row.measured = new QLabel(this);
        row.measured->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->addWidget(row.mark, line, 0, Qt::AlignTop);
        grid_->addWidget(row.text, line, 1);
        grid_->addWidget(row.measured, line, 2);
        if (goal.answer) {
            row.answer = new QLineEdit(this);
            row.answer->setPlaceholderText(tr("η απάντησή σου"));
            // A screen reader names the box by the question it answers.
            row.answer->setAccessibleName(row.text->text());
            row.answer->setMaximumWidth(110);
            grid_->addWidget(row.answer, line, 3);
            connect(row.answer, &QLineEdit::textEdited, this, [this, line](const QString& text) {
                emit AnswerEdited(line, ParseAnswer(text));
            });
        }
        rows_.push_back(row);
    }
}

void ExerciseChecklist::Show(const ExerciseCheck& check) {
    const Exercise& exercise = check.Definition();
    for (std::size_t i = 0; i < rows_.size() && i < check.Goals().size(); ++i) {
        const GoalState& state = check.Goals()[i];
        const Row& row = rows_[i];
        row.mark->setText(state.met ? Met : Open);
        row.mark->setAccessibleName(state.met ? tr("Στόχος που επιτεύχθηκε")
                                              : tr("Ανοιχτός στόχος"));
        QString measured = ExerciseText::Measured(exercise.goals[i], state);
        if (state.metAt)
            measured += QStringLiteral("  (%1)").arg(ExerciseText::Duration(*state.metAt));
        row.measured->setText(measured);
        if (row.answer) row.answer->setEnabled(!check.Solved());
    }
}
