// SPDX-License-Identifier: GPL-3.0-or-later
// Bench files on disk. Reading refuses a file too large to be a bench before reading any of it;
// writing goes to a temporary file that replaces the old one only once it is complete, so a
// failed or interrupted save leaves the previous file as it was.
#pragma once

#include <QString>

#include "BenchJson.h"

inline constexpr const char* BenchFileSuffix = "kemra";

BenchOrError ReadBenchFile(const QString& path);
// No error when the whole bench has been written.
BenchFileError WriteBenchFile(const QString& path, const SavedBench& bench);
