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
#include "ExerciseNumbers.h"
#include "ExerciseProgress.h"
#include "ExerciseReport.h"
#include "ExerciseText.h"
#include "Services.h"

namespace {

// Runs one exercise at a time against the bench. Choosing a row builds a new ExerciseCheck, cleans
// the bench, resets the start time and starts a timer; on each tick Refresh passes the bench
// readings and the seconds gone to the check, then updates the checklist, the row's progress and
// the result. With nothing chosen check_ is null, and the slots that need it return early. The
// pupil's name seeds the drawn numbers, so editing it can replace the check midway. List rows,
// catalogue_.exercises and progress_ share one index and must stay in step. The report is written
// only from a solved check.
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
    // Must be set before ChooseRow below, which calls Now; SetClock can replace it later.
    clock_ = [this] { return elapsed_.elapsed(); };
    timer_ = new QTimer(this);
    timer_->setInterval(RefreshMs);
    connect(timer_, &QTimer::timeout, this, &ExercisesWindow::Refresh);
    // The list pane comes first and fills in the titles as the file has them, since PupilName does
    // not exist until the exercise pane is made. ShowListTitles then rewrites them with drawn
    // numbers.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(CreateListPane());
    layout->addWidget(CreateExercisePane(), 1);
    ShowListTitles();
    resize(640, 420);
    // Puts the window in its state with no exercise: prompt as title, name field and buttons
    // disabled, timer stopped.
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
        // Giving List as the parent appends the item, which keeps its row equal to the exercise's
        // index in the catalogue.
        auto* item = new QListWidgetItem(ExerciseText::In(loaded.exercise.title), List);
        item->setToolTip(loaded.file);
        // Added before ShowProgress, which looks up the entry of the row just appended.
        progress_.push_back(ExerciseProgress::Untouched);
        ShowProgress(List->count() - 1);
    }
    // Chosen by selecting it: the list makes its first row current by itself when it takes the
    // focus, and that must not start an exercise (which clears the bench).
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    // Clearing the selection arrives here too, as row -1, and drops the exercise.
    connect(List, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = List->selectedItems();
        ChooseRow(selected.isEmpty() ? -1 : List->row(selected.constFirst()));
    });
    layout->addWidget(List, 1);
    Problems = new QListWidget(pane);
    Problems->setObjectName("ExerciseProblems");
    for (const ExerciseFileProblem& problem : catalogue_.problems) {
        // The pane is narrow, so the tooltip repeats the text for lines that do not fit.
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
    Hints->setObjectName("ExerciseHints");
    Hints->setStyleSheet("color: #30508a");
    // The hints read so far take the focus from the button once it has no more to give.
    Hints->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Checklist = new ExerciseChecklist(pane);
    connect(Checklist, &ExerciseChecklist::AnswerSubmitted, this,
            [this](int goal, const ExerciseChecklist::Typed& typed) {
                // The answer is judged against the bench as it is now, not as the last tick saw
                // it, and the Refresh that follows shows the verdict without waiting for the next
                // tick.
                if (!check_) return;
                check_->CheckAnswer(static_cast<std::size_t>(goal), typed.value, typed.unit,
                                    readBench_());
                Refresh();
            });
    Result = Wrapped(pane);
    PupilName = new QLineEdit(pane);
    // The pupil's own numbers come from the name: a new name, new numbers.
    connect(PupilName, &QLineEdit::editingFinished, this, &ExercisesWindow::DrawAgain);
    PupilName->setPlaceholderText(tr("Όνομα μαθητή"));
    PupilName->setToolTip(tr("Το όνομα γράφεται στην αναφορά"));
    ReportButton = new QPushButton(tr("Αναφορά PDF…"), pane);
    connect(ReportButton, &QPushButton::clicked, this, &ExercisesWindow::AskForReport);
    RestartButton = new QPushButton(tr("Από την αρχή"), pane);
    connect(RestartButton, &QPushButton::clicked, this, &ExercisesWindow::Restart);
    // Starting again is about the exercise, the name about the report: each on rows of their
    // own, the name across the whole pane, so that it has room even in a narrow window (beside
    // the report's button a 1024-pixel screen left it half its placeholder).
    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(HintButton);
    hintRow->addStretch(1);
    hintRow->addWidget(RestartButton);
    auto* reportRow = new QHBoxLayout;
    reportRow->addStretch(1);
    reportRow->addWidget(ReportButton);
    layout->addWidget(Title);
    layout->addWidget(Statement);
    layout->addLayout(hintRow);
    layout->addWidget(Hints);
    layout->addSpacing(6);
    layout->addWidget(Checklist);
    layout->addWidget(Result);
    layout->addStretch(1);
    layout->addWidget(PupilName);
    layout->addLayout(reportRow);
    return pane;
}

