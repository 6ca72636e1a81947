// SPDX-License-Identifier: GPL-3.0-or-later
// Benches made by long seeded runs of user actions, pours running, written to a bench file and
// shown again from it: the bench that comes back holds every field, shows every pixel, and its
// pours go on to the same end as those of the bench it was saved from.
#include <QScrollBar>
#include <QTest>

#include "Bench.h"
#include "BenchJson.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "RandomBench.h"
#include "TestSupport.h"
#include "VesselItem.h"
#include "VesselScenario.h"

namespace {

// Seed 11 once brought back a new cylinder blank; 17 and 20 save a bench with a pour running.
constexpr std::uint64_t kSeeds[] = {11, 17, 20};
constexpr int kActions = 3000;
constexpr int kCheckEvery = 500;

// The user's actions without the pictures going missing: a bench file holds no pictures, and a
// bench shown from it has them all.
std::vector<Action> Actions(std::uint64_t seed) {
    std::vector<Action> actions = MakeActions(seed, kActions);
    std::erase_if(actions, [](const Action& a) { return a.kind == ActionKind::Pictures; });
    return actions;
}

SavedBench ThroughAFile(const SavedBench& bench) {
    const BenchOrError read = BenchFromJson(BenchToJson(bench));
    if (const auto* error = std::get_if<BenchFileError>(&read)) {
        ADD_FAILURE() << error->Message().toStdString();
        return {};
    }
    return std::get<SavedBench>(read);
}

// A second window of the same size showing the bench read back.
std::unique_ptr<TKemraForm> ShownFrom(const TKemraForm& original, const SavedBench& bench) {
    auto form = std::make_unique<TKemraForm>();
    form->resize(original.size());
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->ShowBench(bench);
    return form;
}

// The first line where the two benches' files differ, with the lines around it.
std::string FirstDifference(const SavedBench& a, const SavedBench& b) {
    const QList<QByteArray> la = BenchToJson(a).split('\n'), lb = BenchToJson(b).split('\n');
    for (qsizetype i = 0; i < std::min(la.size(), lb.size()); ++i) {
        if (la[i] == lb[i]) continue;
        std::string text;
        for (qsizetype j = std::max<qsizetype>(0, i - 8); j < i; ++j)
            text += la[j].toStdString() + "\n";
        return text + "-" + la[i].toStdString() + "\n+" + lb[i].toStdString();
    }
    return la.size() == lb.size() ? "" : "lengths differ";
}

// The bench as it shows, without the scroll bars, whose look follows the pointer hovering over
// them; their ranges are compared apart.
QImage Picture(const TKemraForm& form) {
    return form.ScrollBox->Surface()->grab().toImage();
}

std::array<int, 4> Ranges(const TKemraForm& form) {
    return {form.ScrollBox->horizontalScrollBar()->maximum(),
            form.ScrollBox->horizontalScrollBar()->pageStep(),
            form.ScrollBox->verticalScrollBar()->maximum(),
            form.ScrollBox->verticalScrollBar()->pageStep()};
}

// Where two pictures of the bench differ, for the failure message.
std::string PixelDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    QRect differ;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) differ |= QRect(x, y, 1, 1);
    if (std::getenv("KEMRA_ROUND_TRIP_PICTURES")) {
        a.save("/tmp/round-trip-original.png");
        b.save("/tmp/round-trip-copy.png");
    }
    return "pixels differ within (" + std::to_string(differ.x()) + "," +
           std::to_string(differ.y()) + ") " + std::to_string(differ.width()) + "x" +
           std::to_string(differ.height());
}

// One round of every running pour and stirring; whether any is still running.
bool Tick(TKemraForm& form) {
    bool running = false;
    for (TBenchItem* item : form.ScrollBox->Items()) {
        if (auto* v = qobject_cast<TVessel*>(item); v && v->Timer) {
            v->PourTick();
            running = true;
        } else if (auto* rod = qobject_cast<TRod*>(item); rod && rod->Timer) {
            rod->StirTick();
        }
    }
    return running;
}

