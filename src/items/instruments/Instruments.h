// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments: the electronic balance, the concentration meter and the glass rod. What they
// stand on or in, and what they read, is the bench model's; they show it.
#pragma once

#include <QTimer>

#include "BenchItem.h"
#include "Matter.h"
#include "StirPath.h"

class TVessel;

class TBalance final : public TBenchItem {
    Q_OBJECT
public:
    explicit TBalance(QWidget* bench);

    // The number on the display.
    Real Reading = 0;
    // The vessel standing on it.
    TVessel* Load() const;
    bool SwitchedOn() const { return State().power == Switch::On; }

    static constexpr QRect SwitchArea{QPoint(85, 62), QPoint(120, 78)};      // (85,62)-(121,79)
    static constexpr QRect DisplayWindow{QPoint(161, 39), QPoint(273, 55)};  // in the picture

    void SetSwitchedOn(bool value);
    // Shows a number on the display.
    void SetReading(Real value);
    void DrawDisplay();
    // The text the display shows for the reading, e.g. "100,00 g".
    QString DisplayText() const;

    void ShowDisplay() override { SetReading(State().reading); }
    void PutOnPan(TBenchItem& load) override;
    void MouseDown(Qt::MouseButton button, QPoint pos) override;
    void MouseMove(QPoint pos) override;
    void MouseUp(Qt::MouseButton button, QPoint pos) override;
    // The keyboard's click is the switch.
    QPoint ClickPoint() const override { return SwitchArea.center(); }

protected:
    void Paint(QPainter& painter) override;
    // The switch is never held back: it lets nothing go.
    bool PressLetsGo(QPoint pos) const override {
        return !SwitchArea.contains(pos) && TBenchItem::PressLetsGo(pos);
    }
};

// What the meter and the rod share: they stand in a vessel, ignore the mouse while they do, and
// otherwise move from where they were last put down (a left press first takes them back there).
class TProbe : public TBenchItem {
    Q_OBJECT
public:
    // The vessel it stands in.
    TVessel* Vessel() const;

    void ShowRebuilt(const Place& place) override;
    void GoHome() override;
    // The part within `vessel`, when it stands upright, is the vessel's to show through its glass
    // and to take the clicks: the probe neither paints nor takes the mouse there. None without
    // a vessel. The vessel calls it whenever it takes the probe in or moves or tilts with it:
    // the bench model tells of these before the probe's own side of the engagement is set.
    void LeaveToVessel(const TVessel* vessel);
    void StandIn(const TBenchItem& vessel) override;
    void ShowZoom() override;

    void MouseDown(Qt::MouseButton button, QPoint pos) override;
    void MouseMove(QPoint pos) override;
    void MouseUp(Qt::MouseButton button, QPoint pos) override;

protected:
    using TBenchItem::TBenchItem;
    // Dipped, the part within the vessel stays the vessel's. Qt repaints the bench, and the vessel
    // on it, where a masked item was and is; the mask follows the move.
    void moveEvent(QMoveEvent* event) override;

private:
    // The part within the vessel that the mask leaves out, and the size it was cut from; none
    // while the probe is whole.
    struct LeftPart {
        QSize size;
        QRect within;
        bool operator==(const LeftPart&) const = default;
    };
    std::optional<LeftPart> leftToVessel_;
};

class TPycnometer final : public TProbe {
    Q_OBJECT
public:
    explicit TPycnometer(QWidget* bench);

    // What the display shows: the bench model's reading and unit.
    QString ReadingText() const;  // e.g. "33,3"
    QString UnitText() const;     // "%w/v", "%v/v", or empty before the first
    void DrawDisplay();

    void ShowDisplay() override { DrawDisplay(); }
};

class TRod final : public TProbe {
    Q_OBJECT
public:
    explicit TRod(QWidget* bench);

    int Step = 1;
    QTimer* Timer = nullptr;

    // Starts the swing's timer for a stir, once a stir: where no timer can be had, the user is
    // told once, and the next stir asks again.
    void StartTimer();
    // Makes the swing's timer, or tells the user there is none to be had.
    void MakeTimer();
    void StirTick();

    void ShowStirring() override;
    void GoHome() override;
    void ShowRebuilt(const Place& place) override;
    QRect ShownPart() const override;
    void ShowBehindChanged() override;

protected:
    void Paint(QPainter& painter) override;

private:
    // While it stirs, the widget covers the rod's whole swing and the rod moves within it: a step
    // repaints the strip it left and the one it entered, where moving a masked widget would have
    // Qt work out the bench's regions anew (most of a step's cost).
    struct Swing {
        QPoint at;   // the rod's top left in the widget
        QSize size;  // the rod's own
    };
    std::optional<Swing> swing_;
    // The rod's picture on the bench's background, with a margin of it all round, and that
    // background: what an opaque swing paints.
    QImage framed_;
    QColor framedOn_;

    // Whether no other item lies behind the swing, so that only the bench's background would show
    // around the rod: the rod then paints it itself and Qt need not paint the bench first.
    bool AloneBehind() const;
    QBrush BenchBackground() const;
    // Opaque while alone behind its swing; when that changes, the whole swing is repainted.
    void ShowOpaque();
    // One step of the swing in `vessel`, along `path`.
    void SwingBy(QPoint by, StirPath path, TVessel& vessel);
    // The widget grows to cover every place the path takes the rod to from this step on.
    void BeginSwing(StirPath path);
    // The widget is the rod's own size again, where the rod shows.
    void EndSwing();

    bool timerAsked_ = false;  // this stir has asked for its timer
};
