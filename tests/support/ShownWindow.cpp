// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownWindow.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

// Delivers only the queued update requests before grabbing, and returns RGB32 so that every grab
// has one pixel format.
QImage ShownWindow(QWidget* window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}
