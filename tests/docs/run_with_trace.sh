#!/usr/bin/env bash
# run_with_trace.sh TRACE COMMAND [ARGS...] - runs COMMAND with its standard
# error in the file TRACE, emptied first. Wine writes its debug channels
# there for the Windows program COMMAND runs and for every program that one
# starts, so the program can read the trace of the programs it started.
set -euo pipefail
trace=$1; shift
: > "$trace"
exec "$@" 2>"$trace"
