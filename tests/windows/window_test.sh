#!/usr/bin/env bash
# The installed Windows program in a real window, under Wine on Xvfb: the window is mapped
# (the time from launch is printed), a value is typed into a field, both "OBLICZ" are pressed,
# the report preview opens and closes, the project is saved into a folder with Polish letters,
# the field is changed, the project is reopened and saved again: both files hold the typed
# value and are the same. Screenshots go to the output folder.
# Usage: window_test.sh <Windows path of kretos.exe> <output folder>
# Needs WINEPREFIX (with the program installed) and a running wineserver.
set -euo pipefail
exe=${1:?Windows path of kretos.exe}
out=${2:?output folder}

for tool in xvfb-run openbox xdotool import setxkbmap; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

if [ -z "${KRETOS_WINDOW_TEST_INNER:-}" ]; then
  rm -rf "$out"
  mkdir -p "$out"
  export KRETOS_WINDOW_TEST_INNER=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$exe" "$out"
fi

fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}
shot() { import -window root "$out/$1.png"; echo "screenshot: $out/$1.png"; }
# The project folder, with Polish letters in its name, as Linux and as Windows see it.
folder="$out/Projekty źródłowe"
mkdir -p "$folder"
winfolder="Z:$(printf '%s' "$folder" | tr '/' '\\')"
project="Przewiert pod Wisłą"

# Polish letters typed by xdotool reach Wine only with the Polish keyboard layout.
setxkbmap pl
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

start=$(date +%s%N)
LC_ALL=pl_PL.UTF-8 wine "$exe" >"$out/kretos.log" 2>&1 </dev/null &
app=$!
cleanup() { kill "$app" "$wm" 2>/dev/null || true; }
trap cleanup EXIT
win=$(timeout 60 xdotool search --sync --onlyvisible --name '^KRETOS$' | head -n 1) || true
mapped=$(date +%s%N)
[ -n "$win" ] || fail "no window KRETOS was mapped"
echo "launch to mapped window under Wine: $(((mapped - start) / 1000000)) ms"
sleep 2
shot start
