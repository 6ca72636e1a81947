// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the exercise reader shares between the file's top level and its goals: a field path
// for messages, and typed reads that stop at the first fault.
#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include "Exercise.h"

namespace exercise_file {

// The messages' context for translation.
class ExerciseFileText {
    Q_DECLARE_TR_FUNCTIONS(ExerciseFileText)
};

// The first fault found; the reader stops there.
struct Fault {
    QString field;
    QString message;
};

inline QString Join(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + '.' + key;
}
inline QString Item(const QString& path, qsizetype index) {
    return QStringLiteral("%1[%2]").arg(path).arg(index + 1);  // counted from 1, as teachers do
}

// Fails on any key of `object` not in `known`: a misspelt condition must not quietly vanish.
void OnlyKnownKeys(const QJsonObject& object, const QString& path, const QStringList& known);
QJsonObject ObjectAt(const QJsonValue& value, const QString& path);
Real NumberAt(const QJsonValue& value, const QString& path);
QString StringAt(const QJsonValue& value, const QString& path);
bool BoolAt(const QJsonValue& value, const QString& path);
int PositiveIntAt(const QJsonValue& value, const QString& path);
// A text per language; every language of `languages` must be there (none given: at least one).
Texts TextsAt(const QJsonValue& value, const QString& path, const QStringList& languages);

// A goal; a condition's value may name one of the exercise's `numbers`.
Goal GoalAt(const QJsonValue& value, const QString& path, std::size_t index,
            const QStringList& languages, const std::vector<NumberRange>& numbers);

}  // namespace exercise_file
