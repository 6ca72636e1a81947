#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts instructions with callgrind, which gives the same figures on a busy machine as on a quiet
# one, where times move by a factor of two:
#   steps     each pour step and the stir tick with the repaint it causes (the mean of the first
#             STEPS steps of each benchmark's pours, setting up excluded)
#   startup   the program's start to its first paint (the probe, as main() starts it) against the
#             minimal Qt Widgets window, both on the X server in $DISPLAY
#   bash scripts/count-instructions.sh steps|startup BUILD_DIR [STEPS, default 400]
set -euo pipefail
what=$1
build=$(cd "$2" && pwd)  # absolute: the counts run in a folder of their own
steps=${3:-400}
bin=$build/benchmarks
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Instructions counted from the start of the process to the call of `function`.
before() {
    local function=$1
    shift
    (cd "$out" && KEMRA_QUIT_AFTER_PAINT=1 valgrind --tool=callgrind --dump-before="$function" \
        --callgrind-out-file="$out/before.%p" "$@" >/dev/null 2>&1)
    # The dump made on the way into `function` (a process forked meanwhile leaves files of its own).
    grep -l "^desc: Trigger: --dump-before" "$out"/before.* | head -n1 | xargs grep -m1 '^summary:' |
        awk '{print $2}'
    rm -f "$out"/before.*
}

case $what in
steps)
    for bm in BM_TickWaterBottleIntoBeaker BM_TickSaltBoxIntoWater BM_TickBeakerLiquidIntoBeaker \
        BM_TickBeakerSolidIntoBeaker BM_TickBottleIntoCylinder BM_TickCylinderIntoBeaker \
        BM_StirTick; do
        QT_QPA_PLATFORM=offscreen KEMRA_BENCH_STEPS=$steps valgrind --tool=callgrind \
            --collect-atstart=no --toggle-collect='*TickAndRepaint*' \
            --toggle-collect='*StirAndRepaint*' --callgrind-out-file="$out/$bm" \
            "$bin/kemra_benchmarks" --benchmark_filter="^$bm(/|\$)" >/dev/null 2>&1
        total=$(grep -m1 '^summary:' "$out/$bm" | awk '{print $2}')
        echo "$bm $((total / steps))"
    done
    ;;
startup)
    echo "kemra $(before 'QCoreApplication::quit*' "$bin/kemra_probe" startup)"
    echo "minimal $(before 'QCoreApplication::quit*' "$bin/minimal_window")"
    ;;
*)
    echo "usage: count-instructions.sh steps|startup BUILD_DIR [STEPS]" >&2
    exit 2
    ;;
esac
