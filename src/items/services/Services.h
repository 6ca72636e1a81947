// SPDX-License-Identifier: GPL-3.0-or-later
// The few platform services the bench items use, each behind a seam that tests can replace:
// modal messages, pictures compiled into the program, timers, and the one sound channel.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class QTimer;

// --- Messages -----------------------------------------------------------------------------
// Shows a modal message box with the text; tests install a sink that records it instead.
void ShowMessage(const QString& text);
using MessageSink = std::function<void(const QString&)>;
// Installs a sink and returns the previous one; an empty sink restores the message box.
MessageSink SetMessageSink(MessageSink sink);
// A message box titled `title` with a button `button` beside OK that calls `action`. A message
// sink hears the text alone; the button is pressed there when a button sink says so.
void ShowMessage(const QString& title, const QString& text, const QString& button,
                 const std::function<void()>& action);
// Answers, for a message under a sink, whether its button is pressed (tests only).
using ButtonSink = std::function<bool(const QString& title, const QString& button)>;
ButtonSink SetButtonSink(ButtonSink sink);

// --- Pictures ------------------------------------------------------------------------------
// Loads a picture by name, ignoring case, with the colour of its bottom-left pixel made
// transparent. nullopt when there is no such picture.
std::optional<QImage> LoadPicture(const QString& name);
// The picture as stored, without the colour made transparent; a picture stored with an alpha
// channel (an icon) keeps it. For icons and tests.
std::optional<QImage> LoadRawPicture(const QString& name);
// Makes the named pictures unavailable, as if they had not been built in (tests only).
void SetMissingPictures(const QStringList& names);

// --- Timers --------------------------------------------------------------------------------
// A running precise timer owned by `owner`, or nullptr when no timer can be had.
QTimer* CreateTimer(QObject* owner, int intervalMs, std::function<void()> tick);
// Makes CreateTimer fail, as when the system has no timers left (tests only).
void SetTimersAvailable(bool available);

// --- Sound ---------------------------------------------------------------------------------
// One channel for the whole program: playing a sound replaces the one playing.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    // Plays the wave file of that name (see LocateSound), looped. Failures are ignored.
    virtual void PlayLooped(const QString& fileName) = 0;
    virtual void StopAll() = 0;
    // Gets the files ready ahead, so that the first pour sounds from its first step.
    virtual void Prepare(const QStringList& fileNames) { (void)fileNames; }
    // Whether the file is ready to start at once.
    virtual bool Prepared(const QString& fileName) const {
        (void)fileName;
        return false;
    }
};
// Where the sound file of that name is: the working directory first, then the data folder (an
// installed program started from a desktop menu runs elsewhere). Empty when neither has it.
QString LocateSound(const QString& fileName, const QString& dataFolder);
// The installed data folder, beside the program's own folder.
QString SoundDataFolder();
SoundChannel& Sound();
// Replaces the channel (tests install a recording fake); returns the previous one.
std::unique_ptr<SoundChannel> SetSoundChannel(std::unique_ptr<SoundChannel> channel);

// --- Modules -------------------------------------------------------------------------------
// Where the program's own modules (sound, graphs) are: beside the program (the build folder),
// then in the program's folder of the installed library tree.
QStringList ModuleFolders();
// Looks in these folders instead (tests, whose programs lie elsewhere in the build folder).
void SetModuleFolders(const QStringList& folders);
