// SPDX-License-Identifier: GPL-3.0-or-later
// One pour tick of each kind, with the redraws and the repaint it causes; one stir tick with its
// repaint, and the same move of a rod alone; a drag-over answer on a crowded bench; and each drawing routine on its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>
#include <functional>
#include <memory>

#include "Bench.h"
#include "BenchCue.h"
#include "Cylinder100ml.h"
#include "DragManager.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "Services.h"
#include "VesselDrawing.h"

namespace {

// A shown window and a way to lay out one pour on it.
struct Bench {
    Bench() {
        // A bench in use: the newcomer's cue faded with the first item, long before a pour.
        BenchCue::SetShownAtStart(false);
        form = std::make_unique<TKemraForm>();
        form->show();
        QApplication::processEvents();
    }
    QWidget* Surface() const { return form->ScrollBox->Surface(); }
    template <class T>
    T* Add(int left, int top) {
        auto* item = new T(Surface());
        item->SetPosition(left, top);
        return item;
    }
    // Pours `ticks` steps from `source` into `vessel`, then stops the pour with a click.
    static void Pour(TVessel* vessel, TBenchItem* source, int ticks) {
        vessel->DragDrop(source, {});
        for (int i = 0; i < ticks && vessel->PourPartner(); ++i) vessel->PourTick();
        if (vessel->PourPartner()) vessel->MouseDown(Qt::LeftButton, {5, 5});
    }
    std::unique_ptr<TKemraForm> form;
};

// Paints what the last step asked to be repainted, as the event loop would after a tick.
void Repaint() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Counts the widgets' paint events, to show how many repaints a step costs.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    void Report(benchmark::State& state) const {
        state.counters["paints"] =
            benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
    }
    long paints = 0;
};

// One step as the event loop runs it: the tick, then the repaint it asked for. Kept out of line
// so that a profiler can count it (valgrind --toggle-collect='*TickAndRepaint*').
[[gnu::noinline]] void TickAndRepaint(TVessel* vessel) {
    vessel->PourTick();
    Repaint();
}

[[gnu::noinline]] void StirAndRepaint(TRod* rod) {
    rod->StirTick();
    Repaint();
}

// Runs one tick per iteration of a pour set up by `setup`, with the repaint of the window that
// follows it, setting up anew when the pour ends.
void RunPour(benchmark::State& state, const std::function<TVessel*(Bench&)>& setup) {
    Bench bench;
    TVessel* vessel = setup(bench);
    Repaint();
    PaintCounter counter;
    for (auto _ : state) {
        if (!vessel->PourPartner()) {
            state.PauseTiming();
            bench.form->CleanSBClick();
            vessel = setup(bench);
            Repaint();
            state.ResumeTiming();
        }
        TickAndRepaint(vessel);
    }
    counter.Report(state);
}

void BM_TickWaterBottleIntoBeaker(benchmark::State& state) {
    RunPour(state, [](Bench& b) {
        auto* beaker = b.Add<TGlass250ml>(100, 150);
        beaker->DragDrop(b.Add<TWaterBottle>(10, 10), {});
        return beaker;
    });
}

void BM_TickSaltBoxIntoWater(benchmark::State& state) {
    RunPour(state, [](Bench& b) {
        auto* beaker = b.Add<TGlass250ml>(100, 150);
        Bench::Pour(beaker, b.Add<TWaterBottle>(10, 10), 200);
        beaker->DragDrop(b.Add<TNaClBox>(200, 10), {});
        return beaker;
    });
}

void BM_TickBeakerLiquidIntoBeaker(benchmark::State& state) {
    RunPour(state, [](Bench& b) {
        auto* source = b.Add<TGlass250ml>(300, 150);
        Bench::Pour(source, b.Add<TWaterBottle>(10, 10), 400);
        auto* beaker = b.Add<TGlass250ml>(100, 150);
        beaker->DragDrop(source, {});
        return beaker;
    });
}

