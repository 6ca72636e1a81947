#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "KemraForm.h"
#include "Services.h"

int main(int argc, char* argv[]) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(
            stderr,
            "Κέμρα needs a graphical display, and none was found; to run it without one, "
            "start it under a virtual X server: xvfb-run -s '-screen 0 1024x768x24' ./kemra\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("kemra");
    QApplication::setApplicationDisplayName("Κέμρα");
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName("kemra");
    if (auto icon = LoadRawPicture("KEMRA_ICON"))
        QApplication::setWindowIcon(QPixmap::fromImage(*icon));
    int result = 0;
    {
        TKemraForm form;
        form.show();
        result = QApplication::exec();
    }
    SetSoundChannel(nullptr);  // release the audio backend while Qt still runs
    return result;
}
