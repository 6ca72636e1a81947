#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real program against a minimal Qt Widgets window on a private X server (start-up
# as a user sees it, memory, the instructions to the first paint), then the pour tick rate, the
# CPU use of an idle and of a crowded bench, and the instructions and times of each pour step.
#   bash scripts/measure.sh [SECONDS per run, default 10] [--readme]
# With --readme the figures also replace the table in README.md. Times on a shared machine move
# from run to run, so the load is printed beside them; instruction counts do not move.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
readme=${2:-}
pairs=9
export KEMRA_BUILD_DIR=$root/build-release KEMRA_BUILD_TYPE=Release
bash "$root/scripts/setup.sh" >/dev/null
bash "$root/scripts/build.sh" -DKEMRA_BUILD_TESTS=OFF -DKEMRA_BUILD_TOOLS=OFF >/dev/null
bin=$KEMRA_BUILD_DIR/benchmarks
load_before=$(cut -d' ' -f1 /proc/loadavg)
started=$(date -u '+%Y-%m-%d %H:%M UTC')

for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
# The program keeps its bench in a data folder of its own here: it starts empty, as at a first
# start, and the user's own autosave is neither read nor replaced.
export XDG_DATA_HOME=$(mktemp -d)
trap 'kill $xpid 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM
cd "$KEMRA_BUILD_DIR"

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# As a user starts it: from exec to the first drawing into its mapped window, watched from
# outside on the X server; the peak memory at that moment. A start that fails is tried once more.
watch_start() { "$bin/first_paint" 20 -- "$@" 2>/dev/null || "$bin/first_paint" 20 -- "$@" 2>/dev/null; }
k_ms=() k_kb=() m_ms=() m_kb=()
watch_start ./kemra >/dev/null && watch_start "$bin/minimal_window" >/dev/null  # warms the caches
for _ in $(seq $pairs); do
    read -r ms kb <<<"$(watch_start ./kemra)"
    k_ms+=("$ms") k_kb+=("$kb")
    read -r ms kb <<<"$(watch_start "$bin/minimal_window")"
    m_ms+=("$ms") m_kb+=("$kb")
done

# From the inside: each program quits after its first paint; wall time and maximum RSS.
inside() {
    local t0 t1 m
    t0=$(date +%s%N)
    m=$(KEMRA_QUIT_AFTER_PAINT=1 /usr/bin/time -f %M timeout 20 "$@" 2>&1 >/dev/null | tail -n1)
    t1=$(date +%s%N)
    [[ $m =~ ^[0-9]+$ ]] || { echo "start-up of $* failed: $m" >&2; exit 1; }
    echo "$(((t1 - t0) / 1000000))"
}
p_ms=() q_ms=()
for _ in $(seq $pairs); do
    p_ms+=("$(inside "$bin/kemra_probe" startup)")
    q_ms+=("$(inside "$bin/minimal_window")")
done

declare -A startup_ir
while read -r name count; do startup_ir[$name]=$count; done \
    < <(bash "$root/scripts/count-instructions.sh" startup "$KEMRA_BUILD_DIR")
step_ir=$(bash "$root/scripts/count-instructions.sh" steps "$KEMRA_BUILD_DIR" 400)

probe() { timeout $((seconds + 60)) "$bin/kemra_probe" "$@" 2>/dev/null; }
tick=$(probe tickrate "$seconds")
idle=$(probe idle "$seconds")
crowded=$(probe crowded "$seconds")
times=$("$bin/kemra_benchmarks" --benchmark_min_time=0.2 --benchmark_filter='Tick|Stir' 2>/dev/null |
    awk '/^BM_/ {print $1, $4, $5}')
load_after=$(cut -d' ' -f1 /proc/loadavg)

report() {
    echo "Commit $(git -C "$root" rev-parse --short HEAD), $started, $(nproc) cores, load average" \
        "$load_before before and $load_after after (other work on the machine: times are noisy)."
    echo
    awk -v km="$(median "${k_ms[@]}")" -v mm="$(median "${m_ms[@]}")" \
        -v kk="$(median "${k_kb[@]}")" -v mk="$(median "${m_kb[@]}")" \
        -v pm="$(median "${p_ms[@]}")" -v qm="$(median "${q_ms[@]}")" \
        -v ki="${startup_ir[kemra]}" -v mi="${startup_ir[minimal]}" -v n="$pairs" 'BEGIN {
        met = "met"; not = "NOT met"
        printf "| measure | Κέμρα | minimal Qt | ratio | target |\n|---|---|---|---|---|\n"
        printf "| start-up, exec to the first painted window, seen from outside (median of %d pairs) | %.0f ms | %.0f ms | %.2f | 1.10: %s |\n",
            n, km, mm, km / mm, km / mm <= 1.10 ? met : not
        printf "| peak memory at the first paint (median of %d) | %.1f MiB | %.1f MiB | %.2f | 1.20: %s |\n",
            n, kk / 1024, mk / 1024, kk / mk, kk / mk <= 1.20 ? met : not
        printf "| start-up inside the process, to the quit after the first paint (median of %d) | %d ms | %d ms | %.2f | |\n",
            n, pm, qm, pm / qm
        printf "| instructions from exec to the first paint (callgrind) | %.1f M | %.1f M | %.2f | |\n",
            ki / 1e6, mi / 1e6, ki / mi
    }'
    echo
    echo "| bench | result | target |"
    echo "|---|---|---|"
    echo "| one pour | $tick | 10.0 steps/s |"
    echo "| idle bench | $idle | |"
    echo "$crowded" | awk -F'[ ,]+' '{
        for (i = 1; i <= NF; ++i) {
            if ($i == "cpu") cpu = $(i + 1)
            if ($i == "slowest") rate = $(i + 2)
            if ($i == "gap") gap = $(i + 1)
        }
        ok = cpu < 25 && rate >= 9.95 && gap < 120
        printf "| crowded bench | %s | every pour 10.0 steps/s, longest gap < 120 ms, < 25 %% of one core: %s |\n",
            $0, ok ? "met" : "NOT met"
    }'
    echo
    echo "| step with its repaint | instructions (target 50 000) | CPU time |"
    echo "|---|---|---|"
    awk 'NR == FNR {t[$1] = $2 " " $3; next} {
        printf "| %s | %d: %s | %s |\n", $1, $2, $2 <= 50000 ? "met" : "NOT met", t[$1]
    }' <(echo "$times") <(echo "$step_ir")
}
table=$(report)
echo "$table"

if [ "$readme" = --readme ]; then
    # Between the two marker lines of README.md.
    awk -v table="$table" '
        /<!-- measure: begin -->/ {print; print table; skip = 1; next}
        /<!-- measure: end -->/ {skip = 0}
        !skip' "$root/README.md" >"$root/README.md.new"
    mv "$root/README.md.new" "$root/README.md"
fi
