#!/usr/bin/env bash
# run_target.sh BUILD_DIR TARGET SECONDS WORK_DIR - runs the fuzz target
# fuzz_TARGET of the native build for SECONDS seconds (or, with FUZZ_RUNS
# set, for that many inputs) on the corpus WORK_DIR/corpus, into which the
# tree's seeds corpus/TARGET are copied first (files already there stay).
# Findings go to WORK_DIR/findings/, the fuzzer's output to WORK_DIR/log.txt;
# the tree is never written. Prints one summary line; exits 1 on a finding.
set -euo pipefail
build=$1 target=$2 seconds=$3 work=$4
seeds="$(cd "$(dirname "$0")" && pwd)/corpus/$target"
program="$build/native/fuzz/fuzz_$target"

mkdir -p "$work/corpus" "$work/findings"
for seed in "$seeds"/*; do
  [ -e "$work/corpus/$(basename "$seed")" ] || cp "$seed" "$work/corpus/"
done

limit=(-max_total_time="$seconds")
if [ -n "${FUZZ_RUNS:-}" ]; then
  limit=(-runs="$FUZZ_RUNS")
fi

status=0
"$program" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" > "$work/log.txt" 2>&1 || status=$?

inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt" | tail -1)
done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/log.txt" | tail -1 || true)
coverage=$(sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\) corp: \([0-9]*\).*/cov \1, ft \2, corpus \3/p' \
  <<< "$done_line")
findings=$(ls "$work/findings")
if [ $status -ne 0 ] || [ -n "$findings" ]; then
  echo "fuzz_$target: FINDING after ${inputs:-?} inputs (exit $status): see $work/log.txt and $work/findings/"
  exit 1
fi
echo "fuzz_$target: ${inputs:-?} inputs, ${coverage:-no coverage figures}, no finding"
