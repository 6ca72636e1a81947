// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook at its fullest, 100 000 rows: a row recorded, the window's table repainted at its
// end, the graph of the rows drawn again, and the whole notebook written as CSV.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <cmath>

#include "BenchModel.h"
#include "GraphCanvas.h"
#include "NotebookExport.h"
#include "NotebookGraph.h"
#include "NotebookWindow.h"

namespace {

// A bench with a beaker of water-and-ethanol and a notebook filled to `rows` rows.
struct FullNotebook {
    explicit FullNotebook(std::size_t rows) {
        beaker = bench.Add(ItemKind::Beaker);
        bench.Vessel(beaker)->Fill(ContentCode::WaterEthanol, 120, 40);
        while (bench.Notes().Rows().size() < rows) bench.Record(beaker);
    }
    BenchModel bench;
    ItemId beaker = NoItem;
};

void BM_NotebookRecordOneRow(benchmark::State& state) {
    FullNotebook notebook(0);
    for (auto _ : state) {
        if (notebook.bench.Notes().Rows().size() == Notebook::MaxRows) {
            state.PauseTiming();
            notebook.bench.Clean();
            notebook.beaker = notebook.bench.Add(ItemKind::Beaker);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(notebook.bench.Record(notebook.beaker));
    }
}
BENCHMARK(BM_NotebookRecordOneRow);

void BM_NotebookTableRepaintAt100000Rows(benchmark::State& state) {
    FullNotebook notebook(Notebook::MaxRows);
    NotebookWindow window(notebook.bench);
    window.show();
    window.Table->scrollToBottom();
    QApplication::processEvents();
    for (auto _ : state) {
        window.Table->viewport()->repaint();
    }
    state.counters["rows"] = double(notebook.bench.Notes().Rows().size());
}
BENCHMARK(BM_NotebookTableRepaintAt100000Rows)->Unit(benchmark::kMillisecond);

// Five beakers filled and emptied over and over, a row each a tenth of a second apart.
std::vector<NotebookRow> BusyRows(std::size_t count) {
    std::vector<NotebookRow> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        NotebookRow& row = rows[i];
        row.number = int(i % 5) + 1;
        row.seconds = Real(i) / 10;
        row.volume = 125 + 120 * std::sin(Real(i) / 700 + row.number);
        row.liquidVolume = row.volume;
        row.balance = 100 + row.volume * Real(0.9);
        row.density = Real(0.9);
    }
    return rows;
}

// The notebook window on the screen and its graph, or null with the benchmark skipped when the
// graph module is not there.
GraphCanvas* ShownCanvas(NotebookWindow& window, benchmark::State& state) {
    window.show();
    QApplication::processEvents();
    GraphCanvas* canvas = window.Graph->Canvas();
    if (!canvas) state.SkipWithError("no graph module");
    return canvas;
}

// The graph of 100 000 rows drawn anew, as when the pupil picks another column: the figure read
// off the rows, handed to the chart, and the chart painted.
void BM_NotebookGraphRedrawAt100000Rows(benchmark::State& state) {
    BenchModel bench;
    BenchSnapshot full = bench.Snapshot();
    full.notebook = BusyRows(Notebook::MaxRows);
    bench.Restore(full);
    NotebookWindow window(bench);
    GraphCanvas* canvas = ShownCanvas(window, state);
    if (!canvas) return;
    bool volume = false;
    for (auto _ : state) {
        volume = !volume;
        window.Graph->SetAxes(NotebookColumn::Time,
                              volume ? NotebookColumn::Volume : NotebookColumn::Balance);
        canvas->Widget()->repaint();
    }
    state.counters["rows"] = double(bench.Notes().Rows().size());
    state.counters["width"] = canvas->Widget()->width();
}
BENCHMARK(BM_NotebookGraphRedrawAt100000Rows)->Unit(benchmark::kMillisecond);

// The live graph at a pour's step: five vessels' lines of a minute each get one point more and
// the chart is painted. With `outgrown` the point lies past the axes, which then widen: the
// moment that stalls the bench's pours if it takes longer than their step leaves free.
void LiveGraphStep(benchmark::State& state, bool outgrown) {
    BenchModel bench;
    NotebookWindow window(bench);
    GraphCanvas* canvas = ShownCanvas(window, state);
    if (!canvas) return;
    GraphFigure figure{QStringLiteral("t (s)"), QStringLiteral("V (ml)"), {}};
    for (int line = 0; line < 5; ++line) {
        GraphLine points{QStringLiteral("beaker %1").arg(line + 1), {}};
        for (int i = 0; i < 600; ++i) points.points.append({i / 10.0, 20.0 * line + i / 10.0});
        figure.lines.append(points);
    }
    for (auto _ : state) {
        state.PauseTiming();
        canvas->Show(figure);
        canvas->Widget()->repaint();
        state.ResumeTiming();
        for (int line = 0; line < 5; ++line)
            canvas->Extend(line, outgrown ? QPointF(200.0, 400.0) : QPointF(60.0, 60.0));
        QApplication::sendPostedEvents();
        canvas->Widget()->repaint();
    }
}
void BM_LiveGraphStep(benchmark::State& state) {
    LiveGraphStep(state, false);
}
void BM_LiveGraphStepOutgrown(benchmark::State& state) {
    LiveGraphStep(state, true);
}
BENCHMARK(BM_LiveGraphStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveGraphStepOutgrown)->Unit(benchmark::kMillisecond);

void BM_NotebookCsvOf100000Rows(benchmark::State& state) {
    FullNotebook notebook(Notebook::MaxRows);
    for (auto _ : state) benchmark::DoNotOptimize(NotebookCsv(notebook.bench.Notes()));
}
BENCHMARK(BM_NotebookCsvOf100000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
