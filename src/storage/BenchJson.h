// SPDX-License-Identifier: GPL-3.0-or-later
// The bench file's JSON: the bench written out, and a reader that checks everything before it
// hands a bench back, so that nothing half-read ever reaches the bench.
#pragma once

#include <QByteArray>
#include <variant>

#include "BenchFileError.h"
#include "BenchModel.h"
#include "SavedBench.h"

namespace BenchFormat {
inline constexpr const char* Name = "kemra-bench";
// 3: temperatures, crystals, the hot plate and the thermometer; a version-2 file opens at the
// room's temperature. 2: each solid by its name ("solids"); 1 named the one solid by the code
// (solidVolume, solidAdded), and is still read.
inline constexpr int Version = 3;
// The first version that stores temperatures.
inline constexpr int TemperatureVersion = 3;
inline constexpr int MaxItems = int(BenchModel::MaxItems);
// The items, and a full notebook's rows at some 1 KiB each as the file writes them.
inline constexpr qint64 MaxBytes = 16 * 1024 * 1024 + qint64(Notebook::MaxRows) * 1024;
}  // namespace BenchFormat

QByteArray BenchToJson(const SavedBench& bench);

// The bench, or why the text is not one.
using BenchOrError = std::variant<SavedBench, BenchFileError>;
BenchOrError BenchFromJson(const QByteArray& text);

// The rules between items that a bench file must keep (engagements, one bin, unique ids). The
// reader applies them; a bench captured from the program keeps them too.
BenchFileError CheckBench(const SavedBench& bench);
