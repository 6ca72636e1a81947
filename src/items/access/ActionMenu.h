// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's drag and drop: the focused item's action menu lists every item that would take
// it as a right-button drop now, and choosing one makes that very drop. The menu opens as a right
// press does (the item starts a drag) and a choice ends it as a release over the target would.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "ItemNames.h"

class TBenchItem;

struct DropChoice {
    QPointer<TBenchItem> target;
    DropAction kind;
    QString text;  // "Άδειασμα στο ποτήρι 1"
};

// Starts a drag of `source` as a right press on it would; false when it may not be dragged now.
bool BeginKeyDrag(TBenchItem* source);
// The items that would take `source`, which is being dragged, in the order they were made (the
// bin last), as the bench model decides.
QList<DropChoice> DropChoices(TBenchItem* source);
// The drag of `source` ends on `target` (null: on nothing).
void DropByKeys(TBenchItem* source, TBenchItem* target);

// Opens the action menu of `source` at the item; returns the menu, which deletes itself once it
// has closed and the drag has ended.
class QMenu;
QMenu* OpenActionMenu(TBenchItem* source);
// Into the bin, as a drop on it would; false when the bin would not take the item now.
bool ThrowAwayByKeys(TBenchItem* item);