bool ExercisesWindow::Choose(const QString& id) {
    for (std::size_t i = 0; i < catalogue_.exercises.size(); ++i) {
        // Ids are compared in list order, so of two exercises with the same id the first is
        // chosen.
        if (QString::fromStdString(catalogue_.exercises[i].exercise.id) != id) continue;
        // Selecting a row that is already selected emits no change, so it is started again by
        // hand. For another row setCurrentRow changes the selection and the handler calls
        // ChooseRow. Tested before setCurrentRow, or a newly selected row would be started twice.
        if (List->item(static_cast<int>(i))->isSelected()) ChooseRow(static_cast<int>(i));
        List->setCurrentRow(static_cast<int>(i));
        return true;
    }
    return false;
}

void ExercisesWindow::ChooseRow(int row) {
    // Anything outside the catalogue counts as no exercise, not as an error.
    const bool valid = row >= 0 && row < static_cast<int>(catalogue_.exercises.size());
    chosenRow_ = valid ? row : -1;
    check_.reset();
    if (valid) check_ = std::make_unique<ExerciseCheck>(PupilsExercise(row));
    ShowExercise();
    PupilName->setEnabled(valid);
    RestartButton->setEnabled(valid);
    // Readings left from earlier work would tick goals the pupil never met.
    if (valid && cleanBench_) cleanBench_();
    // Taken after the bench is cleaned, so that the cleaning is not counted in the pupil's time.
    startedAt_ = Now();
    // The bench is read while an exercise is chosen, shown or not: goals met in turn count even
    // while the window is closed.
    if (valid)
        timer_->start();
    else
        timer_->stop();
    // Reads the bench at once, which is why the cleaning has to come before it.
    Refresh();
}

QString ExercisesWindow::PupilKey() const {
    // Spaces at the ends, repeated spaces and letter case do not matter: "A  B " and "a b" give
    // the same key. Accents still make a different one.
    return PupilName->text().simplified().toCaseFolded();
}

Exercise ExercisesWindow::PupilsExercise(int row) const {
    // Throws for a row outside the catalogue; callers pass a checked row or one counted from the
    // list.
    const Exercise& exercise = catalogue_.exercises.at(static_cast<std::size_t>(row)).exercise;
    if (exercise.numbers.empty()) return exercise;
    // The seed depends only on the name key and the exercise id. The titles, the chosen exercise
    // and the comparison in DrawAgain rely on the same pair giving the same numbers.
    const DrawnNumbers drawn = DrawNumbers(
        exercise.numbers, NumberSeed(PupilKey().toStdString(), exercise.id));
    // Decimals come from the ranges of the catalogue's own exercise, so each number put into the
    // texts is written to the same precision.
    return WithNumbers(exercise, drawn, [&exercise](Real value) {
        return ExerciseText::DrawnValue(exercise, value).toStdString();
    });
}

void ExercisesWindow::ShowListTitles() {
    for (int row = 0; row < List->count(); ++row)
        List->item(row)->setText(ExerciseText::In(PupilsExercise(row).title));
}

