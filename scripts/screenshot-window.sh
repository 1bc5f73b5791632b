#!/usr/bin/env bash
# screenshot-window.sh [BUILD_DIR [PNG]] - makes PNG (default docs/window.png): the module's own
# report window (English, default place and size) showing the report of the
# sample machine examples/machines/nt-sample.ini, as the simulated SMART
# driver plays it. BUILD_DIR (default: build) must hold the built
# bin/sim/TALVIDRA.EXE. Wine runs in a prefix of its own inside BUILD_DIR
# (so no test setting can change the picture), inside a Wine virtual desktop
# of the Xvfb screen's size, which draws the title bar as Windows does.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath -m "${1:-build}")
program="$build/bin/sim/TALVIDRA.EXE"
[ -f "$program" ] || { echo "screenshot-window: build $program first" >&2; exit 1; }
output=$(realpath -m "${2:-docs/window.png}")
mkdir -p "$(dirname "$output")"

export SHOT_PROGRAM="$program"
export SHOT_MACHINE="$PWD/examples/machines/nt-sample.ini"
export SHOT_OUTPUT="$output"

scripts/with-wine.sh "$build/screenshot" bash -c '
  set -euo pipefail
  TALVIDRA_DRIVES=$(winepath -w "$SHOT_MACHINE")
  export TALVIDRA_DRIVES
  wine explorer /desktop=TALVIDRA,1024x768 "$SHOT_PROGRAM" tulip </dev/null >/dev/null 2>&1 &
  # The default window is at (341, 256), 682 x 512, on the 1024 x 768 screen;
  # its list is light grey once the window is up and the report written.
  shot=$(mktemp --suffix=.png)
  for _ in $(seq 120); do
    sleep 0.5
    xwd -root -display "$DISPLAY" | convert xwd:- "$shot"
    pixel=$(convert "$shot" -format "%[pixel:p{700,600}]" info:)
    case "$pixel" in *192,192,192*|*"gray(75"*|*"grey(75"*) break ;; esac
  done
  sleep 2
  xwd -root -display "$DISPLAY" | convert xwd:- -crop 682x512+341+256 +repage "$SHOT_OUTPUT"
  rm -f "$shot"
'
echo "screenshot-window: wrote $SHOT_OUTPUT"
