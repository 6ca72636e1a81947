// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notebook.h"

#include "BenchReadings.h"
#include "Substance.h"

namespace {

// The one solute a liquid holds, as the concentrations need it: its grams per 100 ml of liquid
// and its molar mass.
struct Solute {
    Real gramsPer100ml = 0;
    Real molarMass = 0;
};

// A solid dissolved in water, read as the meter reads it (grams per 100 ml of liquid, held at
// saturation).
Solute DissolvedSolid(const VesselReading& vessel, const Substance& solid) {
    return {vessel.concentration, solid.molarMass};
}

// Ethanol in water, or alone.
Solute Ethanol(const VesselReading& vessel) {
    constexpr const Substance& ethanol = SubstanceNamed("ethanol");
    return {vessel.ethanolVolume * ethanol.density * 100 / vessel.liquidVolume, ethanol.molarMass};
}

// The solute of contents that hold exactly one; none for water alone, a solid alone, an empty
// vessel, two solids in water (the meter reads their sum), and ethanol with a solid in it (two
// solutes, and the bench keeps no share of the solid that dissolved in the ethanol).
std::optional<Solute> SoluteOf(const VesselReading& vessel) {
    if (vessel.liquidVolume <= 0) return std::nullopt;
    switch (vessel.code) {
        case ContentCode::WaterSalt:
        case ContentCode::WaterSugar:
        case ContentCode::WaterSolid:
            if (!vessel.solid || vessel.solids > 1) return std::nullopt;
            return DissolvedSolid(vessel, *vessel.solid);
        case ContentCode::Ethanol:
        case ContentCode::WaterEthanol:
            return Ethanol(vessel);
        case ContentCode::Empty:
        case ContentCode::Water:
        case ContentCode::Salt:
        case ContentCode::Sugar:
        case ContentCode::EthanolSalt:
        case ContentCode::EthanolSugar:
        case ContentCode::Solid:
        case ContentCode::EthanolSolid:
            break;
    }
    return std::nullopt;
}

// Grams of the liquid with what is dissolved in it: the contents less the undissolved solid.
Real SolutionMass(const VesselReading& vessel) {
    return vessel.mass - EmptyVesselMass - vessel.undissolvedMass;
}

void ReadConcentrations(const VesselReading& vessel, NotebookRow& row) {
    // The meter's own figure, in the unit it shows for these contents.
    if (vessel.liquidVolume > 0) {
        if (vessel.unit == ConcentrationUnit::VolumePerVolume) row.volumePerVolume = vessel.concentration;
        if (vessel.unit == ConcentrationUnit::WeightPerVolume && vessel.code != ContentCode::Water)
            row.weightPerVolume = vessel.concentration;
    }
    const std::optional<Solute> solute = SoluteOf(vessel);
    if (!solute) return;
    row.weightPerVolume = solute->gramsPer100ml;
    const Real grams = solute->gramsPer100ml * vessel.liquidVolume / 100;
    const Real solution = SolutionMass(vessel);
    if (solution > 0) row.weightPerWeight = grams / solution * 100;
    row.molarity = solute->gramsPer100ml * 10 / solute->molarMass;  // g/100 ml → mol/L
}

}  // namespace

NotebookRow ReadRow(const BenchReadings& bench, const VesselReading& vessel, std::optional<Real> seconds) {
    NotebookRow row;
    row.seconds = seconds;
    row.kind = vessel.kind;
    row.number = vessel.number;
    row.code = vessel.code;
    row.volume = vessel.volume;
    row.liquidVolume = vessel.liquidVolume;
    row.balance = bench.BalanceShows(vessel);
    ReadConcentrations(vessel, row);
    // A vessel keeps its last density when its liquid goes, so only liquid has one.
    if (vessel.liquidVolume > 0) row.density = vessel.density;
    return row;
}

std::optional<Real> FigureOf(const NotebookRow& row, NotebookColumn column) {
    switch (column) {
        case NotebookColumn::Time:
            return row.seconds;
        case NotebookColumn::Volume:
            return row.volume;
        case NotebookColumn::LiquidVolume:
            return row.liquidVolume;
        case NotebookColumn::Balance:
            return row.balance;
        case NotebookColumn::WeightPerVolume:
            return row.weightPerVolume;
        case NotebookColumn::VolumePerVolume:
            return row.volumePerVolume;
        case NotebookColumn::WeightPerWeight:
            return row.weightPerWeight;
        case NotebookColumn::Molarity:
            return row.molarity;
        case NotebookColumn::Density:
            return row.density;
        case NotebookColumn::Vessel:
        case NotebookColumn::Contents:
        case NotebookColumn::Note:
            break;
    }
    return std::nullopt;
}

int DecimalsOf(NotebookColumn column) {
    switch (column) {
        case NotebookColumn::Time:
        case NotebookColumn::Volume:
        case NotebookColumn::LiquidVolume:
        case NotebookColumn::WeightPerVolume:
        case NotebookColumn::VolumePerVolume:
        case NotebookColumn::WeightPerWeight:
            return 1;  // the meter's decimals; volumes to the cylinder's half-ml steps
        case NotebookColumn::Balance:
            return 2;  // the balance's
        case NotebookColumn::Molarity:
        case NotebookColumn::Density:
            return 3;
        case NotebookColumn::Vessel:
        case NotebookColumn::Contents:
        case NotebookColumn::Note:
            break;
    }
    return 0;
}

bool Notebook::Add(NotebookRow row) {
    if (rows_.size() >= MaxRows) return false;
    rows_.push_back(std::move(row));
    return true;
}

bool Notebook::SetNote(std::size_t row, std::string note) {
    if (row >= rows_.size() || note.size() > MaxNoteBytes) return false;
    rows_[row].note = std::move(note);
    return true;
}
