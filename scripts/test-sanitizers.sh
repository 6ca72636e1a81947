#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# them, then fuzzes each file reader for half a minute under the same sanitizers. Leaks inside the
# system's own libraries (fontconfig, Qt's platform plugins) are suppressed; anything of ours is
# reported.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export KEMRA_BUILD_DIR=$root/build-asan KEMRA_BUILD_TYPE=Debug
bash "$root/scripts/build.sh" -DKEMRA_SANITIZE=ON -DKEMRA_WERROR=ON \
    -DKEMRA_BUILD_BENCHMARKS=OFF -DKEMRA_BUILD_TOOLS=OFF
cd "$KEMRA_BUILD_DIR"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The real sound server test is left to the plain run: under the sanitizers it would judge the
# audio libraries' own threads and allocations, not ours.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" -E '^real_sound$'
bash "$root/scripts/fuzz.sh" 30s
