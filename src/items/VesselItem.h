// What the beaker and the graduated cylinder share: their contents, the pour they run or take
// part in, the meter, rod and balance they carry, and the mouse protocol of a vessel.
#pragma once

#include <QPointer>
#include <QTimer>
#include <memory>

#include "BenchItem.h"
#include "CompositionCache.h"
#include "Vessel.h"  // the model
#include "VesselDrawing.h"

class TBalance;
class TPycnometer;
class TRod;

class TVessel : public TBenchItem {
    Q_OBJECT
    // The model's way back to this item; made before Contents, which keeps a pointer to it.
    class Host;
    friend class Host;
    std::unique_ptr<Host> host_;

public:
    // What differs between the beaker and the cylinder.
    struct Traits {
        VesselKind kind;
        const char* upright;  // picture names
        const char* tilted;
        const char* missingMessage;  // shown when a picture cannot be loaded
        int meterLift;               // px between the meter's bottom and the vessel's
        int rodShift;                // px the rod stands right of the middle
    };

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
    QTimer* Timer = nullptr;  // the pour timer while a pour into it runs

    // Pour timer.
    void StartPourTimer();
    void StopPourTimer();
    void EndOfPour();
    // One tick of the pour timer.
    void PourTick();

    // Switches between the upright and the tilted picture.
    void SetTilted(std::uint8_t value);
    // Composes the contents under the picture and shows them.
    void DrawContents();

    // Puts a meter or a rod inside, and carries them along when the vessel moves.
    void PlacePycnometer(bool toBack = true);
    void PlaceRod(bool startStirring = true);

    // The kind of pour source this vessel is for another vessel.
    SourceKind AsSource() const;

    void ReturnHome() override;
    bool MayBeThrownAway() const override { return PourPartner.isNull(); }

    bool DragOver(TBenchItem* source, QPoint pos, DragState state) override;
    void DragDrop(TBenchItem* source, QPoint pos) override;
    void EndDrag(TBenchItem* target) override;
    void MouseDown(Qt::MouseButton button, QPoint pos) override;
    void MouseMove(QPoint pos) override;
    void MouseUp(Qt::MouseButton button, QPoint pos) override;

protected:
    TVessel(QWidget* bench, const Traits& traits);

    void Paint(QPainter& painter) override;
    QString HintText() const override;

private:
    // Whether `source` may be poured from, dipped or stood in this vessel now.
    bool Accepts(const TBenchItem* source) const;
    void StartPourFrom(TBenchItem* source);
    // Fills Buffer by the pour mode; false while the pictures are missing.
    bool Compose();
    // Whether Buffer still holds a drawing with this key, untouched since.
    bool Holds(const VesselDrawingKey& key) const;
    void NoteComposed(const VesselDrawingKey& key);
    void RefreshToolTip();

    const Traits& traits_;
    // What Buffer was last drawn from: the drawing's key and the cache keys of picture and
    // buffer, which change whenever their pixels do.
    struct Composed {
        VesselDrawingKey key;
        qint64 image = 0, buffer = 0;
    };
    std::optional<Composed> composed_;
    CompositionCache<VesselDrawingKey> compositions_;  // while tilted
};