void ExercisesWindow::DrawAgain() {
    // The titles follow the name even when nothing is chosen or the chosen exercise has no numbers
    // to draw.
    ShowListTitles();
    if (!check_ || check_->Definition().numbers.empty()) return;
    const Exercise again = PupilsExercise(chosenRow_);
    // The field also reports the end of editing when it merely loses the focus. With the same
    // numbers the present check stays, and with it the hints taken, the attempts and the time.
    if (again.drawn == check_->Definition().drawn) return;
    // The same exercise with this pupil's numbers, on the bench as it stands.
    check_ = std::make_unique<ExerciseCheck>(again);
    ShowExercise();
    // The new check begins from nothing, so its time does too.
    startedAt_ = Now();
    Refresh();
}

void ExercisesWindow::ShowExercise() {
    // Points into check_ and is good only until that is replaced; ChooseRow and DrawAgain
    // therefore call this method right after changing it.
    const Exercise* exercise = check_ ? &check_->Definition() : nullptr;
    ExerciseText::SetFileText(
        Title, exercise ? ExerciseText::In(exercise->title) : tr("Διάλεξε μια άσκηση"));
    ExerciseText::SetFileText(Statement,
                              exercise ? ExerciseText::In(exercise->statement) : QString());
    Checklist->SetExercise(exercise);
    ShowHints();
    // Hidden when the exercise has no hints at all; ShowHints only disables it when they have run
    // out.
    HintButton->setVisible(exercise && !exercise->hints.empty());
}

void ExercisesWindow::ShowNextHint() {
    // TakeHint moves the count on; when it refuses, the display is left as it is.
    if (!check_ || !check_->TakeHint()) return;
    const bool last = check_->HintsTaken() >= static_cast<int>(check_->Definition().hints.size());
    // A disabled button passes its focus on to the next field, where the next key would land
    // unseen: the hints just read take it instead.
    if (last && focusWidget() == HintButton) Hints->setFocus(Qt::OtherFocusReason);
    ShowHints();
}

void ExercisesWindow::ShowHints() {
    // Built anew from the check's count each time, so the text cannot drift from the hints taken.
    // With none taken the label is hidden and takes no room.
    QStringList shown;
    if (check_)
        for (int i = 0; i < check_->HintsTaken(); ++i)
            shown << ExerciseText::In(check_->Definition().hints[static_cast<std::size_t>(i)]);
    ExerciseText::SetFileText(Hints, shown.join('\n'));
    Hints->setVisible(!shown.isEmpty());
    HintButton->setEnabled(check_ &&
                           check_->HintsTaken() < static_cast<int>(check_->Definition().hints.size()));
}

void ExercisesWindow::Restart() {
    if (!check_) return;
    // The same check goes on, so the drawn numbers stay. The bench is cleaned before Refresh reads
    // it, or the old readings would count for the new attempt.
    check_->Restart();
    if (cleanBench_) cleanBench_();
    startedAt_ = Now();
    Refresh();
}

void ExercisesWindow::Refresh() {
    if (check_) {
        // Converted before the division, so that fractions of a second survive: 1500 ms become
        // 1.5.
        check_->Update(readBench_(), static_cast<Real>(Now() - startedAt_) / 1000);
        Checklist->Show(*check_);
        const int row = chosenRow_;
        const auto at = static_cast<std::size_t>(row);
        if (row >= 0 && at < progress_.size()) {
            // The earlier progress goes in with the check, and the list item is touched only when
            // the outcome differs, not at each tick.
            const ExerciseProgress now = ProgressOf(*check_, progress_[at]);
            if (now != progress_[at]) {
                progress_[at] = now;
                ShowProgress(row);
            }
        }
    }
    // Outside the test for a check, so that an old result is cleared when no exercise is chosen.
    ShowResult();
}

void ExercisesWindow::ShowProgress(int row) {
    QListWidgetItem* item = List->item(row);
    const ExerciseProgress progress = progress_.at(static_cast<std::size_t>(row));
    item->setIcon(ProgressIcon(progress));
    // The icon says nothing to a screen reader; this text does.
    item->setData(Qt::AccessibleDescriptionRole, ProgressText(progress));
}

