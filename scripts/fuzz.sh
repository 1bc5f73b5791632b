#!/usr/bin/env bash
# fuzz.sh [SECONDS] - builds the native sanitizer build (preset native-asan)
# and runs every fuzz target at once, each for SECONDS seconds (default 600),
# on its own corpus in build-native/fuzz/<target>/corpus. That corpus is
# kept between runs and grows with what the fuzzer finds; the tree's seeds
# are added to it each time. Findings land in build-native/fuzz/<target>/
# findings/; the exit status is 1 when any target found something. With
# FUZZ_RUNS set, each target runs that many inputs instead.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

cmake --preset native-asan > /dev/null
cmake --build --preset native-asan

pids=()
for seeds in native/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  native/fuzz/run_target.sh build-native "$target" "$seconds" "build-native/fuzz/$target" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit $failed
