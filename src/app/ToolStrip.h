// SPDX-License-Identifier: GPL-3.0-or-later
// The raised strip down the window's left side that holds the buttons, with a two-pixel sunken
// groove between each group of them. The grooves are the strip's own drawing, exactly as a
// horizontal line frame draws itself: a widget each would cost the start its making, showing
// and painting, for two lines of pixels.
#pragma once

#include <QFrame>
#include <QList>
#include <QRect>

class TToolStrip final : public QFrame {
public:
    explicit TToolStrip(QWidget* parent);

    // A groove across the strip at `top` from `left`, `width` pixels long. Returns its index.
    int AddGroove(int left, int top, int width);
    // Moves that groove down or up to `top`.
    void MoveGroove(int index, int top);
    // Where each groove is, in the order they were added.
    const QList<QRect>& Grooves() const { return grooves_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRect> grooves_;
};
