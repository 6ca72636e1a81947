// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseProgress.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace {

// Derives an exercise's progress from its check and turns it into an icon and a translated word.
// ProgressOf ranks the check as it stands, with Begun telling a started exercise from an untouched
// one, and merges that with the progress the caller passes in. No state is kept here, so the
// caller has to store the result and hand it back next time.
class ExerciseProgressTexts {
    Q_DECLARE_TR_FUNCTIONS(ExerciseProgressTexts)
};

bool Begun(const ExerciseCheck& check) {
    if (check.HintsTaken() > 0) return true;
    for (std::size_t i = 0; i < check.Goals().size(); ++i)
        if (check.Goals()[i].met || check.AttemptsAt(i).count > 0) return true;
    return false;
}

}  // namespace

ExerciseProgress ProgressOf(const ExerciseCheck& check, ExerciseProgress before) {
    const ExerciseProgress now = check.Solved() ? ExerciseProgress::Solved
                                 : Begun(check) ? ExerciseProgress::Started
                                                : ExerciseProgress::Untouched;
    // Relies on the enumerators being declared in rising order: a check begun afresh ranks as
    // Untouched, yet with Started as `before` the result stays Started.
    return std::max(now, before);
}

QIcon ProgressIcon(ExerciseProgress progress) {
    // Drawn at twice the size it shows, so that it stays sharp on a dense screen too.
    constexpr int Size = 32;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(4, 4, Size - 8, Size - 8);
    const QColor grey(0x9a, 0x9a, 0x9a), green(0x1a, 0x8a, 0x2a);
    switch (progress) {
        case ExerciseProgress::Untouched:
            painter.setPen(QPen(grey, 3));
            painter.drawEllipse(circle);
            break;
        case ExerciseProgress::Started:
            painter.setPen(QPen(green, 3));
            painter.drawEllipse(circle);
            painter.setBrush(green);
            // Angles are in sixteenths of a degree, anticlockwise from three o'clock: 1440 starts
            // at the top and a span of 2880 runs down the left side.
            painter.drawPie(circle, 90 * 16, 180 * 16);  // the left half filled
            break;
        case ExerciseProgress::Solved: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(green);
            painter.drawEllipse(circle);
            QPainterPath tick;
            tick.moveTo(10, 16.5);
            tick.lineTo(14.5, 21);
            tick.lineTo(22.5, 11.5);
            painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
            break;
        }
    }
    painter.end();
    // Set only after drawing, so the coordinates above count all 32 pixels; the icon then measures
    // 16 by 16 in logical units.
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

QString ProgressText(ExerciseProgress progress) {
    switch (progress) {
        case ExerciseProgress::Untouched:
            return ExerciseProgressTexts::tr("δεν ξεκίνησε");
        case ExerciseProgress::Started:
            return ExerciseProgressTexts::tr("ξεκίνησε");
        case ExerciseProgress::Solved:
            return ExerciseProgressTexts::tr("λύθηκε");
    }
    return {};
}
