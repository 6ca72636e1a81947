// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the user's experiments: undo and redo of their steps, the bench saved to and opened from
// files, and the autosave that brings the bench back after the window is closed or the program
// dies.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "AutosaveSlot.h"
#include "BenchFileError.h"
#include "BenchHistory.h"

class TKemraForm;

// Asks the user for a file to open (save false) or to save to; empty when they cancel. Tests
// install their own.
using FileChooser = std::function<QString(bool save, const QString& suggested)>;
FileChooser SetFileChooser(FileChooser chooser);

class TBenchKeeper : public QObject {
    Q_OBJECT
public:
    explicit TBenchKeeper(TKemraForm& form);

    static constexpr int AutosaveInterval = 30 * 1000;  // ms
    static constexpr const char* AutosaveName = "autosave.kemra";

    // --- Undo -------------------------------------------------------------------------------
    // A step of the user's begins: a press of a button or a key in the window, a menu command.
    // What the bench became since the last one began is the last step, kept for undo when it
    // changed how the bench is arranged (not only what running pours change by themselves).
    void UserStep();
    void Undo();
    void Redo();
    const BenchHistory& History() const { return history_; }

    // --- Autosave ---------------------------------------------------------------------------
    // Saves the bench into this folder from now on, every half minute while it changes and when
    // the window closes. Another window open on the same folder keeps its autosave apart, under
    // a name of its own, and the user is told.
    void AutosaveInto(const QString& folder);
    QString AutosavePath() const;
    // The bench the program starts with: the file asked for, or else (also when that file does
    // not open) the one the last run left, unless a fresh start was asked for. Neither is a step
    // to take back. An autosave that cannot be read is kept aside under another name, never
    // written over; nothing is autosaved before the bench differs from the one it started with.
    void StartWith(const QString& file, bool fresh);
    // Saves the bench if it changed since the last autosave (the timer's tick, the window
    // closing).
    void AutosaveNow();
    bool AutosaveRunning() const { return autosave_.isActive(); }
    // The window closes: the last autosave, then its file is free for the next window.
    void CloseAutosave();

    // --- Files ------------------------------------------------------------------------------
    // Each tells the user when it fails; a bench that cannot be opened leaves the bench as it was.
    bool Open(const QString& path);
    bool SaveTo(const QString& path);
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    QString FilePath() const { return file_; }
    // The bench was cleaned: it is no file's any more, and the title says no file's name, so
    // that a save does not overwrite the file with an empty bench.
    void ForgetFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows a kept bench in place of the one there (undo, redo, a file), which is where the next
    // step begins.
    void Show(const SavedBench& bench);
    void Settle();
    bool MayReplaceBench() const;
    void RestoreAutosave();
    void KeepBrokenAutosave(const BenchFileError& error);
    void SetFile(const QString& path);

    TKemraForm& form_;
    BenchHistory history_;
    std::optional<SavedBench> settled_;  // the bench as the step in progress found it
    bool userActed_ = false;             // a step of the user's began since settled_ was taken
    QTimer autosave_;
    AutosaveSlot slot_;
    std::optional<SavedBench> autosaved_;  // what the autosave file holds
    bool autosaveFailed_ = false;
    QString file_;
};
