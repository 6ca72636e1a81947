// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the program from the inside, the way main() starts it:
//   kemra_probe startup            quit after the window's first paint
//   kemra_probe tickrate SECONDS   one real pour; prints the tick rate of its timer
//   kemra_probe idle SECONDS       1000 items with nothing moving; prints CPU use and timers
//   kemra_probe crowded SECONDS    1000 items, 100 pours at once among them; prints CPU use and
//                                  the slowest pour's tick rate
//   kemra_probe notebook SECONDS   the same 1000 items with 5 pours, the notebook open beside
//                                  them drawing the live graph of the pours
// Tick rates are measured from the time stamps of the ticks themselves.
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Bench.h"
#include "BenchCue.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "NotebookGraph.h"
#include "NotebookWindow.h"
#include "PictureIcon.h"
#include "ReagentContainer.h"
#include "Services.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Quits once the window's first paint is done. The form itself is covered by its children and
// never gets a paint event, so any widget's first paint counts: the rest of the window is painted
// in the same pass, before the queued quit runs.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

// A silent channel: the probe measures the bench, not the audio stack.
class Silence final : public SoundChannel {
    void PlayLooped(const QString&) override {}
    void StopAll() override {}
};

// The monotonic clock every tick is stamped with.
QElapsedTimer& Clock() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock;
}

// Whether the run is being measured: once its time is up, the window is closed on the way out,
// which takes a while with a thousand items, and a step late for that is not the bench's.
bool& Measuring() {
    static bool measuring = false;
    return measuring;
}

struct Pour {
    TGlass250ml* beaker;
    TReagentContainer* bottle;
    std::shared_ptr<std::vector<qint64>> ticks;  // when each tick of its timer ran, in ns
};

Pour StartPour(TKemraForm& form, int left, int top) {
    QWidget* surface = form.ScrollBox->Surface();
    auto* beaker = new TGlass250ml(surface);
    beaker->SetPosition(left, top + 110);
    auto* bottle = new TWaterBottle(surface);
    bottle->Color = White;
    bottle->SetPosition(left, top);
    beaker->DragDrop(bottle, {});
    auto ticks = std::make_shared<std::vector<qint64>>();
    // Connected after the beaker's own handler: stamps the end of each step.
    if (beaker->Timer)
        QObject::connect(beaker->Timer, &QTimer::timeout, beaker, [ticks] {
            if (Measuring()) ticks->push_back(Clock().nsecsElapsed());
        });
    return {beaker, bottle, ticks};
}

// Ticks per second between the first and the last tick, and the longest gap between two.
struct Rate {
    double perSecond = 0, longestGapMs = 0;
    std::size_t ticks = 0;
};

Rate RateOf(const std::vector<qint64>& ticks) {
    Rate rate;
    rate.ticks = ticks.size();
    if (ticks.size() < 2) return rate;
    rate.perSecond = (ticks.size() - 1) * 1e9 / double(ticks.back() - ticks.front());
    for (std::size_t i = 1; i < ticks.size(); ++i)
        rate.longestGapMs = std::max(rate.longestGapMs, (ticks[i] - ticks[i - 1]) / 1e6);
    return rate;
}

// The gaps of `limitMs` or more among all pours' ticks, and at how many moments they came: a
// stall of the whole process, or of the machine under it, makes every pour late at once.
struct LateTicks {
    std::size_t late = 0, gaps = 0, moments = 0;
};

LateTicks LateOf(const std::vector<Pour>& pours, double limitMs) {
    LateTicks result;
    std::vector<qint64> when;
    for (const Pour& pour : pours) {
        const std::vector<qint64>& ticks = *pour.ticks;
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            ++result.gaps;
            if ((ticks[i] - ticks[i - 1]) / 1e6 >= limitMs) when.push_back(ticks[i]);
        }
    }
    std::sort(when.begin(), when.end());
    result.late = when.size();
    for (std::size_t k = 0; k < when.size(); ++k)
        result.moments += k == 0 || when[k] - when[k - 1] > 50'000'000;
    return result;
}

// The crowded bench: a thousand items, a hundred of them pairs that pour, twenty pairs a row.
constexpr int kItems = 1000, kPours = 100;
constexpr int kBenchWidth = 20 * 92, kBenchHeight = 5 * 230 + 30;

