// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <optional>

#include "BenchKeeper.h"
#include "CommandLine.h"
#include "DisplayGuard.h"
#include "KemraForm.h"
#include "Language.h"
#include "PictureIcon.h"
#include "Services.h"
#include "Version.h"
#include "WindowState.h"

namespace {

void SetNames() {
    QCoreApplication::setApplicationName("kemra");
    QCoreApplication::setApplicationVersion(ProgramVersion());
}

// The command line is read before the window system is touched, so help, version and a wrong
// option work without a display. Returns the exit code when the program should not start.
std::optional<int> ReadCommandLine(int argc, char* argv[], TCommandLine& options,
                                   QString& noDisplay) {
    QCoreApplication core(argc, argv);
    SetNames();
    UseLanguage(LanguageFromEnvironment());
    TCommandLineResult result = ParseCommandLine(QCoreApplication::arguments());
    if (!result.Options.Language.isEmpty() && result.Options.Language != CurrentLanguage()) {
        // Read again for the help and the errors in the language asked for.
        UseLanguage(result.Options.Language);
        result = ParseCommandLine(QCoreApplication::arguments());
    }
    std::fputs(result.Output.toLocal8Bit().constData(), stdout);
    std::fputs(result.Errors.toLocal8Bit().constData(), stderr);
    options = result.Options;
    noDisplay = NoDisplayMessage();
    return result.ExitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    TCommandLine options;
    QString noDisplay;
    if (const std::optional<int> exitCode = ReadCommandLine(argc, argv, options, noDisplay))
        return *exitCode;

    std::optional<TDisplayGuard> guard(std::in_place, noDisplay);
    QApplication app(argc, argv);
    guard.reset();
    SetNames();
    // The translations went with the command line's application object.
    UseLanguage(options.Language.isEmpty() ? CurrentLanguage() : options.Language);
    QApplication::setApplicationDisplayName(TKemraForm::tr("Κέμρα"));
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName("kemra");
    int result = 0;
    {
        TKemraForm form;
        form.ExerciseFolders = options.ExerciseFolders;
        // The first frame needs no icon: the pictures are decoded once the bench is on the screen.
        QObject::connect(&form, &TKemraForm::Painted,
                         [] { QApplication::setWindowIcon(ProgramIcon()); });
        RestoreWindowState(form);
        form.SetZoom(KeptBenchZoom());
        form.show();
        // The bench is kept in the user's data folder, and comes back from there.
        form.Keeper->AutosaveInto(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        form.Keeper->StartWith(options.File, options.Fresh);
        if (!options.Exercise.isEmpty()) form.OpenExercise(options.Exercise);
        result = QApplication::exec();
    }
    SetSoundChannel(nullptr);  // release the audio backend while Qt still runs
    return result;
}
