// What the beaker and the graduated cylinder share: their contents, the pour they run or take
// part in, the meter, rod and balance they carry, and the mouse protocol of a vessel.
#pragma once

#include <QPointer>
#include <QTimer>

#include "BenchItem.h"
#include "Vessel.h"  // the model

class TBalance;
class TPycnometer;
class TRod;

class TVessel : public TBenchItem {
    Q_OBJECT
public:
    ~TVessel() override;

    // The contents; Contents.Volume, Contents.Matterial.Code and so on.
    VesselModel Contents;

    std::uint8_t Tilted = 0;
    int StreamFrame = 1;
    std::optional<QImage> Buffer;  // contents composed under the picture

    // Engagements: plain references to other items on the bench.
    QPointer<TBenchItem> PourPartner;  // receiving: the source; pouring out: the receiver
    QPointer<TPycnometer> Pycnometer;
    QPointer<TRod> Rod;
    QPointer<TBalance> Balance;
    QTimer* Timer = nullptr;           // the pour timer while a pour into it runs

    // Pour timer.
    void StartPourTimer();
    void StopPourTimer();
    void EndOfPour();
    // One tick of the pour timer.
    void PourTick();

    // Switches between the upright and the tilted picture.
    virtual void SetTilted(std::uint8_t value) = 0;
    // Composes the contents under the picture and shows them.
    virtual void DrawContents() = 0;

    // Puts a meter or a rod inside, and carries them along when the vessel moves.
    virtual void PlacePycnometer(bool toBack = true) = 0;
    virtual void PlaceRod(bool startStirring = true) = 0;

    void ReturnHome() override;
    bool MayBeThrownAway() const override { return PourPartner.isNull(); }

protected:
    TVessel(QWidget* bench, VesselKind kind);
};