int PoursRunning(const SavedBench& bench) {
    int pours = 0;
    for (const SavedItem& item : bench.items) pours += item.vessel && item.vessel->timer;
    return pours;
}

TEST(BenchRoundTrip, RandomBenchesComeBackWholeAndPourOnAlike) {
    int poursSeen = 0;
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomBench random;
        TKemraForm& original = random.Form();
        const std::vector<Action> actions = Actions(seed);
        for (std::size_t i = 0; i < actions.size(); ++i) {
            random.Play(actions[i]);
            if ((i + 1) % kCheckEvery != 0) continue;
            SCOPED_TRACE("after action " + std::to_string(i));
            SetTimersAvailable(true);
            const SavedBench saved = original.Snapshot();
            poursSeen += PoursRunning(saved);
            const SavedBench read = ThroughAFile(saved);
            ASSERT_EQ(read, saved);
            std::unique_ptr<TKemraForm> copy = ShownFrom(original, read);
            ASSERT_EQ(copy->Snapshot(), saved) << FirstDifference(saved, copy->Snapshot());
            ASSERT_EQ(Ranges(*copy), Ranges(original));
            ASSERT_EQ(Picture(*copy), Picture(original))
                << PixelDifference(Picture(original), Picture(*copy));
            if (i + 1 < actions.size()) continue;
            // To the end of every pour, step by step alike.
            for (int round = 0; round < 3000; ++round) {
                const bool running = Tick(original);
                Tick(*copy);
                ASSERT_EQ(copy->Snapshot(), original.Snapshot())
                    << "round " << round << "\n"
                    << FirstDifference(original.Snapshot(), copy->Snapshot());
                if (!running) break;
            }
            ASSERT_EQ(Picture(*copy), Picture(original))
                << PixelDifference(Picture(original), Picture(*copy));
        }
    }
    EXPECT_GT(poursSeen, 0) << "no bench was saved with a pour running";
}

}  // namespace

namespace {

class RoundTripScenario : public VesselScenario {};

// A vessel poured empty shows its picture over whatever its last drawing left; the bench read
// back shows the same.
TEST_F(RoundTripScenario, AVesselPouredEmptyLooksTheSame) {
    auto* water = Create<TWaterBottle>("CMWater", {300, 10});
    auto* source = Create<TGlass250ml>("CMGlass250ml", {20, 150});
    auto* target = Create<TGlass250ml>("CMGlass250ml", {200, 150});
    PourFor(water, source, 6);
    RightDragOnto(source, target);
    PourToEnd(target);
    ASSERT_EQ(source->Contents.Volume(), 0);
    ASSERT_EQ(target->Contents.Volume(), 3);
    const SavedBench saved = form->Snapshot();
    EXPECT_FALSE(saved.Find(static_cast<int>(source->Id()))->vessel->residue.isEmpty());
    EXPECT_TRUE(saved.Find(static_cast<int>(target->Id()))->vessel->residue.isEmpty());
    std::unique_ptr<TKemraForm> copy = ShownFrom(*form, ThroughAFile(saved));
    EXPECT_EQ(copy->Snapshot(), saved);
    EXPECT_EQ(Picture(*copy), Picture(*form)) << PixelDifference(Picture(*form), Picture(*copy));
}

// The autosave may come before a new vessel's first paint: the bench read back shows the vessel
// drawn, not a blank of its size.
TEST_F(RoundTripScenario, AVesselSavedBeforeItsFirstPaintComesBackDrawn) {
    Choose("CMCylinder");
    const SavedBench saved = form->Snapshot();
    std::unique_ptr<TKemraForm> copy = ShownFrom(*form, ThroughAFile(saved));
    EXPECT_EQ(copy->Snapshot(), saved);
    EXPECT_EQ(Picture(*copy), Picture(*form)) << PixelDifference(Picture(*form), Picture(*copy));
}

}  // namespace
