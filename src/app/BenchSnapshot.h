// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what the bench shows into plain readings for the exercise checker. Vessels keep the id
// they were first seen with, so "the first beaker" stays the same one while others come and go.
#pragma once

#include <QList>
#include <QPointer>

#include "BenchReadings.h"

class TBench;
class TVessel;

class BenchSnapshot {
public:
    BenchReadings Read(const TBench* bench);

private:
    int IdOf(TVessel* vessel);

    struct Known {
        QPointer<TVessel> vessel;
        int id;
    };
    QList<Known> known_;
    int nextId_ = 1;
};
