// SPDX-License-Identifier: GPL-3.0-or-later
// Why a bench file could not be read or written, with the field or file it concerns; Message()
// says it to the user.
#pragma once

#include <QCoreApplication>
#include <QString>

enum class BenchProblem : std::uint8_t {
    None,
    Unreadable,  // the file cannot be opened or read
    Unwritable,  // the file cannot be written
    TooLarge,    // refused before reading
    NotJson,
    NotBenchFile,  // no format name, or another one
    NewerVersion,
    MissingField,
    WrongType,
    NotFinite,  // NaN or infinity
    Negative,
    OutOfRange,    // above a vessel's capacity or a container's start, or past another bound
    UnknownValue,  // a kind, code, mode or text the program does not know
    TooManyItems,
    DuplicateId,
    NotOneBin,
    MissingItem,     // an engagement names an item the file does not hold
    ImpossiblePair,  // an engagement the bench cannot make
    Inconsistent,    // contents or a pour that no use of the bench leads to
};

// The context of the texts bench files give the user.
class BenchFileText {
    Q_DECLARE_TR_FUNCTIONS(BenchFileText)
};

struct BenchFileError {
    BenchProblem problem = BenchProblem::None;
    QString where;   // the field (items[2].contents.volume) or the file
    QString detail;  // the value, the limit, the system's reason

    explicit operator bool() const { return problem != BenchProblem::None; }
    // For the user, in the program's language.
    QString Message() const;
};