ExerciseProgress ExercisesWindow::ProgressAt(int row) const {
    return progress_.at(static_cast<std::size_t>(row));
}

void ExercisesWindow::ShowResult() {
    // SolvedAt is dereferenced further down, which is allowed only once this holds.
    const bool solved = check_ && check_->Solved();
    ReportButton->setEnabled(solved);
    if (!solved) {
        Result->clear();
        return;
    }
    QStringList lines{QStringLiteral("<b>%1</b>")
                          .arg(tr("Μπράβο! Η άσκηση λύθηκε σε %1.")
                                   .arg(ExerciseText::Duration(*check_->SolvedAt())))};
    // The label gets rich text here, so each summary is escaped before it is joined to the tags.
    // The readings are those the check holds for the solution, not a new look at the bench.
    for (const VesselReading& vessel : check_->SolvedReadings().vessels)
        lines << ExerciseText::Summary(check_->SolvedReadings(), vessel).toHtmlEscaped();
    Result->setText(lines.join(QStringLiteral("<br>")));
}

bool ExercisesWindow::SaveReport(const QString& path, QString* error) {
    // Callable without the button, so it tests again for itself. A null error pointer is accepted.
    if (!check_ || !check_->Solved()) {
        if (error) *error = tr("Η άσκηση δεν έχει λυθεί ακόμα.");
        return false;
    }
    // The name is printed as typed apart from the outer spaces, unlike the folded key used for
    // drawing numbers. With no notebook reader set, an empty notebook is passed.
    return WriteExerciseReport(path, *check_, PupilName->text().trimmed(), error,
                               readNotebook_ ? readNotebook_() : ReportNotebook{});
}

std::optional<QString> ExercisesWindow::ReportFileName(QString* error) const {
    // The one failure that leaves the error text untouched.
    if (!check_) return std::nullopt;
    const QString id = QString::fromStdString(check_->Definition().id);
    QString name = id;
    const QString pupil = PupilName->text().trimmed();
    if (!pupil.isEmpty()) name += '-' + pupil;
    // A name is a file name here, not a path.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    name += QStringLiteral(".pdf");
    // File systems take names of at most 255 bytes; the file dialog would only grey out its
    // Save button at a longer one, without a word why.
    constexpr int MostBytes = 255;
    // Counted in UTF-8 bytes, not characters: a Greek letter usually takes two, a plain Latin one
    // takes one.
    if (name.toUtf8().size() <= MostBytes) return name;
    if (error) {
        // What is left for the name after the id, the hyphen and the extension. An id of 16 bytes
        // leaves 255 - 21 = 234, told to the pupil as 117 Greek or 234 Latin letters.
        const int room = MostBytes - static_cast<int>((id + QStringLiteral("-.pdf")).toUtf8().size());
        *error = tr("Το όνομα του μαθητή είναι πολύ μεγάλο για όνομα αρχείου (%1 χαρακτήρες). "
                    "Γράψε ένα συντομότερο: χωράνε έως %2 ελληνικά ή %3 λατινικά γράμματα.")
                     .arg(pupil.size())
                     .arg(room / 2)
                     .arg(room);
    }
    return std::nullopt;
}

void ExercisesWindow::AskForReport() {
    if (!check_ || !check_->Solved()) return;
    QString error;
    // Tried before the dialog opens, so a name that is too long is explained first and the cursor
    // put where it can be shortened.
    const std::optional<QString> name = ReportFileName(&error);
    if (!name) {
        ShowMessage(error);
        PupilName->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Αποθήκευση αναφοράς"), QDir(folder).filePath(*name),
        tr("Έγγραφα PDF (*.pdf)"));
    // An empty path means the dialog was cancelled, which is no error.
    if (path.isEmpty()) return;
    if (!SaveReport(path, &error)) ShowMessage(error);
}
