#!/usr/bin/env bash
# native-test.sh - the native sanitizer build of the plain units: configures
# the preset native-asan (clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-native, builds the units, their unit
# tests and the fuzz targets, runs the tests under the sanitizers (the fuzz
# targets replay their seed corpora there too), then runs each fuzz target
# for a few seconds on a fresh copy of its seeds in build-native/fuzz-run
# (about a minute in all; NATIVE_FUZZ_SECONDS sets each target's time).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset native-asan
cmake --build --preset native-asan
ctest --preset native-asan

seconds=${NATIVE_FUZZ_SECONDS:-8}
failed=0
for seeds in native/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  rm -rf "build-native/fuzz-run/$target"
  native/fuzz/run_target.sh build-native "$target" "$seconds" "build-native/fuzz-run/$target" ||
    failed=1
done
exit $failed
