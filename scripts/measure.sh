#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures start-up, memory, the pour tick rate and CPU use of the real program on a private X
# server, side by side with a minimal Qt Widgets window, and runs the hot-path benchmarks.
#   bash scripts/measure.sh [seconds per run, default 10]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
export KEMRA_BUILD_DIR=$root/build-release KEMRA_BUILD_TYPE=Release
bash "$root/scripts/setup.sh" >/dev/null
bash "$root/scripts/build.sh" -DKEMRA_BUILD_TESTS=OFF -DKEMRA_BUILD_TOOLS=OFF >/dev/null
bin=$KEMRA_BUILD_DIR/benchmarks

for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM

# Median wall time (ms) and median peak memory (KiB) of 7 starts to the first painted window,
# after one start that warms the caches. A start that hangs is cut off and fails the run.
startup() {
    local times=() mems=() t0 t1 m
    KEMRA_QUIT_AFTER_PAINT=1 timeout 20 "$@" >/dev/null 2>&1 || { echo "$* did not start" >&2; exit 1; }
    for _ in $(seq 7); do
        t0=$(date +%s%N)
        m=$(KEMRA_QUIT_AFTER_PAINT=1 /usr/bin/time -f %M timeout 20 "$@" 2>&1 >/dev/null | tail -n1)
        t1=$(date +%s%N)
        [[ $m =~ ^[0-9]+$ ]] || { echo "start-up of $* failed: $m" >&2; exit 1; }
        times+=($(( (t1 - t0) / 1000000 )))
        mems+=("$m")
    done
    echo "$(printf '%s\n' "${times[@]}" | sort -n | sed -n 4p) $(printf '%s\n' "${mems[@]}" | sort -n | sed -n 4p)"
}

cd "$KEMRA_BUILD_DIR"
k=$(startup "$bin/kemra_probe" startup)
m=$(startup "$bin/minimal_window")
read -r k_ms k_kb <<<"$k"
read -r m_ms m_kb <<<"$m"
probe() { timeout $((seconds + 30)) "$bin/kemra_probe" "$@" 2>/dev/null; }
tick=$(probe tickrate "$seconds")
idle=$(probe idle "$seconds")
crowded=$(probe crowded "$seconds")

awk -v km="$k_ms" -v mm="$m_ms" -v kk="$k_kb" -v mk="$m_kb" 'BEGIN {
    printf "%-52s %12s %12s %8s\n", "measure", "Κέμρα", "minimal Qt", "ratio"
    printf "%-52s %10d ms %10d ms %8.2f\n", "start-up to the first painted window (median of 7)", km, mm, km / mm
    printf "%-52s %9.1f MiB %9.1f MiB %8.2f\n", "peak memory (max RSS, median of 7)", kk / 1024, mk / 1024, kk / mk
}'
echo "one pour, tick rate (target 10.0/s):   $tick"
echo "idle bench:                            $idle"
echo "crowded bench, 20 pours at once:       $crowded"
echo
"$bin/kemra_benchmarks" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM_|Benchmark|-)' || true