void BM_TickBeakerSolidIntoBeaker(benchmark::State& state) {
    RunPour(state, [](Bench& b) {
        auto* source = b.Add<TGlass250ml>(300, 150);
        Bench::Pour(source, b.Add<TNaClBox>(10, 10), 6000);
        auto* beaker = b.Add<TGlass250ml>(100, 150);
        beaker->DragDrop(source, {});
        return beaker;
    });
}

void BM_TickBottleIntoCylinder(benchmark::State& state) {
    RunPour(state, [](Bench& b) {
        auto* cylinder = b.Add<TCylinder100ml>(100, 100);
        cylinder->DragDrop(b.Add<TEthanolBottle>(10, 10), {});
        return cylinder;
    });
}

// The cylinder pours out: its fans change at every step, so its drawing is never reused.
void BM_TickCylinderIntoBeaker(benchmark::State& state) {
    RunPour(state, [](Bench& b) {
        auto* source = b.Add<TCylinder100ml>(300, 100);
        Bench::Pour(source, b.Add<TWaterBottle>(10, 10), 200);
        auto* beaker = b.Add<TGlass250ml>(100, 150);
        beaker->DragDrop(source, {});
        return beaker;
    });
}

void BM_StirTick(benchmark::State& state) {
    Bench b;
    auto* beaker = b.Add<TGlass250ml>(100, 150);
    Bench::Pour(beaker, b.Add<TWaterBottle>(10, 10), 100);
    auto* rod = b.Add<TRod>(400, 10);
    beaker->DragDrop(rod, {});
    Repaint();
    for (auto _ : state) StirAndRepaint(rod);
}

// The floor a stir step stands on: the same rod swung along the beaker's path with nothing else
// on the bench, moved and repainted by Qt alone.
[[gnu::noinline]] void MoveAndRepaint(TRod* rod, StirStep step) {
    rod->SetPosition(rod->Left() + step.dx, rod->Top() + step.dy);
    Repaint();
}

void BM_RodMoveAlone(benchmark::State& state) {
    Bench b;
    const StirPath path = b.Add<TGlass250ml>(100, 150)->Description().stirPath;
    b.form->CleanSBClick();
    auto* rod = b.Add<TRod>(400, 10);
    Repaint();
    std::size_t step = 0;
    for (auto _ : state) MoveAndRepaint(rod, path[step++ % path.size()]);
}

void BM_DragOverCrowdedBench(benchmark::State& state) {
    Bench b;
    for (int i = 0; i < 100; ++i) {
        TBenchItem* item =
            i % 2 ? static_cast<TBenchItem*>(b.Add<TGlass250ml>((i * 37) % 450, (i * 53) % 250))
                  : b.Add<TWaterBottle>((i * 41) % 450, (i * 29) % 200);
        (void)item;
    }
    auto* source = b.Add<TWaterBottle>(5, 5);
    DragManager& drags = DragManager::Instance();
    const QPoint origin = source->mapToGlobal(QPoint(2, 2));
    drags.BeginDrag(source, origin);
    int step = 0;
    for (auto _ : state) {
        ++step;
        drags.MouseMove(b.Surface()->mapToGlobal(QPoint(20 + step % 400, 20 + (step * 7) % 250)));
    }
    drags.MouseRelease(origin);
}

void BM_DrawBottleContents(benchmark::State& state) {
    Bench b;
    auto* bottle = b.Add<TWaterBottle>(10, 10);
    bottle->Color = White;
    for (auto _ : state) bottle->DrawContents();
}

