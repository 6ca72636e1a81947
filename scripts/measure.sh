#!/usr/bin/env bash
# Measures start-up, memory, the pour tick rate and CPU use of the real program on a private X
# server, side by side with a minimal Qt Widgets window, and runs the hot-path benchmarks.
#   bash scripts/measure.sh [seconds per run, default 10]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
bash "$root/scripts/setup.sh"
export KEMRA_BUILD_DIR=$root/build-release KEMRA_BUILD_TYPE=Release
bash "$root/scripts/build.sh" -DKEMRA_BUILD_TESTS=OFF >/dev/null
bin=$KEMRA_BUILD_DIR/benchmarks

for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM

# Median wall time (ms) and peak memory (KiB) of 7 starts to the first painted window.
startup() {
    local times=() mem=0 t0 t1 m
    for _ in $(seq 7); do
        t0=$(date +%s%N)
        m=$(KEMRA_QUIT_AFTER_PAINT=1 /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n1)
        t1=$(date +%s%N)
        times+=($(( (t1 - t0) / 1000000 )))
        (( m > mem )) && mem=$m
    done
    local median
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 4p)
    echo "$median $mem"
}

read -r k_ms k_kb < <(cd "$KEMRA_BUILD_DIR" && startup "$bin/kemra_probe" startup)
read -r m_ms m_kb < <(startup "$bin/minimal_window")
tick=$(cd "$KEMRA_BUILD_DIR" && "$bin/kemra_probe" tickrate "$seconds")
idle=$(cd "$KEMRA_BUILD_DIR" && "$bin/kemra_probe" idle "$seconds")
crowded=$(cd "$KEMRA_BUILD_DIR" && "$bin/kemra_probe" crowded "$seconds")

awk -v km="$k_ms" -v mm="$m_ms" -v kk="$k_kb" -v mk="$m_kb" 'BEGIN {
    printf "%-44s %12s %12s %8s\n", "measure", "Κέμρα", "minimal Qt", "ratio"
    printf "%-44s %10d ms %10d ms %8.2f\n", "start-up to the first painted window (median of 7)", km, mm, km / mm
    printf "%-44s %9.1f MiB %9.1f MiB %8.2f\n", "peak memory (max RSS)", kk / 1024, mk / 1024, kk / mk
}'
echo "pour tick rate (target 10.0 ticks/s):         $tick"
echo "idle bench:                                   $idle"
echo "crowded bench:                                $crowded"
echo
"$bin/kemra_benchmarks" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM_|Benchmark|-)' || true
