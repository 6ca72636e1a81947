// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchCapture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QScrollBar>
#include <unordered_map>

#include "Bench.h"
#include "Instruments.h"
#include "ReagentContainer.h"
#include "SnapshotData.h"
#include "VesselItem.h"

namespace {

// The PNG of a picture, encoded once while the picture stays as it is: undo takes a snapshot at
// every step, and an emptied vessel's picture seldom changes between two of them.
QByteArray Png(const QImage& image) {
    static std::unordered_map<qint64, QByteArray> encoded;
    if (const auto found = encoded.find(image.cacheKey()); found != encoded.end())
        return found->second;
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    if (encoded.size() >= 64) encoded.clear();
    encoded.emplace(image.cacheKey(), png);
    return png;
}

void AddWidgetState(SavedItem& s, const TBenchItem& view) {
    if (const auto* v = qobject_cast<const TVessel*>(&view)) {
        s.streamFrame = v->StreamFrame;
        if (const QImage residue = v->Residue(); !residue.isNull()) s.vessel->residue = Png(residue);
    } else if (const auto* c = qobject_cast<const TReagentContainer*>(&view)) {
        s.streamFrame = c->StreamFrame;
    } else if (const auto* r = qobject_cast<const TRod*>(&view)) {
        s.rod->step = r->Step;
        s.rod->timer = r->Timer != nullptr;
    }
}

// A drawing that shows the falling stream moves it on to its other picture, so the last one was
// drawn from the other frame and ended on the kept one. A drawing without a stream does not
// depend on the frame.
template <class Item>
void RedrawAtFrame(Item& item, int frame) {
    item.StreamFrame = 3 - frame;
    item.DrawContents();
    item.StreamFrame = frame;
}

void ShowWidgetState(TBenchItem& view, const SavedItem& s) {
    if (auto* v = qobject_cast<TVessel*>(&view)) {
        RedrawAtFrame(*v, s.streamFrame);
        QImage residue;
        // A picture that is no PNG or does not fit is left out: the contents are drawn anew.
        if (!s.vessel->residue.isEmpty() && residue.loadFromData(s.vessel->residue, "PNG"))
            v->ShowResidue(residue);
    } else if (auto* c = qobject_cast<TReagentContainer*>(&view)) {
        RedrawAtFrame(*c, s.streamFrame);
    } else if (auto* r = qobject_cast<TRod*>(&view)) {
        // A rod keeps its timer once it has stirred; a stirring one has asked for it already.
        if (s.rod->timer && !r->Timer && !r->State().stirring) r->MakeTimer();
        r->Step = s.rod->step;
    }
}

// Items are put where they lie on the unscrolled bench; scrolling then moves them all to where
// they were seen, and the scroll range comes out as it was.
void Scroll(TBench& bench, const SavedBench& saved) {
    for (TBenchItem* view : bench.Items())
        view->SetPosition(view->Left() + saved.scrollX, view->Top() + saved.scrollY);
    bench.UpdateRange();
    // The scroll area shows the bars a range needs through queued calls, and the bars take room
    // from the visible area, which changes the range again: let them come now.
    QCoreApplication::sendPostedEvents(&bench, QEvent::MetaCall);
    bench.UpdateRange();
    bench.horizontalScrollBar()->setValue(saved.scrollX);
    bench.verticalScrollBar()->setValue(saved.scrollY);
}

}  // namespace

SavedBench CaptureBench(const TBench& bench) {
    const SavedBench byCreation = SavedFromSnapshot(bench.Model().Snapshot());
    std::unordered_map<int, const SavedItem*> byId;
    for (const SavedItem& item : byCreation.items) byId.emplace(item.id, &item);
    SavedBench saved;
    saved.scrollX = bench.horizontalScrollBar()->value();
    saved.scrollY = bench.verticalScrollBar()->value();
    saved.items.reserve(byCreation.items.size());
    // The surface keeps its children in stacking order, the bottom one first.
    for (const TBenchItem* view : bench.Items()) {
        const auto found = byId.find(static_cast<int>(view->Id()));
        if (found == byId.end()) continue;
        AddWidgetState(saved.items.emplace_back(*found->second), *view);
        byId.erase(found);
    }
    // An item whose widget is not on the surface (none should be) still goes in, on top.
    for (const SavedItem& item : byCreation.items)
        if (byId.count(item.id)) saved.items.push_back(item);
    saved.notebook = byCreation.notebook;
    return saved;
}

void ShowSavedBench(TBench& bench, const SavedBench& saved) {
    bench.horizontalScrollBar()->setValue(0);
    bench.verticalScrollBar()->setValue(0);
    bench.Model().Restore(SnapshotFromSaved(saved));
    for (const SavedItem& s : saved.items) {
        TBenchItem* view = bench.ViewOf(static_cast<ItemId>(s.id));
        if (!view) continue;
        view->raise();  // in the file's order: the last one lies on top
        ShowWidgetState(*view, s);
    }
    Scroll(bench, saved);
}
