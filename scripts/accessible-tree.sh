#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the program's accessible tree as a screen reader on Linux sees it: a private X server
# and session bus with the accessibility bus, the program started there, a short experiment
# made with the keyboard (a beaker, the water bottle, a pour by the action menu), and then the
# tree walked over AT-SPI. Needs a built program (scripts/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KEMRA_BUILD_DIR:-$root/build}
out=${1:-/dev/stdout}

if [ -z "${KEMRA_IN_SESSION:-}" ]; then
    export KEMRA_IN_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
fi

source "$root/scripts/xsession.sh"
x_session_start
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
cleanup() {
    kill ${app_pid:-} ${bus_pid:-} 2>/dev/null || true
    [ -z "${data:-}" ] || rm -rf "$data"
    x_session_stop
}
trap cleanup EXIT
sleep 1

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# An empty bench, kept in a folder of its own: the user's own autosave is neither shown nor replaced.
data=$(mktemp -d)
(cd "$build" && XDG_DATA_HOME="$data" exec ./kemra --fresh) >/dev/null 2>&1 &
app_pid=$!
for _ in $(seq 100); do
    window=$(xdotool search --name '^Κέμρα$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 1
keys() { xdotool key --delay 150 "$@"; sleep 0.5; }
keys ctrl+m Return                                     # a beaker
keys ctrl+m Down Down Down Down Down Return            # the water bottle
keys shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right
keys shift+F10 Return                                  # poured into beaker 1
sleep 2
# The Debian python, which has the bindings.
/usr/bin/python3 "$root/tools/accessibility/tree.py" kemra >"$out"
