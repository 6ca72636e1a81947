// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen knows of each kind of bench item: the widget class that shows it and its entry
// in the materials menu. The model's side of a kind (its role, its noun, its name in files) is in
// ItemKinds; together they are the one place a new kind is described.
#pragma once

#include <span>

#include "BenchTypes.h"

class QWidget;
class TBenchItem;

struct ItemKindView {
    ItemKind kind;
    // A new widget, filled if it is a container.
    TBenchItem* (*create)(QWidget* surface, ItemKind kind);
    const char* menuName;     // the menu entry's object name; null: not in it
    const char* caption;      // the entry's Greek source text (context TKemraForm)
    const char* menuPicture;  // the entry's picture
    // A substance the bench gained from the catalogue: its caption is the record's name, and
    // the menu lists it in a group after the bench's first four.
    bool fromCatalogue = false;
};

// Every kind, in the materials menu's order; the kinds the menu does not offer come last.
std::span<const ItemKindView> ItemKindViews();
const ItemKindView& KindViewOf(ItemKind kind);
// Whether the kind has a view: a kind the bench model and its files know may have none yet.
bool HasItemView(ItemKind kind);

// A widget of the right class for an item of that kind, on the surface.
TBenchItem* CreateItemView(QWidget* surface, ItemKind kind);
