// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave file a window may write to. Each window holds a lock on its own: the first on
// "autosave.kemra", a second one open on the same data folder on "autosave-2.kemra", and so on,
// so that two windows never write over each other's bench.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

class AutosaveSlot {
public:
    static constexpr int MaxWindows = 9;
    static constexpr const char* FirstName = "autosave.kemra";

    // Takes the first free slot in `folder`; false when every one is held by another window.
    bool Take(const QString& folder);
    bool Taken() const { return number_ > 0; }
    int Number() const { return number_; }  // 1 for the first window
    QString Path() const { return path_; }
    // Whether the window that held the slot before ended without letting go of it: it was
    // killed or crashed, and what its autosave holds is all that is left of its bench.
    bool PreviousHolderDied() const { return died_; }

    // The name the autosave of that slot has.
    static QString NameOf(int number);

private:
    // Temporary files a save that was cut short left beside the autosave: no one else writes
    // there, so they can only be leftovers.
    void RemoveLeftovers() const;

    std::unique_ptr<QLockFile> lock_;
    int number_ = 0;
    QString path_;
    bool died_ = false;
};

// Moves a file the program cannot use out of the way, under a name with today's date and time
// ("autosave-2026-03-05-101502.kemra"), so that nothing overwrites it. The new path, or empty
// when it could not be moved.
QString KeepAside(const QString& path);
