#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots from the real program into docs/screenshots/: builds the
# screenshot tool, and runs it on a private X server with a window manager, so the window has
# its title bar and icon.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${KEMRA_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${KEMRA_BUILD_TYPE:-RelWithDebInfo} \
    -DKEMRA_BUILD_TOOLS=ON >/dev/null
cmake --build "$build" --target make_screenshots --parallel "$(nproc)"
out=$root/docs/screenshots
mkdir -p "$out"

source "$root/scripts/xsession.sh"
trap x_session_stop EXIT
x_session_start
"$build/tools/make_screenshots" "$out"
