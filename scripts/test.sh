#!/usr/bin/env bash
# test.sh - the test command: installs the packages, builds both programs
# for Windows and every test, and runs all tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
scripts/with-wine.sh build ctest --preset default
