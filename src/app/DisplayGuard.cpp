// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayGuard.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "CommandLine.h"

namespace {

// Swaps in a message handler for the guard's lifetime: ordinary messages are queued with copies of
// their context, while a fatal one prints the prepared line and ends the process. The destructor
// replays the queue to the earlier handler. A handler is a plain function, so the state is
// file-wide and guards must not overlap.
struct THeldMessage {
    QtMsgType Type;
    QByteArray File, Function, Category;
    int Line;
    QString Text;
};

QtMessageHandler previousHandler = nullptr;
QByteArray failureLine;
QList<THeldMessage> held;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(failureLine.constData(), stderr);
        // _Exit runs no exit handlers or destructors, so the flush is done by hand.
        std::fflush(stderr);
        std::_Exit(UsageExitCode);
    }
    held.append({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

TDisplayGuard::TDisplayGuard(QString message) {
    failureLine = message.toLocal8Bit() + '\n';
    previousHandler = qInstallMessageHandler(Hold);
}

TDisplayGuard::~TDisplayGuard() {
    // Restored before the replay, or Hold would queue the messages again.
    qInstallMessageHandler(previousHandler);
    for (const THeldMessage& m : std::exchange(held, {})) {
        const QMessageLogContext context(m.File.isNull() ? nullptr : m.File.constData(), m.Line,
                                         m.Function.isNull() ? nullptr : m.Function.constData(),
                                         m.Category.isNull() ? nullptr : m.Category.constData());
        if (previousHandler)
            previousHandler(m.Type, context, m.Text);
        else
            qt_message_output(m.Type, context, m.Text);
    }
}
