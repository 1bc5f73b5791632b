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
. "$(dirname "$0")/wine-session.sh"

prefix=$(realpath -m "$1"); shift
template=${WINEPREFIX:?own-prefix: WINEPREFIX names no template prefix}
[ -f "$template/system.reg" ] || { echo "own-prefix: $template is no Wine prefix" >&2; exit 1; }
[ "$(realpath -m "$template")" != "$prefix" ] || { echo "own-prefix: PREFIX is the template" >&2; exit 1; }

xvfb_pid=
stop() {
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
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

start_xvfb own-prefix || exit 1
start_prefix

set +e
"$@"
rc=$?
set -e
exit $rc
