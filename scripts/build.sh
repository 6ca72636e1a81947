#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the project into build/ (or $KEMRA_BUILD_DIR). Extra arguments go to cmake.
# A compiler cache is used when the machine has one: rebuilding a worktree or the sanitizer build
# then costs little.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KEMRA_BUILD_DIR:-$root/build}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${KEMRA_BUILD_TYPE:-RelWithDebInfo} \
    "${launcher[@]}" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
