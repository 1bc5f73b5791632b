#!/usr/bin/env bash
# render_check.sh PAGE SCREENSHOT - opens the sample report page in Debian's
# chromium, headless, and checks what the browser made of it: the declared
# character set turned the windows-1252 byte into the right letter, the
# header cells and line headers are table cells of their own, the page is
# not blank. Leaves a screenshot for a look by eye. Exits 77 (skipped) when
# chromium is not installed.
set -euo pipefail
page=$1
shot=$2

if ! command -v chromium >/dev/null 2>&1; then
  echo "render_check: chromium is not installed; skipped"
  exit 77
fi
[ -s "$page" ] || { echo "render_check: no page at $page" >&2; exit 1; }

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
flags=(--headless --disable-gpu --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$profile")
if [ "$(id -u)" = 0 ]; then
  flags+=(--no-sandbox)
fi

dom=$(chromium "${flags[@]}" --dump-dom "file://$page" 2>/dev/null)
failed=0
check() {
  if [ "$2" != "$3" ]; then
    echo "render_check: $1: expected $3, got $2" >&2
    failed=1
  fi
}
count() { grep -o -- "$1" <<<"$dom" | wc -l; }

check "letter of windows-1252" "$(count 'Prüfung')" 1
check "column header cells" "$(count '<th scope="col">')" 5
check "line header cells" "$(count '<th scope="row">')" 3
check "data cells" "$(count '<td>')" 16
check "tables" "$(count '<tbody>')" 2
check "level-1 title" "$(count '<h1> SMART Information</h1>')" 1

chromium "${flags[@]}" --window-size=1000,900 --screenshot="$shot" "file://$page" >/dev/null 2>&1
[ -s "$shot" ] || { echo "render_check: no screenshot" >&2; exit 1; }
if command -v identify >/dev/null 2>&1; then
  colours=$(identify -format '%k' "$shot")
  [ "$colours" -gt 50 ] || { echo "render_check: blank screenshot ($colours colours)" >&2; failed=1; }
fi
echo "render_check: screenshot in $shot"
exit $failed