// Each vessel routine, on a beaker or cylinder holding `volume` ml in `mode`.
void DrawVessel(benchmark::State& state, VesselKind kind, PourMode mode, bool tilted,
                MatterPhase phase, Real liquid, Real solid) {
    const bool beaker = kind == VesselKind::Beaker;
    const char* picture = beaker ? (tilted ? "GLASS250ML_DOWN7" : "GLASS250ML_UP7")
                                 : (tilted ? "CYLINDER100ML_DOWN7" : "CYLINDER100ML_UP7");
    const QImage image = LoadPicture(picture).value_or(QImage(64, 64, QImage::Format_ARGB32));
    QImage buffer(image.size(), QImage::Format_RGB32);
    VesselLook look;
    look.kind = kind;
    look.tilted = tilted;
    look.pourMode = mode;
    look.phase = phase;
    look.liquidVolume = liquid;
    look.solidVolume = solid;
    look.volume = liquid + solid;
    int frame = 1;
    for (auto _ : state) DrawVesselContents(buffer, image, look, frame);
}

void BM_DrawBeakerLiquid(benchmark::State& s) {
    DrawVessel(s, VesselKind::Beaker, PourMode::InLiquid, false, MatterPhase::Liquid, 240, 0);
}
void BM_DrawBeakerSolid(benchmark::State& s) {
    DrawVessel(s, VesselKind::Beaker, PourMode::InSolid, false, MatterPhase::Solid, 0, 240);
}
void BM_DrawBeakerMixture(benchmark::State& s) {
    DrawVessel(s, VesselKind::Beaker, PourMode::InMixture, false, MatterPhase::LiquidSolid, 180, 60);
}
void BM_DrawBeakerLiquidPourOut(benchmark::State& s) {
    DrawVessel(s, VesselKind::Beaker, PourMode::OutLiquid, true, MatterPhase::Liquid, 240, 0);
}
void BM_DrawBeakerSolidPourOut(benchmark::State& s) {
    DrawVessel(s, VesselKind::Beaker, PourMode::OutSolid, true, MatterPhase::Solid, 0, 240);
}
void BM_DrawBeakerMixturePourOut(benchmark::State& s) {
    DrawVessel(s, VesselKind::Beaker, PourMode::OutMixture, true, MatterPhase::LiquidSolid, 180, 60);
}
void BM_DrawCylinderLiquid(benchmark::State& s) {
    DrawVessel(s, VesselKind::Cylinder, PourMode::InLiquid, false, MatterPhase::Liquid, 99, 0);
}
void BM_DrawCylinderPourOut(benchmark::State& s) {
    DrawVessel(s, VesselKind::Cylinder, PourMode::OutLiquid, true, MatterPhase::Liquid, 99, 0);
}

// KEMRA_BENCH_STEPS=n runs exactly n steps of each tick benchmark, from the start of its pour:
// with a profiler's instruction counts, the same steps in every build.
void FixedSteps(benchmark::internal::Benchmark* b) {
    if (const char* steps = std::getenv("KEMRA_BENCH_STEPS")) b->Iterations(std::atoi(steps));
}

}  // namespace

BENCHMARK(BM_TickWaterBottleIntoBeaker)->Apply(FixedSteps);
BENCHMARK(BM_TickSaltBoxIntoWater)->Apply(FixedSteps);
BENCHMARK(BM_TickBeakerLiquidIntoBeaker)->Apply(FixedSteps);
BENCHMARK(BM_TickBeakerSolidIntoBeaker)->Apply(FixedSteps);
BENCHMARK(BM_TickBottleIntoCylinder)->Apply(FixedSteps);
BENCHMARK(BM_TickCylinderIntoBeaker)->Apply(FixedSteps);
BENCHMARK(BM_StirTick)->Apply(FixedSteps);
BENCHMARK(BM_RodMoveAlone)->Apply(FixedSteps);
BENCHMARK(BM_DragOverCrowdedBench);
BENCHMARK(BM_DrawBottleContents);
BENCHMARK(BM_DrawBeakerLiquid);
BENCHMARK(BM_DrawBeakerSolid);
BENCHMARK(BM_DrawBeakerMixture);
BENCHMARK(BM_DrawBeakerLiquidPourOut);
BENCHMARK(BM_DrawBeakerSolidPourOut);
BENCHMARK(BM_DrawBeakerMixturePourOut);
BENCHMARK(BM_DrawCylinderLiquid);
BENCHMARK(BM_DrawCylinderPourOut);
