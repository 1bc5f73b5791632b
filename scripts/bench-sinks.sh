#!/usr/bin/env bash
# bench-sinks.sh [RUNS [DRIVES...]] - how long each report sink of the module
# takes on machines of DRIVES drives (default 1 8 32) of 30 attributes each,
# as ratios to the module's bare start (the self-report query) in the same
# round; the median of RUNS rounds (default 5). Needs the build (build/); runs
# in the Wine prefix of build/ as the tests do. Not part of the test command.
#
# Columns: the bare start in seconds; HTML report, INI results, host list
# (the host's edit control), the own window's first report (from the start
# of the process) and its refresh, each divided by the bare start; the own
# window's first report and refresh divided by the host list.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
[ $# -gt 0 ] && shift
drives=("$@")
[ ${#drives[@]} -gt 0 ] || drives=(1 8 32)

build=$(realpath -m build)
for file in "$build/bin/sim/TALVIDRA.EXE" "$build/bin/bench/SINKBENCH.EXE"; do
  [ -f "$file" ] || { echo "bench-sinks: build $file first (cmake --build --preset default)" >&2; exit 1; }
done
winpath() { local p; p=$(realpath -m "$1"); echo "Z:${p//\//\\}"; }

mkdir -p "$build/benchwork"
scripts/with-wine.sh "$build" wine "$build/bin/bench/SINKBENCH.EXE" \
  "$(winpath "$build/bin/sim/TALVIDRA.EXE")" "$(winpath "$build/benchwork")" \
  "$(winpath examples/BRMRW32H.INI)" "$runs" "${drives[@]}"
