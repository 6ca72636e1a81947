#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the readers of files that come from elsewhere (bench files, exercise files) with
# libFuzzer, each for N minutes (or N seconds, written "30s"), starting from the seed corpus in
# tests/fuzz/. Builds into build-fuzz/ with clang; the corpus grown there is kept for the next
# run. A crash, a hang (10 s on one input) or a broken rule stops the run with the input saved
# in build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
length=${1:-10}
case $length in
    *s) seconds=${length%s} ;;
    *) seconds=$((length * 60)) ;;
esac
bash "$root/scripts/setup.sh"
build=$root/build-fuzz
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CXX=clang++-14 CC=clang-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKEMRA_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
for target in bench_file exercise_file; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    echo "fuzz_$target: ${seconds} s from $(ls "$root/tests/fuzz/$target" | wc -l) seeds"
    log=$build/fuzz_$target.log
    status=0
    "$build/fuzz/fuzz_$target" "$corpus" "$root/tests/fuzz/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$build/findings/$target-" -print_final_stats=1 >"$log" 2>&1 || status=$?
    grep -E "DONE|number_of_executed_units" "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        exit "$status"
    fi
    echo "fuzz_$target: corpus of $(ls "$corpus" | wc -l) inputs, no finding"
done
