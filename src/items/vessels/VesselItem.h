// SPDX-License-Identifier: GPL-3.0-or-later
// What the beaker and the graduated cylinder share: their contents, the pour they run or take
// part in, the meter, rod and balance they carry, and the mouse protocol of a vessel. The
// contents and every engagement are the bench model's; the vessel shows them.
#pragma once

#include <QTimer>
#include <memory>

#include "BenchItem.h"
#include "CompositionCache.h"
#include "StirPath.h"
#include "Vessel.h"  // the model
#include "VesselDrawing.h"

class TVessel : public TBenchItem {
    Q_OBJECT
public:
    // What differs between the beaker's and the cylinder's views (their rules are the model's
    // VesselKindInfo, their contents' drawing VesselDrawing's).
    struct Traits {
        ItemKind kind;
        const char* upright;  // picture names
        const char* tilted;
        const char* missingMessage;  // shown when a picture cannot be loaded
        int meterLift;               // px between the meter's bottom and the vessel's
        int rodShift;                // px the rod stands right of the middle, off the balance
        int panShift;                // px left of the pan's middle it stands on a balance
        StirPath stirPath;           // the rod's swing in it
    };

    ~TVessel() override;

    const Traits& Description() const { return traits_; }

    // The contents, held by the bench model; Contents.Volume(), Contents.Matterial().Code and so
    // on.
    VesselModel& Contents;

    bool Tilted = false;
    int StreamFrame = 1;
    std::optional<QImage> Buffer;  // contents composed under the picture
    QTimer* Timer = nullptr;       // the pour timer while a pour into it runs

    // Engagements, as the bench model keeps them.
    // Receiving: the source; pouring out: the receiver.
    TBenchItem* PourPartner() const { return ViewOf(State().pourPartner); }
    // The meter and the rod standing in it, the balance it stands on; null for none.
    TBenchItem* Pycnometer() const { return ViewOf(Model().ProbeIn(Id(), ItemRole::Meter)); }
    TBenchItem* Rod() const { return ViewOf(Model().ProbeIn(Id(), ItemRole::Rod)); }
    TBenchItem* Balance() const { return ViewOf(State().balance); }

    // Pour timer, run for the bench model.
    bool StartPourTimer() override;
    void StopPourTimer() override;
    // One tick of the pour timer.
    void PourTick();

    // Switches between the upright and the tilted picture.
    void SetTilted(bool value);
    // Composes the contents under the picture and shows them.
    void DrawContents();
    // What an upright vessel shows when its drawing lays the picture over whatever was drawn
    // before (one poured empty keeps the traces of its last pour): its contents alone would not
    // give it back. Null for a drawing that starts from white.
    QImage Residue() const;
    // Shows such a picture kept from before; false when it does not fit this vessel's picture.
    bool ShowResidue(const QImage& residue);

    // Puts the meter or the rod standing in it where they belong, in front or behind.
    void PlacePycnometer(bool toBack = true);
    void PlaceRod(bool toBack = true) { PlaceRodAt(traits_.rodShift, toBack); }
    // A probe standing in it has moved over `onBench` (where it was and is, in the bench's
    // coordinates) without moving its widget: what shows through the glass there is redrawn.
    void ShowProbeMoved(const QRect& onBench);
    // On a balance the rod stands in the middle.
    void PlaceRodOnPan() { PlaceRodAt(0, false); }
    // A meter or rod has just gone in.
    void PlaceProbe(TBenchItem* probe) override;

    void ShowContents() override { DrawContents(); }
    void ShowMixture() override;
    void ShowTilt() override;
    void GoHome() override;

    void MouseDown(Qt::MouseButton button, QPoint pos) override;
    void MouseMove(QPoint pos) override;
    void MouseUp(Qt::MouseButton button, QPoint pos) override;

protected:
    TVessel(QWidget* bench, const Traits& traits);

    void Paint(QPainter& painter) override;
    QString HintText() const override;
    void moveEvent(QMoveEvent* event) override;

private:
    void PlaceRodAt(int shift, bool toBack);
    // Where it stands or how it leans has changed: the meter and rod in it are seen through its
    // glass where it now is, and not at all while it pours out.
    void ShowProbesThroughGlass();
    // The part of a meter or rod standing in it that lies within its picture and `within`, in
    // its own coordinates; empty for none.
    QRect DippedPart(const TBenchItem* probe, const QRect& within) const;
    // Puts the part of `probe` that shows through the glass, its dipped part within `area`, into
    // `shown`, which holds the composed picture from `origin` on.
    void ShowThroughGlass(QImage& shown, QPoint origin, const TBenchItem* probe,
                          const QRect& area) const;

    // Fills Buffer by the pour mode; false while the pictures are missing.
    bool Compose();
    bool Compose(const VesselLook& look, const VesselDrawingKey& key);
    // Whether Buffer still holds the last drawing, untouched since; and with this key.
    bool Untouched() const;
    bool Holds(const VesselDrawingKey& key) const;
    // The rows to draw again for `key`, when Buffer holds an upright drawing that differs from
    // it in those rows alone.
    std::optional<RowBand> RowsToRedrawFor(const VesselDrawingKey& key) const;
    void NoteComposed(const VesselDrawingKey& key);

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

// What the drawing of a vessel's contents depends on.
VesselLook LookOf(const TVessel& v);
