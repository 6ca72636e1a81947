#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long runs of random actions on demand: each seed plays 200 000 actions (or $KEMRA_RANDOM_ACTIONS)
# in a process of its own, two at a time. The seeds are the arguments, or 1 to 50. A failing seed
# prints the shortest run that breaks the rule, with the line that plays it again.
#
#   bash scripts/random-actions.sh            # seeds 1..50
#   bash scripts/random-actions.sh 6 211      # these seeds
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export KEMRA_BUILD_DIR=${KEMRA_BUILD_DIR:-$root/build-release} KEMRA_BUILD_TYPE=Release
bash "$root/scripts/build.sh" -DKEMRA_BUILD_BENCHMARKS=OFF -DKEMRA_BUILD_TOOLS=OFF
program=$KEMRA_BUILD_DIR/tests/scenario_tests
seeds=("$@")
((${#seeds[@]})) || seeds=($(seq 1 50))
logs=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen KEMRA_RANDOM_ACTIONS=${KEMRA_RANDOM_ACTIONS:-200000} program logs
printf '%s\n' "${seeds[@]}" | xargs -P "$(nproc)" -I{} bash -c '
    if KEMRA_RANDOM_SEED={} "$program" --gtest_filter=RandomActions.BenchRulesHoldThroughLongSeededRuns \
        >"$logs/{}.log" 2>&1; then
        echo "seed {}: passed"
    else
        echo "seed {}: FAILED"
    fi'
failed=0
for seed in "${seeds[@]}"; do
    if ! grep -q "^\[  PASSED  \] 1 test" "$logs/$seed.log"; then
        failed=$((failed + 1))
        echo "---- seed $seed"
        grep -v "This plugin does not support" "$logs/$seed.log" | sed -n '/Failure/,/FAILED  \]/p'
    fi
done
rm -rf "$logs"
echo "${#seeds[@]} seeds of $KEMRA_RANDOM_ACTIONS actions: $failed failed"
((failed == 0))
