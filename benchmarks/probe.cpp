// Measures the program from the inside, the way main() starts it:
//   kemra_probe startup            quit after the window's first paint
//   kemra_probe tickrate SECONDS   one real pour; prints the tick rate of its timer
//   kemra_probe idle SECONDS       a bench of items with nothing moving; prints CPU use and timers
//   kemra_probe crowded SECONDS    100 items with 20 pours at once; prints CPU use and tick rate
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "Bench.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "ReagentContainer.h"
#include "Services.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Quits at the first paint of the window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};

// A silent channel: the probe measures the bench, not the audio stack.
class Silence final : public SoundChannel {
    void PlayLooped(const QString&) override {}
    void StopAll() override {}
};

struct Pour {
    TGlass250ml* beaker;
    TReagentContainer* bottle;
};

Pour StartPour(TKemraForm& form, int left, int top) {
    QWidget* surface = form.ScrollBox->Surface();
    auto* beaker = new TGlass250ml(surface);
    beaker->SetPosition(left, top + 110);
    auto* bottle = new TWaterBottle(surface);
    bottle->Matterial.Color = White;
    bottle->SetPosition(left, top);
    beaker->DragDrop(bottle, {});
    return {beaker, bottle};
}

int ActiveTimers(const TKemraForm& form) {
    int active = 0;
    for (const QTimer* timer : form.ScrollBox->findChildren<QTimer*>()) active += timer->isActive();
    return active;
}

// Runs the event loop for `seconds`, then reports what happened.
double RunFor(double seconds) {
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(int(seconds * 1000), qApp, &QApplication::quit);
    QApplication::exec();
    return clock.elapsed() / 1000.0;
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
        form.show();
        if (mode == "startup") {
            FirstPaint quitter;
            form.installEventFilter(&quitter);
            result = QApplication::exec();
        } else if (mode == "tickrate") {
            QApplication::processEvents();
            const Pour pour = StartPour(form, 200, 20);
            const double elapsed = RunFor(seconds);
            const double ticks =
                double(pour.bottle->Amount() > 0 ? 250 - pour.bottle->Amount() : 250) / 0.5;
            std::printf("tickrate %.3f ticks/s over %.1f s (%g ticks)\n", ticks / elapsed, elapsed,
                        ticks);
        } else if (mode == "idle" || mode == "crowded") {
            QApplication::processEvents();
            std::vector<Pour> pours;
            const bool crowded = mode == "crowded";
            QWidget* surface = form.ScrollBox->Surface();
            for (int i = 0; crowded && i < 20; ++i)
                pours.push_back(StartPour(form, (i % 10) * 90, (i / 10) * 260));
            // The rest of the hundred: idle items of every other kind, lying about.
            for (int i = int(pours.size()) * 2 + 1; i < 100; ++i) {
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
                item->SetPosition((i * 37) % 900, 520 + (i * 53) % 300);
            }
            const double cpu0 = CpuSeconds();
            const double elapsed = RunFor(seconds);
            const double cpu = CpuSeconds() - cpu0;
            double ticks = 0;
            for (const Pour& pour : pours) ticks += (250 - pour.bottle->Amount()) / 0.5;
            std::printf("%s items %d pours %zu cpu %.2f %% of one core", qPrintable(mode),
                        int(form.ScrollBox->Items().size()), pours.size(), 100.0 * cpu / elapsed);
            if (!pours.empty())
                std::printf(" tickrate %.3f ticks/s per pour", ticks / pours.size() / elapsed);
            std::printf(" active timers %d\n", ActiveTimers(form));
        } else {
            std::fprintf(stderr, "usage: kemra_probe startup|tickrate|idle|crowded [seconds]\n");
            result = 2;
        }
    }
    SetSoundChannel(nullptr);
    return result;
}
