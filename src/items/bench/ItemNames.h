// SPDX-License-Identifier: GPL-3.0-or-later
// What the bench calls each of its items: the kind of thing it is, its number among the items of
// that kind ("ποτήρι 2"), and the phrases the keyboard's action menu and the screen reader use.
#pragma once

#include <QString>

#include "BenchTypes.h"  // ItemKind, DropAction

class TBenchItem;

ItemKind KindOf(const TBenchItem* item);
// "ποτήρι 2"; the bin, of which there is one, has no number.
QString NameOf(const TBenchItem* item);
QString NameOf(ItemKind kind, int number);
// The name with a capital first letter, as a screen reader reads it alone.
QString TitleOf(const TBenchItem* item);
QString TitleOf(ItemKind kind, int number);
// What dropping `source` on `target` would do, for a drop the target accepts.
DropAction DropActionOf(const TBenchItem* source, const TBenchItem* target);
// "Άδειασμα στο ποτήρι 1", "Στα απορρίμματα".
QString ActionText(DropAction kind, const TBenchItem* target);
