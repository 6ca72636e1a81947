// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise files: JSON that a teacher writes (docs/exercises.md). Each file is read whole and
// checked whole; a bad one gives one message naming the file and the field at fault, and never a
// half-read exercise.
#pragma once

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "Exercise.h"

inline constexpr int ExerciseFormatVersion = 1;

struct ExerciseFileProblem {
    QString file;          // the path as given
    QString field;         // e.g. "goals[2].volume.tolerance"; empty for the file as a whole
    QString message;       // what is wrong, for the teacher
    QString Text() const;  // "file: field: message"
};

// Reads an exercise from JSON text; `file` names it in messages and gives the id (its base name).
std::variant<Exercise, ExerciseFileProblem> ParseExercise(const QByteArray& json,
                                                          const QString& file);
std::variant<Exercise, ExerciseFileProblem> ReadExerciseFile(const QString& path);

struct LoadedExercise {
    Exercise exercise;
    QString file;
};

struct ExerciseCatalogue {
    std::vector<LoadedExercise> exercises;  // folder by folder, by file name within each
    std::vector<ExerciseFileProblem> problems;
    const LoadedExercise* Find(const QString& id) const;
};

// Every *.json file of the folders, in order; a missing folder is skipped. An id already taken
// by an earlier file is a problem of the later one.
ExerciseCatalogue LoadExercises(const QStringList& folders);

// The exercises that come with the program (compiled in).
QString ShippedExercisesFolder();
// Where a teacher puts exercise files for this user: "exercises" in the program's data folder.
QString UserExercisesFolder();
