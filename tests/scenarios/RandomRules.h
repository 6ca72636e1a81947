// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that hold on the bench whatever the user did: engagements are mutual and point at
// items on the bench, quantities are finite and within bounds, a pour has a source, a timer and
// a sound, and a finished gesture leaves no drag or move behind.
#pragma once

#include <QList>
#include <map>
#include <optional>
#include <string>

#include "Matter.h"
#include "RandomBench.h"

class TBenchItem;
class TKemraForm;

// Items get a number when first seen, in the order they lie on the bench; it stays with them.
int IdOf(TBenchItem* item);
// Numbers start again from 1 (each fresh bench).
void ResetIds();
std::string NameOf(const TBenchItem* item);
// The items on the bench, oldest first.
QList<TBenchItem*> ItemsInOrder(const TKemraForm& form);

// Grams of substance on the bench: in the containers and in the vessels above their own 100 g.
// A tick only moves substance from one item to another.
Real MassOnTheBench(const QList<TBenchItem*>& items);

struct RuleState {
    bool timersAvailable = true;
    // Running pours by receiver's number: the source's number, and whether the pour began while
    // timers were out (it then stands still without a timer until the user ends it).
    std::map<int, std::pair<int, bool>> pours;
};

// `items`: those on the bench, in order. `gestureDone`: no button is held, so no drag or move may
// be under way.
std::optional<Broken> CheckRules(const TKemraForm& form, const QList<TBenchItem*>& items,
                                 RuleState& state, bool gestureDone);
