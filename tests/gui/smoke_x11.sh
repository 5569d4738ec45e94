#!/usr/bin/env bash
# Runs the real program in a real X server: starts a window manager and kretos, waits for the
# window "KRETOS" to be mapped (printing how long the launch took), types into a field and
# takes a screenshot of the screen into the build tree; then raises an error and answers the
# error box with OK.
# Usage: smoke_x11.sh <path to kretos> <output folder>
set -u
KRETOS=${1:?path to kretos}
OUT=${2:?output folder}

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: xvfb-run is not installed (Debian package xvfb); no X server to run the window in"
  exit 77
fi
for tool in openbox xdotool import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is missing (run tools/install-deps.sh)"
    exit 1
  fi
done
mkdir -p "$OUT"

if [ -z "${KRETOS_SMOKE_INNER:-}" ]; then
  export KRETOS_SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$KRETOS" "$OUT"
fi

# Inside the X server from here on.
export QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

start=$(date +%s%N)
# Polish regional settings (a decimal comma) for the program.
LC_ALL=pl_PL.UTF-8 "$KRETOS" >"$OUT/kretos.log" 2>&1 &
app=$!
cleanup() { kill "$app" "$wm" 2>/dev/null; wait "$app" "$wm" 2>/dev/null; }
trap cleanup EXIT

win=$(timeout 20 xdotool search --sync --onlyvisible --name '^KRETOS$' | head -n 1)
mapped=$(date +%s%N)
if [ -z "$win" ]; then
  echo "FAIL: no window KRETOS was mapped"
  cat "$OUT/kretos.log"
  exit 1
fi
echo "launch to mapped window: $(((mapped - start) / 1000000)) ms"

if ! xwininfo -id "$win" | grep -q 'Map State: IsViewable'; then
  echo "FAIL: the window KRETOS is not viewable"
  exit 1
fi
geometry=$(xdotool getwindowgeometry "$win")
echo "$geometry"

# Type into the first field of the pipe page (the page the program opens on), then Enter,
# which leaves the field and runs its exit step.
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
sleep 0.3
xdotool key --window "$win" ctrl+a BackSpace 2 1 9 period 1 Return
sleep 0.5

import -window root "$OUT/screenshot.png"
if [ ! -s "$OUT/screenshot.png" ]; then
  echo "FAIL: no screenshot"
  exit 1
fi
if ! kill -0 "$app" 2>/dev/null; then
  echo "FAIL: kretos ended during the test"
  cat "$OUT/kretos.log"
  exit 1
fi
echo "screenshot: $OUT/screenshot.png"

# An error that escapes a handler: a zero wall thickness makes the recomputation of the next
# page divide by zero. The error box is a second window titled KRETOS; OK closes it and the
# program goes on.
count_windows() { xdotool search --onlyvisible --name '^KRETOS$' 2>/dev/null | wc -l; }
xdotool key --window "$win" ctrl+a 0 Return ctrl+Tab
for _ in $(seq 50); do [ "$(count_windows)" -ge 2 ] && break; sleep 0.1; done
if [ "$(count_windows)" -lt 2 ]; then
  echo "FAIL: no error box after a division by zero"
  exit 1
fi
import -window root "$OUT/error_box.png"
xdotool key Return
for _ in $(seq 50); do [ "$(count_windows)" -le 1 ] && break; sleep 0.1; done
if [ "$(count_windows)" -ne 1 ] || ! kill -0 "$app" 2>/dev/null; then
  echo "FAIL: OK in the error box did not return to the program"
  exit 1
fi
echo "error box: $OUT/error_box.png, closed with OK"
echo "PASS"
