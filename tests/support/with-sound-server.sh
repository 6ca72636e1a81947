#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a private PulseAudio server whose only output is a null sink, so the
# program's real sound channel plays on a machine without a sound card. The server lives in a
# temporary folder and ends with the command.
set -euo pipefail
runtime=$(mktemp -d)
# Its cookie and state go to the temporary folder too, never to the real home folder.
export XDG_RUNTIME_DIR=$runtime PULSE_RUNTIME_PATH=$runtime/pulse HOME=$runtime
unset PULSE_SERVER
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=silent" --load="module-native-protocol-unix" \
    2>"$runtime/server.log" &
server=$!
stop() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$runtime"
}
trap stop EXIT
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || { cat "$runtime/server.log" >&2; exit 1; }
    sleep 0.1
done
pactl info >/dev/null || { echo "The sound server did not start." >&2; exit 1; }
"$@"
