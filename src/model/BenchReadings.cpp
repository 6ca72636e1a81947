// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchReadings.h"

#include "BenchConsistency.h"
#include "Exercise.h"

// Takes a snapshot of the bench and answers questions about it. ReadBench copies out the vessels
// and balances with a consistency verdict, and QuantityOf then picks one number for one vessel. A
// balance's display is found by matching the vessel's standsOn id against the balances in the same
// snapshot. Where there is nothing to read, callers get null or nullopt, not a zero.
const BalanceReading* BenchReadings::BalanceUnder(const VesselReading& vessel) const {
    if (vessel.standsOn == NoItem) return nullptr;
    for (const BalanceReading& balance : balances)
        if (balance.id == vessel.standsOn) return &balance;
    return nullptr;
}

std::optional<Real> BenchReadings::BalanceShows(const VesselReading& vessel) const {
    const BalanceReading* balance = BalanceUnder(vessel);
    // Off gives nullopt even if a reading is stored, so it can't be mistaken for a display of 0.
    if (!balance || !balance->on) return std::nullopt;
    return balance->reading;
}

BenchReadings ReadBench(const BenchModel& bench) {
    BenchReadings readings;
    readings.vessels = bench.Vessels();
    // A CheckConsistency result that tests true means a broken rule, hence the negation.
    readings.consistent = !CheckConsistency(bench);
    for (ItemId id : bench.Items()) {
        const BenchItemState* item = bench.Item(id);
        if (item && item->kind == ItemKind::Balance)
            readings.balances.push_back({id, item->power == Switch::On, item->reading});
    }
    return readings;
}

std::optional<Real> QuantityOf(const BenchReadings& bench, const VesselReading& vessel,
                               Quantity quantity) {
    switch (quantity) {
        case Quantity::Volume:
            return vessel.volume;
        case Quantity::LiquidVolume:
            return vessel.liquidVolume;
        case Quantity::SolidVolume:
            return vessel.solidVolume;
        case Quantity::EthanolVolume:
            return vessel.ethanolVolume;
        case Quantity::ContentsMass:
            // The vessel's own weight comes off here, whereas BalanceReading below passes the
            // display on unchanged.
            return vessel.mass - EmptyVesselMass;
        case Quantity::Density:
            return vessel.density;
        case Quantity::Concentration:
            return vessel.concentration;
        case Quantity::BalanceReading:
            return bench.BalanceShows(vessel);
    }
    return std::nullopt;
}

std::optional<Real> ShownQuantityOf(const BenchReadings& bench, const VesselReading& vessel,
                                    Quantity quantity) {
    // Only concentration needs its instrument in place; volume or density is given without one.
    if (quantity == Quantity::Concentration && vessel.meter == NoItem) return std::nullopt;
    return QuantityOf(bench, vessel, quantity);
}

// Tries the language asked for, then "el", then whichever entry comes first. The result refers
// into texts, so texts must outlive it; the static empty string gives the no-entries case
// something lasting to refer to.
const std::string& TextIn(const Texts& texts, const std::string& language) {
    static const std::string none;
    for (const std::string& wanted : {language, std::string("el")}) {
        const auto found = texts.find(wanted);
        if (found != texts.end()) return found->second;
    }
    return texts.empty() ? none : texts.begin()->second;
}
