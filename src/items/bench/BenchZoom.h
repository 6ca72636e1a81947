// SPDX-License-Identifier: GPL-3.0-or-later
// How large the bench is drawn: its units (the pictures' own pixels, in which the model, the
// gestures and the drawing work) against the pixels of the visible area. A zoom of 2 draws every
// picture pixel as a square of 2 × 2, as a screen of twice the density does; 1.5 is the one step
// that is not whole, where a picture pixel takes one or two screen pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cmath>

class BenchZoom {
public:
    // The steps the keys and the tool strip go through.
    static constexpr std::array<double, 4> Steps{1, 1.5, 2, 3};

    constexpr BenchZoom() = default;
    // A factor that is no step gives the nearest step below it (1 below the first).
    explicit BenchZoom(double factor);

    double Factor() const { return factor_; }
    bool operator==(const BenchZoom&) const = default;
    // The next step up or down; the last or the first stays where it is.
    BenchZoom In() const;
    BenchZoom Out() const;

    // Units to pixels: a place goes to the nearest pixel, a size to the whole pixels it fills.
    // At 1 nothing is worked out: a stirring rod asks at every step.
    int ToPixels(int units) const {
        return factor_ == 1 ? units : static_cast<int>(std::floor(units * factor_ + 0.5));
    }
    QPoint ToPixels(QPoint units) const { return {ToPixels(units.x()), ToPixels(units.y())}; }
    QSize ToPixels(QSize units) const {
        if (factor_ == 1) return units;
        return {static_cast<int>(std::floor(units.width() * factor_)),
                static_cast<int>(std::floor(units.height() * factor_))};
    }
    // An item's widget: its place and its size, so that its size does not change as it moves.
    QRect ToPixels(const QRect& units) const {
        return {ToPixels(units.topLeft()), ToPixels(units.size())};
    }
    // The unit a pixel lies in; for places and sizes made by ToPixels, the units they came from.
    int ToUnits(int pixels) const {
        return factor_ == 1 ? pixels : static_cast<int>(std::floor((pixels + 0.5) / factor_));
    }
    QPoint ToUnits(QPoint pixels) const { return {ToUnits(pixels.x()), ToUnits(pixels.y())}; }
    QSize ToUnits(QSize pixels) const {
        return {ToUnits(pixels.width()), ToUnits(pixels.height())};
    }
    QRect ToUnits(const QRect& pixels) const {
        return {ToUnits(pixels.topLeft()), ToUnits(pixels.size())};
    }

    // Every pixel that shows something of a rectangle of units: what to repaint for them.
    QRect PixelsCovering(const QRect& units) const;
    // Every unit seen in a rectangle of pixels: what to paint for them.
    QRect UnitsCovering(const QRect& pixels) const;

private:
    double factor_ = 1;
};
