// SPDX-License-Identifier: GPL-3.0-or-later
// The state of an item in words, as a screen reader reads it: contents and volumes, what it
// pours into or takes from, what it stands on or holds, and an instrument's reading.
#pragma once

#include <QString>

class TBenchItem;

// "Νερό, Αιθανόλη: 150,0 ml. Αδειάζει σε: ποτήρι 2. Μέσα του: πυκνόμετρο 1."
QString DescriptionOf(const TBenchItem* item);
// What an instrument shows now ("150,40 g", "33,3 %v/v"); empty for other items and for a
// balance that is switched off.
QString ReadingOf(const TBenchItem* item);
// The contents alone: "Νερό: 50,0 ml", or "άδειο".
QString ContentsOf(const TBenchItem* item);
