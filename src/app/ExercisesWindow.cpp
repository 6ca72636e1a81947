// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExercisesWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "ExerciseChecklist.h"
#include "ExerciseReport.h"
#include "ExerciseText.h"
#include "Services.h"

namespace {

QLabel* Wrapped(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ExercisesWindow::ExercisesWindow(ExerciseCatalogue catalogue, BenchReader readBench,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      catalogue_(std::move(catalogue)),
      readBench_(std::move(readBench)) {
    setObjectName("ExercisesWindow");
    setWindowTitle(tr("Ασκήσεις"));
    elapsed_.start();
    clock_ = [this] { return elapsed_.elapsed(); };
    timer_ = new QTimer(this);
    timer_->setInterval(RefreshMs);
    connect(timer_, &QTimer::timeout, this, &ExercisesWindow::Refresh);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(CreateListPane());
    layout->addWidget(CreateExercisePane(), 1);
    resize(640, 420);
    ChooseRow(-1);
}

ExercisesWindow::~ExercisesWindow() = default;

QWidget* ExercisesWindow::CreateListPane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    List = new QListWidget(pane);
    List->setObjectName("ExerciseList");
    for (const LoadedExercise& loaded : catalogue_.exercises) {
        auto* item = new QListWidgetItem(ExerciseText::In(loaded.exercise.title), List);
        item->setToolTip(loaded.file);
    }
    connect(List, &QListWidget::currentRowChanged, this, &ExercisesWindow::ChooseRow);
    layout->addWidget(List, 1);
    Problems = new QListWidget(pane);
    Problems->setObjectName("ExerciseProblems");
    for (const ExerciseFileProblem& problem : catalogue_.problems) {
        auto* item = new QListWidgetItem(problem.Text(), Problems);
        item->setToolTip(problem.Text());
    }
    auto* problemsTitle = new QLabel(tr("Αρχεία ασκήσεων με λάθη:"), pane);
    problemsTitle->setVisible(!catalogue_.problems.empty());
    Problems->setVisible(!catalogue_.problems.empty());
    Problems->setMaximumHeight(110);
    layout->addWidget(problemsTitle);
    layout->addWidget(Problems);
    pane->setFixedWidth(230);
    return pane;
}

QWidget* ExercisesWindow::CreateExercisePane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    Title = Wrapped(pane);
    QFont bold = Title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    Title->setFont(bold);
    Statement = Wrapped(pane);
    HintButton = new QPushButton(tr("Υπόδειξη"), pane);
    connect(HintButton, &QPushButton::clicked, this, &ExercisesWindow::ShowNextHint);
    Hints = Wrapped(pane);
    Hints->setStyleSheet("color: #30508a");
    Checklist = new ExerciseChecklist(pane);
    connect(Checklist, &ExerciseChecklist::AnswerEdited, this, [this](int goal, auto value) {
        if (check_) check_->SetAnswer(static_cast<std::size_t>(goal), value);
        Refresh();
    });
    Result = Wrapped(pane);
    PupilName = new QLineEdit(pane);
    PupilName->setPlaceholderText(tr("Όνομα μαθητή"));
    PupilName->setToolTip(tr("Το όνομα γράφεται στην αναφορά"));
    ReportButton = new QPushButton(tr("Αναφορά PDF…"), pane);
    connect(ReportButton, &QPushButton::clicked, this, &ExercisesWindow::AskForReport);
    RestartButton = new QPushButton(tr("Από την αρχή"), pane);
    connect(RestartButton, &QPushButton::clicked, this, &ExercisesWindow::Restart);
    // Starting again is about the exercise, the name about the report: each on its own row, so
    // the name has room even in a narrow window.
    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(HintButton);
    hintRow->addStretch(1);
    hintRow->addWidget(RestartButton);
    auto* reportRow = new QHBoxLayout;
    reportRow->addWidget(PupilName, 1);
    reportRow->addWidget(ReportButton);
    layout->addWidget(Title);
    layout->addWidget(Statement);
    layout->addLayout(hintRow);
    layout->addWidget(Hints);
    layout->addSpacing(6);
    layout->addWidget(Checklist);
    layout->addWidget(Result);
    layout->addStretch(1);
    layout->addLayout(reportRow);
    return pane;
}

bool ExercisesWindow::Choose(const QString& id) {
    for (std::size_t i = 0; i < catalogue_.exercises.size(); ++i) {
        if (QString::fromStdString(catalogue_.exercises[i].exercise.id) != id) continue;
        if (List->currentRow() == static_cast<int>(i)) ChooseRow(static_cast<int>(i));
        List->setCurrentRow(static_cast<int>(i));
        return true;
    }
    return false;
}

void ExercisesWindow::ChooseRow(int row) {
    const bool valid = row >= 0 && row < static_cast<int>(catalogue_.exercises.size());
    check_.reset();
    if (valid) check_ = std::make_unique<ExerciseCheck>(catalogue_.exercises[row].exercise);
    const Exercise* exercise = check_ ? &check_->Definition() : nullptr;
    Title->setText(exercise ? ExerciseText::In(exercise->title) : tr("Διάλεξε μια άσκηση"));
    Statement->setText(exercise ? ExerciseText::In(exercise->statement) : QString());
    Checklist->SetExercise(exercise);
    hintsShown_ = 0;
    Hints->clear();
    HintButton->setVisible(exercise && !exercise->hints.empty());
    HintButton->setEnabled(true);
    PupilName->setEnabled(valid);
    RestartButton->setEnabled(valid);
    startedAt_ = Now();
    // The bench is read while an exercise is chosen, shown or not: goals met in turn count even
    // while the window is closed.
    if (valid)
        timer_->start();
    else
        timer_->stop();
    Refresh();
}

void ExercisesWindow::ShowNextHint() {
    if (!check_) return;
    const auto& hints = check_->Definition().hints;
    if (hintsShown_ >= static_cast<int>(hints.size())) return;
    QStringList shown;
    for (int i = 0; i <= hintsShown_; ++i) shown << ExerciseText::In(hints[i]);
    ++hintsShown_;
    Hints->setText(shown.join('\n'));
    HintButton->setEnabled(hintsShown_ < static_cast<int>(hints.size()));
}

void ExercisesWindow::Restart() {
    if (!check_) return;
    check_->Restart();
    startedAt_ = Now();
    Refresh();
}

void ExercisesWindow::Refresh() {
    if (check_) {
        check_->Update(readBench_(), static_cast<Real>(Now() - startedAt_) / 1000);
        Checklist->Show(*check_);
    }
    ShowResult();
}

void ExercisesWindow::ShowResult() {
    const bool solved = check_ && check_->Solved();
    ReportButton->setEnabled(solved);
    if (!solved) {
        Result->clear();
        return;
    }
    QStringList lines{QStringLiteral("<b>%1</b>")
                          .arg(tr("Μπράβο! Η άσκηση λύθηκε σε %1.")
                                   .arg(ExerciseText::Duration(*check_->SolvedAt())))};
    for (const VesselReading& vessel : check_->SolvedReadings().vessels)
        lines << ExerciseText::Summary(check_->SolvedReadings(), vessel).toHtmlEscaped();
    Result->setText(lines.join(QStringLiteral("<br>")));
}

bool ExercisesWindow::SaveReport(const QString& path, QString* error) {
    if (!check_ || !check_->Solved()) {
        if (error) *error = tr("Η άσκηση δεν έχει λυθεί ακόμα.");
        return false;
    }
    return WriteExerciseReport(path, *check_, PupilName->text().trimmed(), error);
}

void ExercisesWindow::AskForReport() {
    if (!check_ || !check_->Solved()) return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = QString::fromStdString(check_->Definition().id);
    if (!PupilName->text().trimmed().isEmpty()) name += '-' + PupilName->text().trimmed();
    // A name is a file name here, not a path.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Αποθήκευση αναφοράς"), QDir(folder).filePath(name + QStringLiteral(".pdf")),
        tr("Έγγραφα PDF (*.pdf)"));
    if (path.isEmpty()) return;
    QString error;
    if (!SaveReport(path, &error)) ShowMessage(error);
}
