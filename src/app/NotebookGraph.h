// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook's graph: one figure of the rows against another, or against time, a line per
// vessel; or, live, a reading of every vessel against time as the pours change it. The drawing
// is the graph module's; this widget chooses what is drawn and asks the bench model for it.
#pragma once

#include <QWidget>
#include <map>

#include "BenchModel.h"

class GraphCanvas;
struct GraphFigure;
class QCheckBox;
class QComboBox;
class QPushButton;

// The rows' figures, `y` against `x`, a line per vessel in the order the vessels first appear.
GraphFigure NotebookFigure(const Notebook& notebook, NotebookColumn x, NotebookColumn y);

class NotebookGraph final : public QWidget, private BenchObserver {
    Q_OBJECT
public:
    explicit NotebookGraph(BenchModel& bench, QWidget* parent = nullptr);
    ~NotebookGraph() override;

    // Draws the rows' `y` against `x` (the live graph keeps `y` and always has time).
    void SetAxes(NotebookColumn x, NotebookColumn y);
    // Starts the live graph afresh, or goes back to the rows.
    void SetLive(bool live);
    // Writes the graph as shown to a PNG or, for a name ending in .svg, an SVG file; false,
    // having said why, when it cannot (an old file there stays whole).
    bool SaveGraph(const QString& path);
    // The module's canvas; null when the graph module could not be loaded.
    GraphCanvas* Canvas() const { return canvas_; }

    // Components, for the tests and the screenshots.
    QComboBox* YAxis = nullptr;
    QComboBox* XAxis = nullptr;
    QCheckBox* Live = nullptr;
    QPushButton* SaveButton = nullptr;

private:
    NotebookColumn Chosen(const QComboBox* axis) const;
    void Redraw();
    void Watch(ItemId vessel);
    void Sample();
    void AskForPath();

    void NotebookChanged() override;
    void ContentsChanged(ItemId id) override { Watch(id); }
    void DisplayChanged(ItemId id) override;
    void BenchCleared() override;

    BenchModel& bench_;
    GraphCanvas* canvas_ = nullptr;
    // Live: each vessel's line on the canvas, and the vessels changed since the last sample.
    std::map<ItemId, int> lines_;
    std::vector<ItemId> changed_;
    bool sampling_ = false;
};
