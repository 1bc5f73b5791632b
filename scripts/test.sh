#!/usr/bin/env bash
# test.sh - the test command: installs the packages, checks that the
# module's units and folders include each other one way only, builds both
# programs for Windows and every test, runs the plain units' tests and a short fuzzing
# pass natively under AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs all tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/check-includes.sh
scripts/native-test.sh
cmake --preset default
cmake --build --preset default
scripts/with-wine.sh build ctest --preset default
