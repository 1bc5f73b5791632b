#!/usr/bin/env bash
# own-prefix.sh PREFIX COMMAND [ARGS...]
# Runs COMMAND in a Wine prefix of its own at PREFIX, made anew from the
# prefix in WINEPREFIX (the template scripts/with-wine.sh makes), with a
# wineserver of its own and an X display of its own (Xvfb at 1024x768).
# Tests run this way side by side cannot meet: each has its own registry,
# win.ini, C: drive and desktop (window titles are looked up per desktop,
# i.e. per server), and its own screen and keyboard, so keys one test types
# and the pixels it reads back (a box's icon) are its own.
# Afterwards it ends every process of PREFIX and exits with COMMAND's code.
#
# The template's program images (about 570 MB of the prefix's 590 MB) are
# hard links, which Wine only reads; every other file is a copy of its own,
# since Wine rewrites files like win.ini in place.
set -euo pipefail

prefix=$(realpath -m "$1"); shift
template=${WINEPREFIX:?own-prefix: WINEPREFIX names no template prefix}
[ -f "$template/system.reg" ] || { echo "own-prefix: $template is no Wine prefix" >&2; exit 1; }
[ "$(realpath -m "$template")" != "$prefix" ] || { echo "own-prefix: PREFIX is the template" >&2; exit 1; }

xvfb=
stop() {
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
}
trap stop EXIT
trap 'exit 143' TERM INT

stop
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
cp -a -l "$template" "$prefix"
rm -f "$prefix/wineserver"
find "$prefix" -type f ! -iregex '.*\.\(dll\|exe\|nls\|sys\|drv\|vxd\|ocx\|cpl\|acm\|tlb\|ax\|ds\|dll16\|exe16\|drv16\|mod16\)' \
  -exec sh -c 'for f; do cp -p "$f" "$f.own" && mv -f "$f.own" "$f"; done' sh {} +
export WINEPREFIX="$prefix"

dispfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dispfile" >/dev/null 2>&1 </dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$dispfile" ] && break; sleep 0.1; done
[ -s "$dispfile" ] || { echo "own-prefix: Xvfb did not start" >&2; rm -f "$dispfile"; exit 1; }
export DISPLAY=":$(head -n1 "$dispfile")"
rm -f "$dispfile"

# As in with-wine.sh: one persistent server, and the prefix's background
# processes started before COMMAND with no pipe of ours, so that CTest does
# not wait for them.
wineserver -p >/dev/null 2>&1 </dev/null || true
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 || true

set +e
"$@"
rc=$?
set -e
exit $rc
