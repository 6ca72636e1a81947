// The instruments: the electronic balance, the concentration meter and the glass rod.
#pragma once

#include <QPointer>
#include <QTimer>

#include "BenchItem.h"
#include "Matter.h"

class TVessel;

class TBalance final : public TBenchItem {
    Q_OBJECT
public:
    explicit TBalance(QWidget* bench);

    Real Reading = 0;
    std::uint8_t SwitchedOn = 0;
    QPointer<TVessel> Load;  // the vessel standing on it

    static constexpr QRect SwitchArea{QPoint(85, 62), QPoint(120, 78)};      // (85,62)-(121,79)
    static constexpr QRect DisplayWindow{QPoint(161, 39), QPoint(273, 55)};  // in the picture

    void SetSwitchedOn(std::uint8_t value);
    void SetReading(Real value);
    void DrawDisplay();
    // The text the display shows for the reading, e.g. "100,00 g".
    QString DisplayText() const;

    void ReturnHome() override;
    bool DragOver(TBenchItem* source, QPoint pos, DragState state) override;
    void DragDrop(TBenchItem* source, QPoint pos) override;
    void MouseDown(Qt::MouseButton button, QPoint pos) override;
    void MouseMove(QPoint pos) override;
    void MouseUp(Qt::MouseButton button, QPoint pos) override;

protected:
    void Paint(QPainter& painter) override;
};

// What the meter and the rod share: they stand in a vessel, ignore the mouse while they do, and
// otherwise move from where they were last put down (a left press first takes them back there).
class TProbe : public TBenchItem {
    Q_OBJECT
public:
    QPointer<TVessel> Vessel;  // the vessel it stands in

    void MouseDown(Qt::MouseButton button, QPoint pos) override;
    void MouseMove(QPoint pos) override;
    void MouseUp(Qt::MouseButton button, QPoint pos) override;

protected:
    using TBenchItem::TBenchItem;
};

class TPycnometer final : public TProbe {
    Q_OBJECT
public:
    explicit TPycnometer(QWidget* bench);

    Real Reading = 0;
    QString UnitText;

    void SetReading(Real value);
    void DrawDisplay();
    QString ReadingText() const;  // e.g. "33,3"

    void ReturnHome() override;
    bool MayBeThrownAway() const override { return Vessel.isNull(); }
};

class TRod final : public TProbe {
    Q_OBJECT
public:
    explicit TRod(QWidget* bench);

    std::uint8_t Stirring = 0;
    int Step = 1;
    QTimer* Timer = nullptr;

    void SetStirring(std::uint8_t value);
    void StirTick();

    void ReturnHome() override;
};
