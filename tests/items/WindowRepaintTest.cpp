// SPDX-License-Identifier: GPL-3.0-or-later
// What the window really shows while items pour: each item as its buffer wherever nothing lies
// over it, the bench white around them, after every step; and a step repaints only the rows its
// drawing changed, an item whose drawing did not change not at all.
#include <QPaintEvent>
#include <cstring>

#include "Instruments.h"
#include "ReagentContainer.h"
#include "ShownWindow.h"
#include "VesselItemFixture.h"

namespace {

const QImage* BufferOf(const TBenchItem* item) {
    if (const auto* vessel = qobject_cast<const TVessel*>(item))
        return vessel->Buffer ? &*vessel->Buffer : nullptr;
    if (const auto* container = qobject_cast<const TReagentContainer*>(item))
        return container->Buffer ? &*container->Buffer : nullptr;
    return nullptr;
}

// Every item with a buffer shows it wherever no item lies over it; the bench is white where no
// item is. Returns the first pixel that is not so, as "x,y", or an empty string.
std::string FirstWrongPixel(QWidget* window, QWidget* surface) {
    const QImage shown = ShownWindow(window);
    const QPoint origin = surface->mapTo(window, QPoint(0, 0));
    QRegion above;  // the items over the one looked at
    const QList<TBenchItem*> items = surface->findChildren<TBenchItem*>(Qt::FindDirectChildrenOnly);
    QRegion anyItem;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {  // topmost first
        const TBenchItem* item = *it;
        if (!item->isVisible()) continue;
        const QRect area = item->geometry().intersected(surface->rect());
        if (const QImage* buffer = BufferOf(item)) {
            for (const QRect& r : QRegion(area).subtracted(above)) {
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QPoint p(x, y);
                        if (shown.pixel(p + origin) != buffer->pixel(p - item->pos()))
                            return std::to_string(x) + "," + std::to_string(y) + " in an item";
                    }
                }
            }
        }
        above += area;
        anyItem += area;
    }
    for (const QRect& r : QRegion(surface->rect()).subtracted(anyItem)) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shown.pixel(QPoint(x, y) + origin) != qRgb(255, 255, 255))
                    return std::to_string(x) + "," + std::to_string(y) + " on the bench";
    }
    return {};
}

// Records the regions an item is asked to paint.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* item) { item->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

enum class Pour { WaterIntoBeaker, SaltIntoWater, BeakerIntoBeaker, CylinderIntoBeaker };

struct PourCase {
    const char* name;
    Pour pour;
    int ticks;
};

const PourCase kPours[] = {
    {"water bottle into a beaker", Pour::WaterIntoBeaker, 40},
    {"salt box into water", Pour::SaltIntoWater, 40},
    {"beaker into a beaker", Pour::BeakerIntoBeaker, 40},
    {"cylinder into a beaker", Pour::CylinderIntoBeaker, 40},
};

class WindowRepaintTest : public VesselItemTest {
protected:
    // Lays out the pour on a window large enough to show it all, and starts it.
    TVessel* StartPour(Pour pour) {
        form->resize(700, 500);
        TVessel* receiver = Make(Kind::Beaker, {200, 300});
        TBenchItem* source = nullptr;
        switch (pour) {
            case Pour::WaterIntoBeaker:
                source = Put<TWaterBottle>({20, 30});
                break;
            case Pour::SaltIntoWater:
                // A little water, so that it is soon saturated and a heap grows.
                receiver->DragDrop(Put<TWaterBottle>({20, 30}), {5, 5});
                Ticks(receiver, 8);
                LeftClick(receiver);
                source = Put<TNaClBox>({120, 30});
                break;
            case Pour::BeakerIntoBeaker:
            case Pour::CylinderIntoBeaker: {
                TVessel* from = Make(pour == Pour::BeakerIntoBeaker ? Kind::Beaker : Kind::Cylinder,
                                     {400, 150});
                from->DragDrop(Put<TWaterBottle>({20, 30}), {5, 5});
                Ticks(from, 150);
                LeftClick(from);
                source = from;
                break;
            }
        }
        receiver->DragDrop(source, {5, 5});
        return receiver;
    }
};

TEST_F(WindowRepaintTest, EveryStepShowsEachItemAsItsBufferOnAWhiteBench) {
    for (const PourCase& c : kPours) {
        SCOPED_TRACE(c.name);
        TVessel* receiver = StartPour(c.pour);
        ASSERT_FALSE(receiver->PourPartner() == nullptr);
        ASSERT_EQ(FirstWrongPixel(form.get(), Surface()), "") << "at the start";
        for (int i = 0; i < c.ticks && receiver->PourPartner() != nullptr; ++i) {
            receiver->PourTick();
            ASSERT_EQ(FirstWrongPixel(form.get(), Surface()), "") << "after step " << i + 1;
        }
        LeftClick(receiver);
        ASSERT_EQ(FirstWrongPixel(form.get(), Surface()), "") << "after the pour";
        form->CleanSBClick();
    }
}

