#!/usr/bin/env bash
# run_with_trace.sh NAME COMMAND [ARGS...] - runs COMMAND with its standard
# error in the file NAME on the C: drive of the Wine prefix in WINEPREFIX
# (the test's own), emptied first. Wine writes its debug channels there for
# the Windows program COMMAND runs and for every program that one starts,
# so the program can read the trace of the programs it started as C:\NAME.
set -euo pipefail
trace=${WINEPREFIX:?run_with_trace: no WINEPREFIX}/drive_c/$1; shift
: > "$trace"
exec "$@" 2>"$trace"
