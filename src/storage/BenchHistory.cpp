// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchHistory.h"

void BenchHistory::Push(std::deque<SavedBench>& stack, SavedBench bench, std::size_t depth) {
    stack.push_back(std::move(bench));
    while (stack.size() > depth) stack.pop_front();
}

void BenchHistory::Record(SavedBench before) {
    Push(undo_, std::move(before), depth_);
    redo_.clear();
}

std::optional<SavedBench> BenchHistory::Undo(SavedBench current) {
    if (undo_.empty()) return std::nullopt;
    SavedBench previous = std::move(undo_.back());
    undo_.pop_back();
    Push(redo_, std::move(current), depth_);
    return previous;
}

std::optional<SavedBench> BenchHistory::Redo(SavedBench current) {
    if (redo_.empty()) return std::nullopt;
    SavedBench next = std::move(redo_.back());
    redo_.pop_back();
    Push(undo_, std::move(current), depth_);
    return next;
}

void BenchHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

namespace {

// The bench without what ticks change: contents, readings, the stream's frame, a stirring rod's
// place in its swing. Scrolling moves every item on the screen but none on the bench, so places
// are compared on the unscrolled bench.
SavedBench Arrangement(SavedBench bench) {
    for (SavedItem& item : bench.items) {
        item.left += bench.scrollX;
        item.top += bench.scrollY;
        item.streamFrame = 1;
        if (auto& v = item.vessel) {
            SavedVessel engaged;
            engaged.pourPartner = v->pourPartner;
            engaged.pycnometer = v->pycnometer;
            engaged.rod = v->rod;
            engaged.balance = v->balance;
            engaged.timer = v->timer;
            *v = engaged;
        }
        if (item.container) item.container->amount = 0;
        if (item.balance) item.balance->reading = 0;
        if (item.pycnometer) {
            item.pycnometer->reading = 0;
            item.pycnometer->unit.clear();
        }
        if (item.rod && item.rod->vessel) {
            item.rod->step = 1;
            item.left = item.top = 0;
        }
    }
    bench.scrollX = bench.scrollY = 0;
    return bench;
}

}  // namespace

bool ArrangementChanged(const SavedBench& before, const SavedBench& after) {
    return Arrangement(before) != Arrangement(after);
}
