#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts Κέμρα. The program reads its two sounds from its working directory,
# so it is started from the build folder, where the build puts them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
build=${KEMRA_BUILD_DIR:-$root/build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "There is no display to open the window on; start it under a virtual X server instead:" >&2
    echo "    cd '$build' && xvfb-run -s '-screen 0 1024x768x24' ./kemra" >&2
    exit 2
fi
cd "$build"
exec ./kemra
