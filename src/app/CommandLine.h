// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: what it accepts, its help and version texts, and the message for a
// display that cannot be opened. Read before any window exists, so `kemra --help` works anywhere.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

// What the user asked for on the command line. A feature with an option of its own adds a field
// here, declares the option in AddOptions and reads it in ReadOptions (CommandLine.cpp).
struct TCommandLine {
    QString Language;  // --lang: the code of the language asked for; empty to follow the system
    QStringList ExerciseFolders;  // --exercises DIR, each an existing folder of exercise files
    QString Exercise;             // --exercise ID: the exercise to open at start
    bool Fresh = false;           // --fresh: an empty bench, not the one the last run left
    QString File;                 // a bench file to open at the start
};

// The outcome of reading the arguments: either run with these options, or end at once with an
// exit code and the texts for standard output and standard error.
struct TCommandLineResult {
    TCommandLine Options;
    std::optional<int> ExitCode;  // set: do not start, end with this code
    QString Output;               // for standard output (help, version)
    QString Errors;               // for standard error (a bad argument and the usage line)
};

class TCommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(TCommandLineTexts)
};

// Exit code for a command line that cannot be followed, and for a display that cannot be opened.
inline constexpr int UsageExitCode = 2;

// Reads the arguments, program name first (QCoreApplication::arguments()).
TCommandLineResult ParseCommandLine(const QStringList& arguments);

// The one line shown when the window system cannot be reached; names the display asked for.
QString NoDisplayMessage();
