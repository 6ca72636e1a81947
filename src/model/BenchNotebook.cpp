// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's notebook and its clock: rows read off the bench when a pour ends or the pupil
// records, kept with the bench so that a save, the autosave and undo keep them too.
#include "BenchEntry.h"
#include "BenchReadings.h"

void BenchModel::SetClock(const BenchClock* clock) {
    clock_ = clock;
    if (clock_) clockOrigin_ = clock_->Now();
}

std::optional<Real> BenchModel::Clock() const {
    if (!clock_) return std::nullopt;
    return clock_->Now() - clockOrigin_;
}

namespace {

bool HasReading(const BenchReadings& bench, const VesselReading& vessel) {
    return vessel.volume > 0 || bench.BalanceShows(vessel).has_value();
}

}  // namespace

bool BenchModel::Record() {
    const BenchReadings bench = ReadBench(*this);
    const std::optional<Real> now = Clock();
    bool added = false;
    for (ItemId id : Items()) {
        for (const VesselReading& vessel : bench.vessels) {
            if (vessel.id != id || !HasReading(bench, vessel)) continue;
            if (notebook_.Add(ReadRow(bench, vessel, now))) added = true;
        }
    }
    if (added) Tell(&BenchObserver::NotebookChanged);
    return added;
}

bool BenchModel::Record(ItemId id) {
    std::optional<NotebookRow> row = RowNow(id);
    if (!row || !notebook_.Add(std::move(*row))) return false;
    Tell(&BenchObserver::NotebookChanged);
    return true;
}

std::optional<NotebookRow> BenchModel::RowNow(ItemId id) const {
    if (!Vessel(id)) return std::nullopt;
    // The vessel alone and the balance under it: all a row reads, without the whole bench.
    BenchReadings bench;
    bench.vessels.push_back(ReadVessel(id));
    const ItemId under = bench.vessels.front().standsOn;
    if (const BenchItemState* balance = Item(under); balance && balance->kind == ItemKind::Balance)
        bench.balances.push_back({under, balance->power == Switch::On, balance->reading});
    return ReadRow(bench, bench.vessels.front(), Clock());
}

bool BenchModel::SetNote(std::size_t row, std::string note) {
    if (!notebook_.SetNote(row, std::move(note))) return false;
    Tell(&BenchObserver::NotebookChanged);
    return true;
}
