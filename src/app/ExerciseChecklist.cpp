// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseChecklist.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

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

ExerciseChecklist::Typed ExerciseChecklist::ParseAnswer(const QString& text) {
    // A pupil types a decimal comma or a decimal point, whatever the desktop's locale, and never
    // a thousands separator: "0.895" is not 895. A unit may follow the number.
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*([+-]?(?:\d+(?:[.,]\d*)?|[.,]\d+))\s*([%\p{L}][^\d]*)?$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return {};
    QString number = match.captured(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok) return {};
    return {value, match.captured(2).trimmed().toStdString()};
}

void ExerciseChecklist::Clear() {
    for (const Row& row : rows_) {
        delete row.mark;
        delete row.text;
        delete row.measured;
        delete row.answer;
        delete row.checkButton;
        delete row.feedback;
    }
    rows_.clear();
}

void ExerciseChecklist::SetExercise(const Exercise* exercise) {
    Clear();
    if (!exercise) return;
    for (std::size_t i = 0; i < exercise->goals.size(); ++i) {
        const Goal& goal = exercise->goals[i];
        const int goalIndex = static_cast<int>(i);
        const int line = 3 * goalIndex;  // the answer and its feedback, if any, on the lines below
        Row row;
        row.mark = new QLabel(Open, this);
        row.mark->setAccessibleName(tr("Ανοιχτός στόχος"));
        row.text = new QLabel(this);
        ExerciseText::SetFileText(row.text, ExerciseText::In(goal.text));
        row.measured = new QLabel(this);
        // The text and the value fill their cells, each drawn from the cell's top: beside a
        // goal's text that wraps, the value stays level with its first line, in one column for
        // all goals, and the text gets the height its lines need.
        row.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row.measured->setAlignment(Qt::AlignRight | Qt::AlignTop);
        grid_->addWidget(row.mark, line, 0, Qt::AlignTop);
        grid_->addWidget(row.text, line, 1);
        grid_->addWidget(row.measured, line, 2);
        if (goal.answer) AddAnswer(goalIndex, line, row);
        rows_.push_back(row);
    }
}

void ExerciseChecklist::AddAnswer(int goal, int line, Row& row) {
    row.answer = new QLineEdit(this);
    row.answer->setPlaceholderText(tr("η απάντησή σου"));
    // A screen reader names the box by the question it answers.
    row.answer->setAccessibleName(row.text->text());
    row.answer->setMaximumWidth(110);
    row.checkButton = new QPushButton(tr("Έλεγχος"), this);
    row.checkButton->setAccessibleDescription(tr("Ελέγχει την απάντηση"));
    row.feedback = new QLabel(this);
    row.feedback->setTextFormat(Qt::PlainText);
    row.feedback->setWordWrap(true);
    // Under the goal's text, so that the text keeps the width of the pane.
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(row.answer);
    answerRow->addWidget(row.checkButton);
    answerRow->addStretch(1);
    grid_->addLayout(answerRow, line + 1, 1, 1, 2);
    grid_->addWidget(row.feedback, line + 2, 1, 1, 2);
    QLineEdit* box = row.answer;
    const auto submit = [this, goal, box] {
        emit AnswerSubmitted(goal, ParseAnswer(box->text()));
        // The pupil goes on from the box, to correct the number or to read the feedback.
        box->setFocus();
    };
    connect(row.answer, &QLineEdit::returnPressed, this, submit);
    connect(row.checkButton, &QPushButton::clicked, this, submit);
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
        if (!row.answer) continue;
        row.answer->setEnabled(!check.Solved());
        row.checkButton->setEnabled(!check.Solved());
        row.feedback->setText(ExerciseText::Feedback(exercise.goals[i], check.AttemptsAt(i)));
    }
}
