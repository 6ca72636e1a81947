// SPDX-License-Identifier: GPL-3.0-or-later
// The lab notebook: one row per measurement of one vessel at one moment, as a pupil would copy it
// off the bench. A row keeps what it read then; it never follows the vessel afterwards. A figure
// the bench cannot know (no balance under the vessel, no solute to measure) is left empty rather
// than written as zero.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "BenchTypes.h"
#include "Matter.h"

struct BenchReadings;
struct VesselReading;

struct NotebookRow {
    std::optional<Real> seconds;  // the bench's clock; empty when the bench has none
    // The vessel as it was named then: the kind's noun and its number ("ποτήρι 1").
    ItemKind kind = ItemKind::Beaker;
    int number = 0;
    ContentCode code = ContentCode::Empty;  // what it held
    Real volume = 0;                        // ml
    Real liquidVolume = 0;                  // ml
    std::optional<Real> balance;            // g, the display of the switched-on balance under it
    std::optional<Real> weightPerVolume;    // %w/v
    std::optional<Real> volumePerVolume;    // %v/v
    std::optional<Real> weightPerWeight;    // %w/w
    std::optional<Real> molarity;           // mol/L
    std::optional<Real> density;            // g/ml
    std::string note;                       // the pupil's own words, plain text

    bool operator==(const NotebookRow&) const = default;
};

// The columns of a row, in the order the table and the files show them.
enum class NotebookColumn : std::uint8_t {
    Time,
    Vessel,
    Contents,
    Volume,
    LiquidVolume,
    Balance,
    WeightPerVolume,
    VolumePerVolume,
    WeightPerWeight,
    Molarity,
    Density,
    Note,
};
inline constexpr int NotebookColumnCount = 12;
// The numeric figure of a row in a column; empty for an empty cell and for the columns of words
// (vessel, contents, note).
std::optional<Real> FigureOf(const NotebookRow& row, NotebookColumn column);
// The decimals the bench's instruments show a column's figure with: the balance 2, the meter 1.
int DecimalsOf(NotebookColumn column);

// A row read off the bench now, for the vessel `vessel`.
NotebookRow ReadRow(const BenchReadings& bench, const VesselReading& vessel, std::optional<Real> seconds);

// Where the bench's clock comes from: the program's monotonic clock, a fake in the tests.
class BenchClock {
public:
    virtual ~BenchClock() = default;
    // Seconds from any fixed origin, never going back.
    virtual Real Now() const = 0;
};

class Notebook {
public:
    // The most rows a notebook keeps and the longest note, in bytes of UTF-8: a bench file holds
    // no more.
    static constexpr std::size_t MaxRows = 100000;
    static constexpr std::size_t MaxNoteBytes = 1000;

    const std::vector<NotebookRow>& Rows() const { return rows_; }
    // False when the notebook is full.
    bool Add(NotebookRow row);
    // False for a row that is not there or a note past MaxNoteBytes.
    bool SetNote(std::size_t row, std::string note);
    void Clear() { rows_.clear(); }
    void Replace(std::vector<NotebookRow> rows) { rows_ = std::move(rows); }

private:
    std::vector<NotebookRow> rows_;
};
