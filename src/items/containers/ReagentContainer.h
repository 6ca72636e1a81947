// SPDX-License-Identifier: GPL-3.0-or-later
// The reagent containers: water and ethanol bottles, salt and sugar boxes with a class each, and a
// bottle or box for every other substance of the catalogue. All share one implementation and
// differ only by their data (pictures, hint, message, drawing tables).
#pragma once

#include <utility>

#include "BenchItem.h"
#include "CompositionCache.h"
#include "Container.h"
#include "ContainerDrawing.h"

struct ContainerLook;  // pictures, texts and drawing shape of one kind (ReagentContainer.cpp)

class TReagentContainer : public TBenchItem {
    Q_OBJECT
public:
    // A bottle or box of a catalogue substance that has no class of its own, drawn from its
    // record (its pictures are named after the kind).
    TReagentContainer(QWidget* bench, ItemKind kind);

    bool Tilted = false;
    // The colour of the contents' rows: white, once the menu has filled the container.
    std::uint32_t Color = 0;
    int StreamFrame = 1;
    std::optional<QImage> Buffer;  // contents composed under the picture
    // The vessel it pours into, as the bench model keeps it.
    TBenchItem* PourPartner() const { return ViewOf(State().pourPartner); }

    // The contents, held by the bench model and changed only there, by the vessel that pours
    // from it.
    const ContainerModel& Contents;
    Real Amount() const { return Contents.Amount(); }
    ItemKind Kind() const { return Contents.Kind(); }

    void SetTilted(bool value);
    // Shows it filled, in the colour of what it holds, as it comes from the menu.
    void Fill();
    void DrawContents();
    void ShowContents() override { DrawContents(); }
    void ShowTilt() override { SetTilted(State().tilt == Tilt::Tilted); }

    void MouseDown(Qt::MouseButton button, QPoint pos) override;
    void MouseMove(QPoint pos) override;
    void MouseUp(Qt::MouseButton button, QPoint pos) override;

protected:
    TReagentContainer(QWidget* bench, const ContainerLook& look);
    void Paint(QPainter& painter) override;
    QString HintText() const override;

private:
    // Brings the older kept drawing to `key` where they differ and shows it; false when it
    // cannot be done so.
    bool DrawOverOlder(const ContainerDrawingKey& key);

    const ContainerLook& look_;
    CompositionCache<ContainerDrawingKey> compositions_;  // while tilted
    // The key of the drawing the buffer holds and the cache key of the picture laid over it.
    std::optional<std::pair<ContainerDrawingKey, qint64>> held_;
};

class TWaterBottle final : public TReagentContainer {
    Q_OBJECT
public:
    explicit TWaterBottle(QWidget* bench);
};

class TEthanolBottle final : public TReagentContainer {
    Q_OBJECT
public:
    explicit TEthanolBottle(QWidget* bench);
};

class TNaClBox final : public TReagentContainer {
    Q_OBJECT
public:
    explicit TNaClBox(QWidget* bench);
};

class TSugarBox final : public TReagentContainer {
    Q_OBJECT
public:
    explicit TSugarBox(QWidget* bench);
};