TEST_F(WindowRepaintTest, AStepRepaintsOnlyTheRowsItsDrawingChanged) {
    for (const PourCase& c : kPours) {
        SCOPED_TRACE(c.name);
        TVessel* receiver = StartPour(c.pour);
        ShownWindow(form.get());
        PaintedRegions regions(receiver);
        int unchanged = 0, changed = 0;
        for (int i = 0; i < c.ticks && receiver->PourPartner() != nullptr; ++i) {
            const QImage before = *receiver->Buffer;
            regions.painted = QRegion();
            receiver->PourTick();
            ShownWindow(form.get());
            const QImage& after = *receiver->Buffer;
            QRect rows;  // the rows whose pixels differ
            for (int y = 0; y < after.height(); ++y)
                if (before.constScanLine(y) != after.constScanLine(y) &&
                    std::memcmp(before.constScanLine(y), after.constScanLine(y),
                                after.bytesPerLine()) != 0)
                    rows |= QRect(0, y, after.width(), 1);
            if (rows.isEmpty()) {
                ++unchanged;
                EXPECT_TRUE(regions.painted.isEmpty()) << "step " << i + 1;
            } else {
                ++changed;
                EXPECT_TRUE(rows.contains(regions.painted.boundingRect())) << "step " << i + 1;
            }
        }
        // Both kinds of step happen in each pour.
        EXPECT_GT(unchanged, 0);
        EXPECT_GT(changed, 0);
        LeftClick(receiver);
        form->CleanSBClick();
    }
}

// What a paint of the whole window from nothing shows, in the format Shown gives.
QImage Fresh(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Beside a stirring rod, within its swing and above the glass, the window shows what it shows
// without the rod: an item behind it too.
void ExpectBesideTheRodAsWithout(TRod* rod, const TVessel* vessel) {
    QWidget* window = rod->window();
    const QImage with = ShownWindow(window);
    const QRegion beside = QRegion(rod->geometry()) - rod->ShownRect() - vessel->geometry();
    ASSERT_FALSE(beside.isEmpty());
    rod->hide();
    const QImage without = Fresh(window);
    rod->show();
    for (const QRect& r : beside) {
        const QRect inWindow(rod->parentWidget()->mapTo(window, r.topLeft()), r.size());
        EXPECT_EQ(with.copy(inWindow), without.copy(inWindow)) << "beside the rod";
    }
}

// A rod stirring in a vessel moves at every step, with its lower part seen through the glass: the
// window must then show what a paint of it from nothing shows, wherever the rod was and is, in
// front of the vessel or behind it, with a meter beside it, while the level rises under it.
TEST_F(WindowRepaintTest, AStirringRodLeavesNothingStaleBehind) {
    struct Case {
        const char* name;
        Kind kind;
        bool inFront;    // the rod raised over the vessel, as an item on top of it would be
        bool meter;      // a meter stands in the vessel too
        bool meterLast;  // put in after five steps, so behind the rod: its swing is not alone
        bool pour;       // water runs into the vessel meanwhile
        int ticks;
    };
    const Case cases[] = {
        {"beaker", Kind::Beaker, false, false, false, false, 60},
        {"cylinder", Kind::Cylinder, false, false, false, false, 25},
        {"beaker, rod in front", Kind::Beaker, true, false, false, false, 60},
        {"beaker with a meter", Kind::Beaker, false, true, false, false, 60},
        {"beaker with a meter behind the rod", Kind::Beaker, false, true, true, false, 60},
        {"beaker filling", Kind::Beaker, false, false, false, true, 60},
        {"cylinder filling, with a meter", Kind::Cylinder, false, true, false, true, 35},
        {"cylinder, a meter behind the rod", Kind::Cylinder, false, true, true, false, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->resize(700, 500);
        TVessel* vessel = Make(c.kind, {200, 200});
        Holding(vessel, ContentCode::Water, c.kind == Kind::Beaker ? 100 : 40);
        vessel->DrawContents();
        if (c.meter && !c.meterLast) vessel->DragDrop(Put<TPycnometer>({450, 10}), {5, 5});
        auto* rod = Put<TRod>({500, 10});
        vessel->DragDrop(rod, {5, 5});
        ASSERT_EQ(rod->Vessel(), vessel);
        if (c.inFront) rod->raise();
        if (c.pour) vessel->DragDrop(Put<TWaterBottle>({20, 30}), {5, 5});
        ASSERT_EQ(ShownWindow(form.get()), Fresh(form.get())) << "at the start";
        const QPoint start = rod->ShownRect().topLeft();
        for (int i = 0; i < c.ticks; ++i) {
            rod->StirTick();
            if (c.meter && c.meterLast && i == 4) {
                vessel->DragDrop(Put<TPycnometer>({450, 10}), {5, 5});
                ExpectBesideTheRodAsWithout(rod, vessel);
            }
            if (c.pour && vessel->PourPartner()) vessel->PourTick();
            ASSERT_EQ(ShownWindow(form.get()), Fresh(form.get())) << "after step " << i + 1;
        }
        EXPECT_NE(rod->ShownRect().topLeft(), start) << "the rod stirs";
        ExpectBesideTheRodAsWithout(rod, vessel);
        if (vessel->PourPartner()) LeftClick(vessel);
        for (int i = 0; i < 2 && rod->Vessel(); ++i) LeftClick(vessel);  // lets go of the probes
        ASSERT_FALSE(rod->Vessel());
        ASSERT_EQ(ShownWindow(form.get()), Fresh(form.get())) << "taken out";
        form->CleanSBClick();
    }
}

}  // namespace
