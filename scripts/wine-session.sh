# wine-session.sh - sourced by with-wine.sh and own-prefix.sh: what both do
# to give a command an X display and a running Wine prefix.

# start_xvfb NAME: starts Xvfb at 1024x768 on a free display, exports
# DISPLAY and sets xvfb_pid; NAME speaks in the error message.
start_xvfb() {
  local dispfile
  dispfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dispfile" >/dev/null 2>&1 </dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$dispfile" ] && break; sleep 0.1; done
  if [ ! -s "$dispfile" ]; then
    rm -f "$dispfile"
    echo "$1: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$dispfile")"
  rm -f "$dispfile"
}

# start_prefix: one persistent server for the prefix in WINEPREFIX, and the
# prefix's background processes (services, device drivers, the desktop)
# started now. Without -f, wineserver returns once it serves requests, so
# nothing later can start a server of its own (which would inherit our
# output pipes); the background processes get no terminal or pipe of ours:
# started later by a test, they would inherit its output pipe and CTest
# would wait for them forever.
start_prefix() {
  wineserver -p >/dev/null 2>&1 </dev/null || true
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 || true
}