void LayIdleItems(TKemraForm& form, int count) {
    QWidget* surface = form.ScrollBox->Surface();
    for (int i = 0; i < count; ++i) {
        TBenchItem* item = nullptr;
        switch (i % 4) {
            case 0:
                item = new TNaClBox(surface);
                break;
            case 1:
                item = new TEthanolBottle(surface);
                break;
            case 2:
                item = new TBalance(surface);
                break;
            default:
                item = new TGlass250ml(surface);
                break;
        }
        item->SetPosition((i * 37) % (kBenchWidth - item->width()),
                          (i * 53) % (kBenchHeight - item->height()));
    }
}

int ActiveTimers(const TKemraForm& form) {
    int active = 0;
    for (const QTimer* timer : form.ScrollBox->findChildren<QTimer*>()) active += timer->isActive();
    return active;
}

// The time the event loop ran, and the processor time it used meanwhile, in seconds.
struct Run {
    double elapsed = 0, cpu = 0;
};

// Runs the event loop for `seconds`, measured until the moment its time is up.
Run RunFor(double seconds) {
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = CpuSeconds();
    Run run;
    Measuring() = true;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, qApp, [&run, &clock, cpu0] {
        Measuring() = false;
        run.elapsed = clock.elapsed() / 1000.0;
        run.cpu = CpuSeconds() - cpu0;
        QApplication::quit();
    });
    QApplication::exec();
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Κέμρα");
    SetSoundChannel(std::make_unique<Silence>());
    const QString mode = argc > 1 ? argv[1] : "startup";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    int result = 0;
    {
        TKemraForm form;
        // As main() does: the window's icon comes once the window is painted.
        QObject::connect(&form, &TKemraForm::Painted,
                         [] { QApplication::setWindowIcon(ProgramIcon()); });
        form.show();
        if (mode == "startup") {
            FirstPaint quitter;
            app.installEventFilter(&quitter);
            result = QApplication::exec();
        } else if (mode == "tickrate") {
            QApplication::processEvents();
            const Pour pour = StartPour(form, 200, 20);
            RunFor(seconds);
            const Rate rate = RateOf(*pour.ticks);
            std::printf("%.3f ticks/s (%zu ticks, longest gap %.1f ms)\n", rate.perSecond,
                        rate.ticks, rate.longestGapMs);
        } else if (mode == "idle" || mode == "crowded" || mode == "notebook") {
            // Large enough to show every item, so that every step is really painted.
            form.resize(kBenchWidth + 40, kBenchHeight);
            QApplication::processEvents();
            const int pourCount = mode == "crowded" ? kPours : mode == "notebook" ? 5 : 0;
            // Idle items of every kind lying about, under the pours as under items just moved.
            LayIdleItems(form, kItems - 2 * pourCount);
            // The cue on the empty bench went with the first item, long before any pour.
            form.ScrollBox->Cue().FinishFade();
            if (mode == "notebook") {
                // The notebook beside the bench, drawing every pouring beaker's volume live.
                SetModuleFolders({QStringLiteral(KEMRA_MODULE_DIR)});
                form.NotebookSBClick();
                NotebookGraph* graph = form.Notebook()->Graph;
                graph->YAxis->setCurrentIndex(graph->YAxis->findData(int(NotebookColumn::Volume)));
                graph->SetLive(true);
            }
            // The first paint of the whole bench is not part of the steady state measured.
            QApplication::processEvents();
            std::vector<Pour> pours;
            for (int i = 0; i < pourCount; ++i)
                pours.push_back(StartPour(form, (i % 20) * 92, (i / 20) * 230));
            const Run run = RunFor(seconds);
            std::printf("%d items, %zu pours: cpu %.2f %% of one core",
                        int(form.ScrollBox->Items().size()), pours.size(),
                        100.0 * run.cpu / run.elapsed);
            if (!pours.empty()) {
                double slowest = 1e9, gap = 0;
                for (const Pour& pour : pours) {
                    const Rate rate = RateOf(*pour.ticks);
                    slowest = std::min(slowest, rate.perSecond);
                    gap = std::max(gap, rate.longestGapMs);
                }
                std::printf(", slowest pour %.3f ticks/s, longest gap %.1f ms", slowest, gap);
                const LateTicks late = LateOf(pours, 120);
                std::printf(" (%zu of %zu gaps 120 ms or longer, at %zu %s)", late.late, late.gaps,
                            late.moments, late.moments == 1 ? "moment" : "moments");
            }
            std::printf(", active timers %d\n", ActiveTimers(form));
        } else {
            std::fprintf(stderr,
                         "usage: kemra_probe startup|tickrate|idle|crowded|notebook [seconds]\n");
            result = 2;
        }
    }
    SetSoundChannel(nullptr);
    return result;
}
