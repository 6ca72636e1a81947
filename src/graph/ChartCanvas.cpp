// SPDX-License-Identifier: GPL-3.0-or-later
// The graph drawn with Qt Charts: a line with its points per vessel, value axes titled with their
// units, a legend naming the vessels. The figures are kept whole here; the chart is handed only
// as many of them as its pixel columns can show, so a notebook of a hundred thousand rows draws
// as fast as a short one.
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "GraphCanvas.h"
#include "GraphDecimation.h"

namespace {

// A line shows its points as dots only while they stand apart.
constexpr qsizetype kMostDots = 300;
// The room left beyond the figures, as a share of their span: a little around a finished graph,
// as much again for a live line to grow into.
constexpr double kRoom = 0.05, kLiveRoom = 1.0;

struct Range {
    double low = 0, high = 0;
    bool empty = true;
    void Take(double v) {
        if (empty) {
            low = high = v;
            empty = false;
        } else {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    bool Holds(double v) const { return !empty && v >= low && v <= high; }
};

class ChartCanvas final : public QChartView, public GraphCanvas {
public:
    explicit ChartCanvas(QWidget* parent) : QChartView(new QChart, parent) {
        setRenderHint(QPainter::Antialiasing);
        setMinimumSize(240, 180);
        QChart* c = chart();
        c->legend()->setAlignment(Qt::AlignBottom);
        // The axes' numbers as the program's language writes them: 0,5 in Greek.
        c->setLocalizeNumbers(true);
        c->setLocale(QLocale());
        c->setMargins(QMargins(4, 4, 4, 4));
        x_ = new QValueAxis(c);
        y_ = new QValueAxis(c);
        for (QValueAxis* axis : {x_, y_}) {
            axis->setLabelFormat(QStringLiteral("%.4g"));
            QFont title = axis->titleFont();
            title.setBold(false);
            title.setPointSizeF(title.pointSizeF() * 1.05);
            axis->setTitleFont(title);
        }
        c->addAxis(x_, Qt::AlignBottom);
        c->addAxis(y_, Qt::AlignLeft);
        Fit(kRoom);
        // The plot's width sets how many points are worth drawing; while the axes are being
        // fitted it changes on the way, and the lines are drawn once the fit is done.
        connect(c, &QChart::plotAreaChanged, this, [this] {
            if (!fitting_) DrawAll();
        });
    }

    QWidget* Widget() override { return this; }

    void Show(const GraphFigure& figure) override {
        for (QLineSeries* series : series_) {
            chart()->removeSeries(series);
            delete series;
        }
        series_.clear();
        figure_ = GraphFigure{figure.xTitle, figure.yTitle, {}};
        x_->setTitleText(figure.xTitle);
        y_->setTitleText(figure.yTitle);
        for (const GraphLine& line : figure.lines) figure_.lines.append(MakeLine(line.name, line.points));
        Fit(kRoom);
        DrawAll();
    }

    int AddLine(const QString& name) override {
        figure_.lines.append(MakeLine(name, {}));
        return int(figure_.lines.size()) - 1;
    }

    void Extend(int line, QPointF point) override {
        if (line < 0 || line >= figure_.lines.size()) return;
        figure_.lines[line].points.append(point);
        if (!xRange_.Holds(point.x()) || !yRange_.Holds(point.y())) {
            // A growing line gets room to grow into: the axes move seldom, each move a pause.
            Fit(kLiveRoom);
            DrawAll();
            return;
        }
        // Drawn as it comes until the line holds more than its columns can show apart.
        QLineSeries* series = series_[line];
        if (series->count() > 8 * Columns())
            Draw(line);
        else
            series->append(point);
    }

    GraphFigure Shown() const override { return figure_; }

    void Render(QPainter& painter, const QRectF& target) override {
        // Laid out afresh at the target's size, whether or not the view is on the screen, and
        // put back as the screen shows it.
        QChart* c = chart();
        const QRectF shown = c->geometry();
        LayOut(QRectF(shown.topLeft(), target.size()));
        scene()->render(&painter, target, c->geometry());
        LayOut(shown);
    }

    QByteArray Svg(QSize size) override {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter;
        if (!painter.begin(&svg)) return {};
        Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        return buffer.data();
    }

private:
    GraphLine MakeLine(const QString& name, const QList<QPointF>& points) {
        auto* series = new QLineSeries;
        series->setName(name);
        chart()->addSeries(series);
        series->attachAxis(x_);
        series->attachAxis(y_);
        series_.append(series);
        return {name, points};
    }

    void LayOut(const QRectF& where) {
        chart()->setGeometry(where);
        if (chart()->layout()) chart()->layout()->activate();
        DrawAll();
    }

    // A column of the line's own width: the chart's pen is two pixels wide.
    int Columns() const { return std::max(1, int(std::lround(chart()->plotArea().width() / 2))); }

    // The axes over every figure with `room` (a share of their span) to spare, at round numbers.
    void Fit(double room) {
        fitting_ = true;
        xRange_ = yRange_ = Range();
        for (const GraphLine& line : figure_.lines)
            for (const QPointF& p : line.points) {
                xRange_.Take(p.x());
                yRange_.Take(p.y());
            }
        SetAxis(x_, xRange_, room);
        SetAxis(y_, yRange_, room);
        // What the axes now span, so that a live point inside them needs no new fit.
        xRange_ = {x_->min(), x_->max(), false};
        yRange_ = {y_->min(), y_->max(), false};
        fitting_ = false;
    }

    static void SetAxis(QValueAxis* axis, const Range& range, double share) {
        const double low = range.empty ? 0 : range.low, high = range.empty ? 1 : range.high;
        const double span = high > low ? high - low : std::max(1.0, std::abs(low) * 0.1);
        // A figure that cannot be below zero keeps its axis from going there.
        const double bottom = low >= 0 ? std::max(0.0, low - span * kRoom) : low - span * kRoom;
        const double top = high + span * share;
        // Rounded on an axis of no chart: each change to a chart's axis lays the chart out anew.
        QValueAxis nice;
        nice.setRange(bottom, top);
        nice.applyNiceNumbers();
        if (axis->tickCount() != nice.tickCount()) axis->setTickCount(nice.tickCount());
        axis->setRange(nice.min(), nice.max());
    }

    void Draw(int line) {
        const QList<QPointF> shown =
            Decimated(figure_.lines[line].points, x_->min(), x_->max(), Columns());
        QLineSeries* series = series_[line];
        // Handing the chart a line costs it the outline it keeps for the pointer: never twice.
        if (series->points() == shown) return;
        series->setPointsVisible(shown.size() <= kMostDots);
        series->replace(shown);
    }

    void DrawAll() {
        for (int line = 0; line < series_.size(); ++line) Draw(line);
        // Smoothing the edges of lines of thousands of points costs many times the drawing and
        // shows nothing a dense line does not already hide.
        bool dense = false;
        for (const QLineSeries* series : series_) dense = dense || series->count() > kMostDots;
        setRenderHint(QPainter::Antialiasing, !dense);
    }

    GraphFigure figure_;
    QList<QLineSeries*> series_;
    QValueAxis* x_ = nullptr;
    QValueAxis* y_ = nullptr;
    Range xRange_, yRange_;
    bool fitting_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT GraphCanvas* KemraGraphCanvasV1(QWidget* parent) {
    return new ChartCanvas(parent);
}
