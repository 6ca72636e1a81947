# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot scripts: starts a private X server on a display number of its own
# choosing, with a window manager, so windows get their title bar and icon. Sets DISPLAY, and
# x_session_stop ends both.
x_session_start() {
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR
    local display
    display=$(mktemp)
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$display" 2>/dev/null &
    x_server_pid=$!
    for _ in $(seq 100); do [ -s "$display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$display")
    rm -f "$display"
    openbox >/dev/null 2>&1 &
    x_wm_pid=$!
    # The window manager announces itself, drops the announcement for a moment while it starts
    # up, and then manages windows.
    for _ in 1 2; do
        for _ in $(seq 300); do x_wm_up && break; sleep 0.1; done
        sleep 1
    done
    if ! x_wm_up; then
        echo "The window manager did not start." >&2
        return 1
    fi
}

x_wm_up() {
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *window* ]]
}

x_session_stop() {
    kill ${x_wm_pid:-} ${x_server_pid:-} 2>/dev/null || true
}
