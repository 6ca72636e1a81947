// SPDX-License-Identifier: GPL-3.0-or-later
// A run that crashes cannot be cut down in its own process. While armed, a fatal signal prints the
// seed and the action being played, then starts this test program again to cut the run down in
// child processes (the CutsACrashingRunDown test), and waits for it before the process dies.
#pragma once

#include <cstdint>

// Arms for the run of `seed`; does nothing in a process started to replay a run.
void ArmCrashCutter(std::uint64_t seed);
// The position, in the list of actions being played, of the action about to be played.
void SetCrashPoint(int position);
void DisarmCrashCutter();
