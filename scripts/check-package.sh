#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it with lintian (no error, no warning) and its AppStream
# metadata and desktop entry with their validators, installs it, starts the program the way a
# desktop menu does (the installed entry's Exec line, from the home folder) on a private X server
# with a window manager, checks the window's title, class and icon and that it found its sound
# module, saves a screenshot to docs/screenshots/installed.png, and removes the package again.
# Run as root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=$(bash "$root/scripts/package.sh" | tail -n1)

# Debian's own checks: no error and no warning from lintian (informational notes are shown but
# pass), and the AppStream metadata as installed valid.
lintian_report=$(lintian --fail-on none --info --display-info "$deb" 2>&1)
[ -z "$lintian_report" ] || echo "$lintian_report"
if grep -qE '^(E|W): ' <<<"$lintian_report"; then
    echo "FAILED: lintian reports errors or warnings" >&2
    exit 1
fi
echo "ok: lintian"
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net --explain "$unpacked"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$unpacked"/usr/share/applications/kemra.desktop
rm -rf "$unpacked"
echo "ok: appstream and desktop entry"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --reinstall "$deb" >/dev/null

ppid=
data=
source "$root/scripts/xsession.sh"
cleanup() {
    kill $ppid 2>/dev/null || true
    [ -z "$data" ] || rm -rf "$data"
    x_session_stop
    rm -f "${messages:-}"
    apt-get remove -y -qq kemra >/dev/null
}
trap cleanup EXIT
x_session_start

entry=/usr/share/applications/kemra.desktop
# The entry's command without its file argument, as a menu starts it; its autosave goes to a
# folder of its own.
command=$(sed -n 's/^Exec=//p' "$entry" | head -n1 | sed 's/ %[fFuU]//g')
data=$(mktemp -d)
messages=$(mktemp)
(cd "$HOME" && XDG_DATA_HOME="$data" exec $command) >/dev/null 2>"$messages" & ppid=$!

# The main window: the one of class kemra that the window manager has framed.
window=
root_id=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
for _ in $(seq 300); do
    for id in $(xdotool search --classname '^kemra$' 2>/dev/null); do
        parent=$(xwininfo -children -id "$id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ "$parent" != "$root_id" ] && window=$id && break
    done
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "The program's window did not appear." >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 1

fail=0
check() { # what, got, wanted
    if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: $2 (wanted $3)" >&2; fail=1; fi
}
check "title" "$(xprop -id "$window" _NET_WM_NAME | sed 's/.*= //')" '"Κέμρα"'
check "class" "$(xprop -id "$window" WM_CLASS | sed 's/.*= //')" '"kemra", "kemra"'
icon=$(xprop -id "$window" -len 8 -notype _NET_WM_ICON)
check "window icon set" "$([[ $icon == *"Icon ("* ]] && echo yes || echo no)" yes
# The window asks for its sounds once it is up: by now the module must have been found where the
# package put it, relative to the installed program.
check "sound module loaded" "$(grep -q 'no sound module' "$messages" && echo no || echo yes)" yes
check "entry's icon installed" "$([ -f /usr/share/icons/hicolor/48x48/apps/$(sed -n 's/^Icon=//p' "$entry").png ] && echo yes || echo no)" yes

# The frame: climb from the window to the child of the root.
frame=$window
while :; do
    parent=$(xwininfo -children -id "$frame" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ "$parent" = "$root_id" ] && break
    frame=$parent
done
read -r x y w h < <(xwininfo -id "$frame" |
    awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x, y, w, h}')
mkdir -p "$root/docs/screenshots"
xwd -root -silent | /usr/bin/convert xwd:- -crop "${w}x${h}+${x}+${y}" +repage \
    "$root/docs/screenshots/installed.png"
echo "wrote $root/docs/screenshots/installed.png"
exit $fail
