// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal Qt Widgets window, for comparison with the program's start-up and memory. It quits
// as soon as its first paint is done when KEMRA_QUIT_AFTER_PAINT is set.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        if (qEnvironmentVariableIsSet("KEMRA_QUIT_AFTER_PAINT"))
            QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Window window;
    window.resize(572, 358);
    window.setWindowTitle("minimal");
    window.show();
    return QApplication::exec();
}
