// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window beside the bench: the list of exercises, the chosen one's statement and
// hints, its goals ticking themselves as the bench meets them, and once all are met the time
// taken, the readings and a report to save.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ExerciseCheck.h"
#include "ExerciseFile.h"
#include "ExerciseReport.h"

enum class ExerciseProgress : std::uint8_t;

class ExerciseChecklist;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

class ExercisesWindow : public QWidget {
    Q_OBJECT
public:
    using BenchReader = std::function<BenchReadings()>;
    ExercisesWindow(ExerciseCatalogue catalogue, BenchReader readBench, QWidget* parent = nullptr);
    ~ExercisesWindow() override;

    // Chooses an exercise by its id; false when there is none by that name. The time starts now.
    bool Choose(const QString& id);
    // Reads the bench and updates the checklist; the window's timer calls it while shown.
    void Refresh();
    // Writes the report of the solved exercise; false (with `error`) when it cannot.
    bool SaveReport(const QString& path, QString* error = nullptr);
    // The file name the report is offered under ("05-salt-water-10-Ελένη.pdf"); nullopt, with
    // `error` saying why, when the pupil's name makes it too long for a file name.
    std::optional<QString> ReportFileName(QString* error) const;
    // Clears the bench for an exercise to start on, keeping the bench it had for undo; called
    // when an exercise is chosen and when it is started again.
    void SetBenchCleaner(std::function<void()> clean) { cleanBench_ = std::move(clean); }
    // Where the report finds the notebook and the graph shown.
    void SetNotebookReader(std::function<ReportNotebook()> read) { readNotebook_ = std::move(read); }
    // Milliseconds since some fixed moment; tests set their own.
    void SetClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

    // How far the pupil has gone with the exercise of that row of the list, in this session.
    ExerciseProgress ProgressAt(int row) const;
    const ExerciseCatalogue& Catalogue() const { return catalogue_; }
    const ExerciseCheck* Check() const { return check_.get(); }

    // Components, for the tests and the screenshots.
    QListWidget* List = nullptr;
    QListWidget* Problems = nullptr;
    QLabel* Title = nullptr;
    QLabel* Statement = nullptr;
    QPushButton* HintButton = nullptr;
    QLabel* Hints = nullptr;
    ExerciseChecklist* Checklist = nullptr;
    QLabel* Result = nullptr;
    QLineEdit* PupilName = nullptr;
    QPushButton* ReportButton = nullptr;
    QPushButton* RestartButton = nullptr;

    static constexpr int RefreshMs = 200;

private:
    QWidget* CreateListPane();
    QWidget* CreateExercisePane();
    void ChooseRow(int row);
    void ShowNextHint();
    void ShowExercise();
    void ShowHints();
    // The chosen exercise with the numbers of the pupil named now.
    QString PupilKey() const;
    Exercise PupilsExercise(int row) const;
    // The list's titles with the numbers of the pupil named now: a raw "{salt}" means nothing.
    void ShowListTitles();
    void DrawAgain();
    void ShowProgress(int row);
    void Restart();
    void AskForReport();
    void ShowResult();
    qint64 Now() const { return clock_(); }

    ExerciseCatalogue catalogue_;
    BenchReader readBench_;
    std::function<void()> cleanBench_;
    std::function<ReportNotebook()> readNotebook_;
    std::unique_ptr<ExerciseCheck> check_;
    std::vector<ExerciseProgress> progress_;  // one per exercise of the list
    int chosenRow_ = -1;
    std::function<qint64()> clock_;
    qint64 startedAt_ = 0;
    QTimer* timer_ = nullptr;
    QElapsedTimer elapsed_;
};
