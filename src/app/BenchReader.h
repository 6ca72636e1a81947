// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what the bench's widgets show into the readings the exercise checker takes. Items keep
// the id they were first seen with, so "the first beaker" stays the same one while others come
// and go.
#pragma once

#include <QList>
#include <QPointer>

#include "BenchReadings.h"

class TBench;
class TBenchItem;

class BenchReader {
public:
    BenchReadings Read(const TBench* bench);

private:
    ItemId IdOf(const TBenchItem* item);

    struct Known {
        QPointer<const TBenchItem> item;
        ItemId id;
    };
    QList<Known> known_;
    ItemId nextId_ = 1;
};
