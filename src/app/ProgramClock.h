// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's clock as the program runs it: a monotonic timer, so that a change of the system's
// time never sends the notebook's times backwards.
#pragma once

#include <QElapsedTimer>

#include "Notebook.h"

class ProgramClock final : public BenchClock {
public:
    ProgramClock() { started_.start(); }
    Real Now() const override { return Real(started_.nsecsElapsed()) / 1e9L; }

private:
    QElapsedTimer started_;
};
