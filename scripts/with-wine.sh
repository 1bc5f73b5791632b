#!/usr/bin/env bash
# with-wine.sh BUILD_DIR COMMAND [ARGS...]
# Runs COMMAND with a private Wine prefix inside BUILD_DIR (created on first
# use, after the packages are installed), one persistent wineserver for the
# whole command, and an X display: Xvfb at 1024x768 when DISPLAY is unset.
# Afterwards it stops exactly the processes it started.
set -euo pipefail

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
  dispfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dispfile" >/dev/null 2>&1 &
  started+=($!)
  for _ in $(seq 100); do [ -s "$dispfile" ] && break; sleep 0.1; done
  [ -s "$dispfile" ] || { echo "with-wine: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$dispfile")"
  rm -f "$dispfile"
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

# One persistent server for the run. Without -f, wineserver returns once it
# serves requests, so nothing below can start a server of its own (which
# would inherit our output pipes). It is stopped with the prefix's processes.
wineserver -p >/dev/null 2>&1 </dev/null || true
server_started=1


# Start the prefix's background processes (services, device drivers, the
# desktop) now, with no terminal or pipe of ours: started later by a test,
# they would inherit its output pipe and CTest would wait for them forever.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 || true

"$@"
