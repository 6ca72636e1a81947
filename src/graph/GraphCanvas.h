// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of the chart library, which lives in a module of its own: the program
// loads it only when the notebook first opens, so that the charts cost the start nothing. The
// module draws; every word and figure it shows comes from the program.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

// One vessel's figures, drawn as points joined in their order.
struct GraphLine {
    QString name;
    QList<QPointF> points;
};

struct GraphFigure {
    QString xTitle, yTitle;  // each with its unit
    QList<GraphLine> lines;
};

class GraphCanvas {
public:
    virtual ~GraphCanvas() = default;
    // The widget that draws, owned by the parent it was made with.
    virtual QWidget* Widget() = 0;
    // Replaces what the graph shows; the axes fit the figures.
    virtual void Show(const GraphFigure& figure) = 0;
    // A new, empty line at the end (the live graph's next vessel); returns its index.
    virtual int AddLine(const QString& name) = 0;
    // One point more at the end of a line; the axes widen to take it.
    virtual void Extend(int line, QPointF point) = 0;
    // Every figure held, however few of them fit on the screen's pixels.
    virtual GraphFigure Shown() const = 0;
    // The graph drawn into `target` of a printer, a picture or a PDF page.
    virtual void Render(QPainter& painter, const QRectF& target) = 0;
    // The graph as an SVG document of that size.
    virtual QByteArray Svg(QSize size) = 0;
};

// The one function the module exports; its name carries the version of this interface, so a
// module left over from another build is not used.
#define KEMRA_GRAPH_CANVAS_ENTRY "KemraGraphCanvasV1"
extern "C" {
using KemraGraphCanvasEntry = GraphCanvas* (*)(QWidget* parent);
}
