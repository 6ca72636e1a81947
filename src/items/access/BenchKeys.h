// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a focused bench item. Each key makes the gesture the mouse would: arrows a short
// left-button move, Enter and Space a left click, Ctrl+D a double click, Delete a drop on the bin,
// Shift+F10 and the Menu key the action menu of drops.
#pragma once

class QKeyEvent;
class QPoint;
class TBenchItem;

// Handles the key; false when it is not one of the item's keys.
bool HandleItemKey(TBenchItem* item, QKeyEvent* event);

// Moves a movable item by `delta`, as a left-button move would, never past the bench's top or
// left edge, and scrolls the bench to keep it in view.
void MoveByKeys(TBenchItem* item, QPoint delta);
// A left click at the item's click point.
void ClickByKeys(TBenchItem* item);
