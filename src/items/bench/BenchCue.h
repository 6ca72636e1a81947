// SPDX-License-Identifier: GPL-3.0-or-later
// The cue a newcomer sees on an empty bench: where the materials are, what the left and the right
// button do. It is drawn on the bench itself, behind the items, in the window's language; it
// fades when the first item comes and comes back when the user asks for it (the help window).
#pragma once

#include <QObject>
#include <QVariantAnimation>

class QPainter;
class QWidget;

class BenchCue : public QObject {
    Q_OBJECT
public:
    // Shown on `surface` from the start, if new windows show it.
    explicit BenchCue(QWidget* surface);

    // Whether the bench of a new window starts with the cue (tests look at a plain bench).
    static void SetShownAtStart(bool shown);

    // Whether the cue is wanted now (it may still be fading in or out).
    bool Shown() const { return shown_; }
    // How strongly it is drawn, 0 to 1.
    qreal Opacity() const { return opacity_; }
    // Back again, at once.
    void Show();
    // An item has come: the cue fades away, or goes at once while the bench is not on screen.
    void Fade();
    // The fade's end, as its animation reaches it.
    void FinishFade();

    void Paint(QPainter& painter, const QRect& area) const;

    static constexpr int FadeMs = 600;

private:
    QWidget* surface_;
    QVariantAnimation fade_;
    bool shown_ = true;
    qreal opacity_ = 1;
};
