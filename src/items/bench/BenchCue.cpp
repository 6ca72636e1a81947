// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchCue.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
bool shownAtStart = true;
// Whether the program has drawn a frame yet (see Paint).
bool pastFirstFrame = false;
}  // namespace

void BenchCue::SetShownAtStart(bool shown) {
    shownAtStart = shown;
}

BenchCue::BenchCue(QWidget* surface)
    : QObject(surface), surface_(surface), shown_(shownAtStart), opacity_(shownAtStart ? 1 : 0) {
    fade_.setStartValue(1.0);
    fade_.setEndValue(0.0);
    fade_.setDuration(FadeMs);
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toReal();
        surface_->update();
    });
    connect(&fade_, &QVariantAnimation::finished, this, &BenchCue::FinishFade);
}

void BenchCue::Show() {
    fade_.stop();
    shown_ = true;
    opacity_ = 1;
    surface_->update();
}

void BenchCue::Fade() {
    if (!shown_) return;
    shown_ = false;
    if (surface_->isVisible()) {
        fade_.start();
    } else {
        FinishFade();
    }
}

void BenchCue::FinishFade() {
    fade_.stop();
    opacity_ = 0;
    surface_->update();
}

void BenchCue::Paint(QPainter& painter, const QRect& area) const {
    if (opacity_ <= 0) return;
    // The program's first frame is pictures only. Text needs the font database, and reading it
    // costs more than the whole rest of start-up; the cue follows one frame later, too soon for
    // anyone to miss it.
    if (!pastFirstFrame) {
        pastFirstFrame = true;
        QTimer::singleShot(0, surface_, qOverload<>(&QWidget::update));
        return;
    }
    const QString lines[] = {
        tr("← Υλικά και όργανα: το δεύτερο κουμπί αριστερά (Ctrl+M)."),
        tr("Αριστερό κουμπί: σύρετε ένα αντικείμενο για να το μετακινήσετε· ένα κλικ το "
           "βγάζει από τον ζυγό, το πυκνόμετρο ή τη ράβδο."),
        tr("Δεξί κουμπί: σύρετε ένα αντικείμενο πάνω σε άλλο για να αδειάσετε ή να το "
           "τοποθετήσετε· πράσινα πλαίσια δείχνουν πού μπορεί να πάει."),
        tr("Διπλό κλικ σε ποτήρι: η πυκνότητα του περιεχομένου του."),
    };
    painter.save();
    painter.setOpacity(opacity_);
    painter.setPen(QColor(90, 90, 90));
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    painter.setFont(font);
    // The first line stands level with the materials button, the second of the strip on the
    // bench's left, at which its arrow points.
    const int margin = 12;
    const int materialsMiddle = 52;
    QRect box =
        area.adjusted(margin, materialsMiddle - QFontMetrics(font).height() / 2, -margin, -margin);
    box.setWidth(std::min(box.width(), 520));
    for (const QString& line : lines) {
        const QRect used = painter.boundingRect(box, Qt::TextWordWrap, line);
        painter.drawText(box, Qt::TextWordWrap, line);
        box.setTop(used.bottom() + QFontMetrics(font).height() / 2);
    }
    painter.restore();
}
