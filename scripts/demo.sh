#!/usr/bin/env bash
# demo.sh - the main job on the bundled sample machine: installs the packages,
# builds, and runs the module (simulated SMART driver) on
# examples/machines/nt-sample.ini (or the drive-set file given as the first
# argument; a language index 0 to 24 may follow, English by default) into the
# host's edit control, an HTML file and an INI results
# file. The reports and the simulated driver's request log are left in
# build/demo/; the text report is printed, and after it every value of the
# drive-set file that the simulated driver cannot use (its "bad" log lines).
# A screenshot of the report window (under Xvfb) goes to build/demo/window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

machine=$(realpath "${1:-examples/machines/nt-sample.ini}")
winpath() { local p; p=$(realpath -m "$1"); echo "Z:${p//\//\\}"; }

mkdir -p build/demo
scripts/with-wine.sh build wine build/bin/demo/DEMOHOST.EXE \
  "$(winpath build/bin/sim/TALVIDRA.EXE)" "$(winpath build/demo)" \
  "$(winpath "$machine")" "$(winpath examples/BRMRW32H.INI)" ${2:+"$2"}
# The report window on the default sample machine, as a picture.
scripts/screenshot-window.sh build build/demo/window.png
# The files as this shell names them (the demo host knows them only by
# their Windows paths).
demo=$top/build/demo
echo
echo "Reports of $machine:"
echo "  text report:  $demo/report.txt"
echo "  HTML report:  $demo/report.htm"
echo "  INI results:  $demo/results.ini"
echo "  request log:  $demo/requests.log"
echo "  report window of the sample machine: $demo/window.png"
