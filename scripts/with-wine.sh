#!/usr/bin/env bash
# with-wine.sh BUILD_DIR COMMAND [ARGS...]
# Runs COMMAND with a private Wine prefix inside BUILD_DIR (created on first
# use, after the packages are installed), one persistent wineserver for the
# whole command, and an X display: Xvfb at 1024x768 when DISPLAY is unset.
# Afterwards it stops exactly the processes it started.
set -euo pipefail
. "$(dirname "$0")/wine-session.sh"

build=$(realpath -m "$1"); shift
mkdir -p "$build"
export WINEPREFIX="$build/wineprefix"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

started=()
cleanup() {
  local i
  # The prefix is ours alone: end every Wine process of it (the background
  # processes started below included), then what we started by its id.
  if [ -n "${server_started:-}" ]; then
    wineserver -k >/dev/null 2>&1 || true
  fi
  # The test prefixes made from this one (scripts/own-prefix.sh) whose test
  # was killed before it could end them.
  local own
  for own in "$build"/testprefix/*/; do
    [ -f "$own/system.reg" ] && WINEPREFIX="$own" wineserver -k >/dev/null 2>&1 || true
  done
  for (( i=${#started[@]}-1; i>=0; i-- )); do
    kill "${started[$i]}" 2>/dev/null || true
    wait "${started[$i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  start_xvfb with-wine || exit 1
  started+=("$xvfb_pid")
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "with-wine: creating the Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi

# Wine draws the caption buttons of every frame with glyphs of its symbol
# font Marlett. Debian's fonts-wine package ships it, but this Wine does not
# look in that folder, so the buttons came out as the letters "0 1 r". The
# font is named in the prefix's font list (once), as an installed font is.
# The prefix keeps Wine's default visual style: a Windows user sees the
# scroll bars and buttons of a program drawn with one as well.
marlett=/usr/share/wine/fonts/marlett.ttf
if [ -f "$marlett" ] && ! grep -qi 'marlett.ttf' "$WINEPREFIX/system.reg"; then
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
    /v 'Marlett (TrueType)' /t REG_SZ /d "$(winepath -w "$marlett")" /f </dev/null >/dev/null 2>&1 || true
fi
# The prefix is complete on disk once its server has saved the registry and
# ended: tests that run in a prefix of their own (scripts/own-prefix.sh)
# start from a copy of it.
wineserver -w

# One persistent server for the run, stopped with the prefix's processes.
server_started=1
start_prefix

"$@"
