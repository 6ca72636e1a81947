// SPDX-License-Identifier: GPL-3.0-or-later
// What the window really shows while items pour: each item as its buffer wherever nothing lies
// over it, the bench white around them, after every step; and a step repaints only the rows its
// drawing changed, an item whose drawing did not change not at all.
#include <QCoreApplication>
#include <QPaintEvent>
#include <QScreen>
#include <cstring>

#include "Instruments.h"
#include "ReagentContainer.h"
#include "VesselItemFixture.h"

namespace {

// The window as it stands after the repaint a step asked for: the offscreen screen hands out the
// window's own backing store, so rows left unpainted would show their old pixels here.
QImage Shown(QWidget* window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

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
    const QImage shown = Shown(window);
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
        Shown(form.get());
        PaintedRegions regions(receiver);
        int unchanged = 0, changed = 0;
        for (int i = 0; i < c.ticks && receiver->PourPartner() != nullptr; ++i) {
            const QImage before = *receiver->Buffer;
            regions.painted = QRegion();
            receiver->PourTick();
            Shown(form.get());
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
                EXPECT_TRUE(rows.contains(regions.painted.boundingRect()))
                    << "step " << i + 1;
            }
        }
        // Both kinds of step happen in each pour.
        EXPECT_GT(unchanged, 0);
        EXPECT_GT(changed, 0);
        LeftClick(receiver);
        form->CleanSBClick();
    }
}

}  // namespace
