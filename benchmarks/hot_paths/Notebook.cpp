// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook at its fullest, 100 000 rows: a row recorded, the window's table repainted at its
// end, and the whole notebook written as CSV.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "BenchModel.h"
#include "NotebookExport.h"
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

void BM_NotebookCsvOf100000Rows(benchmark::State& state) {
    FullNotebook notebook(Notebook::MaxRows);
    for (auto _ : state) benchmark::DoNotOptimize(NotebookCsv(notebook.bench.Notes()));
}
BENCHMARK(BM_NotebookCsvOf100000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
