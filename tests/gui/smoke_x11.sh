#!/usr/bin/env bash
# Runs the real program in a real X server: starts a window manager and kretos, waits for the
# window "KRETOS" to be mapped (printing how long the launch took), types into a field and
# takes a screenshot of the screen into the build tree; computes, generates the report, sees its
# preview and closes it; then raises an error and answers the error box with OK.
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

# The report: "OBLICZ" on the pipe page and on the stress page, then "Raport" > "Generuj raport".
# The places are those of the maximized window on this 1920 x 1080 screen.
xdotool mousemove 887 707 click 1   # OBLICZ, "Dane wyjściowe"
sleep 0.5
xdotool mousemove 430 51 click 1    # tab "Analiza naprężeń"
sleep 0.7
xdotool mousemove 770 723 click 1   # OBLICZ, "Analiza naprężeń"
sleep 0.5
# The preview is looked for every half second: a search while a menu's window goes away can end
# in an X error, and a loaded machine may drop the menu's keys (then the menu is tried again).
preview=
for attempt in 1 2; do
  [ "$attempt" -eq 1 ] || { xdotool key Escape; sleep 0.5; }
  xdotool mousemove 63 28 click 1     # menu "Raport"
  sleep 0.5
  xdotool key Down Return             # "Generuj raport"
  for _ in $(seq 30); do
    preview=$(xdotool search --onlyvisible --name 'raportu$' 2>/dev/null | head -n 1) || true
    [ -z "$preview" ] || break 2
    sleep 0.5
  done
done
if [ -z "$preview" ]; then
  echo "FAIL: no report preview after Generuj raport"
  import -window root "$OUT/no_preview.png"
  exit 1
fi
sleep 1
import -window root "$OUT/preview.png"
echo "report preview: $OUT/preview.png"
xdotool key Escape
for _ in $(seq 50); do
  xdotool search --onlyvisible --name 'raportu$' >/dev/null 2>&1 || break
  sleep 0.1
done
if xdotool search --onlyvisible --name 'raportu$' >/dev/null 2>&1 || ! kill -0 "$app" 2>/dev/null; then
  echo "FAIL: Esc did not close the preview back to the program"
  exit 1
fi
echo "preview closed with Esc"
# Closing the preview gives the activation back to the window, which keeps its page (a move
# between the program's own windows); the tab "Dane wyjściowe" is chosen, and its wall
# thickness field takes the focus for the next step.
for _ in $(seq 50); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] && break; sleep 0.1; done
sleep 0.5
xdotool mousemove 180 51 click 1    # tab "Dane wyjściowe"
sleep 0.7
xdotool mousemove 876 433 click 1
sleep 0.5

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
