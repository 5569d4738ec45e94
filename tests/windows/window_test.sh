#!/usr/bin/env bash
# The installed Windows program in a real window, under Wine on Xvfb: the window is mapped
# (the time from launch is printed), a value is typed into a field, both "OBLICZ" are reached
# with Tab and pressed from the keyboard, the report preview opens and closes, the project is
# saved first under a bare name (the save dialog starts in the user's Documents folder, not in
# the program's), then into a folder with Polish letters, the field is changed, "Otwórz projekt"
# asks whether to save the change ("Nie"), and its dialog starts in that folder (the file is
# opened by its bare name); the project is saved again: both files hold the typed value and are
# the same. The pilot hole's window opens from the keyboard and closes alone. Alt+F4 with an
# unsaved change asks the question: Esc (Anuluj) keeps the program, "Nie" ends it. Screenshots
# go to the output folder.
# The report's installation force is checked against the Linux kretos-batch on the saved file.
# Usage: window_test.sh <Windows path of kretos.exe> <output folder> <Linux kretos-batch>
# Needs WINEPREFIX (with the program installed) and a running wineserver.
set -euo pipefail
exe=${1:?Windows path of kretos.exe}
out=${2:?output folder}
linux_batch=$(realpath "${3:?Linux kretos-batch}")

for tool in xvfb-run openbox xdotool import setxkbmap; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

# In the X server Wine was started in (tools/windows/check.sh runs everything in one), or in a
# new one. The places clicked below are those of a 1920 x 1080 screen.
if [ -z "${KRETOS_WINDOW_TEST_INNER:-}" ]; then
  rm -rf "$out"
  mkdir -p "$out"
  export KRETOS_WINDOW_TEST_INNER=1
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$exe" "$out" "$linux_batch"
  fi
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
first="Przewiert pod Wisłą.krt"
second="Przewiert pod Wisłą (ponownie).krt"
third="Przewiert pod Wisłą (z Eksploratora).krt"

# Polish letters typed by xdotool reach Wine only with the Polish keyboard layout.
setxkbmap pl
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
app=
cleanup() { [ -z "$app" ] || kill "$app" 2>/dev/null || true; kill "$wm" 2>/dev/null || true; }
trap cleanup EXIT

# Places in the maximized window on this 1920 x 1080 screen under Wine.
menu_files=(18 28)
menu_report=(65 28)
tab_pipe=(183 50)
tab_stress=(442 50)
field_dz=(875 408)
export_pdf=(1008 94)

click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.7}"; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
wait_window() { # <title pattern>: the window's id once it is shown
  local id
  id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
  [ -n "$id" ] || fail "no window '$1'"
  printf '%s' "$id"
}
wait_gone() { # <title pattern>
  for _ in $(seq 100); do [ -z "$(window_named "$1")" ] && return 0; sleep 0.1; done
  fail "the window '$1' did not close"
}
activate() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }
# Types text; the Polish letters one by one by their key names, which is more reliable than
# xdotool's own remapping (that one drops a letter now and then under Wine).
type_text() {
  local text=$1 chunk="" c key
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case "$c" in
      ą) key=aogonek ;; ć) key=cacute ;; ę) key=eogonek ;; ł) key=lstroke ;; ń) key=nacute ;;
      ó) key=oacute ;; ś) key=sacute ;; ź) key=zacute ;; ż) key=zabovedot ;;
      Ą) key=Aogonek ;; Ć) key=Cacute ;; Ę) key=Eogonek ;; Ł) key=Lstroke ;; Ń) key=Nacute ;;
      Ó) key=Oacute ;; Ś) key=Sacute ;; Ź) key=Zacute ;; Ż) key=Zabovedot ;;
      *) chunk+=$c; continue ;;
    esac
    [ -z "$chunk" ] || xdotool type --delay 30 "$chunk"
    chunk=""
    xdotool key --delay 60 "$key"
  done
  [ -z "$chunk" ] || xdotool type --delay 30 "$chunk"
}
# A file dialog (Wine's own): its name field takes the whole Windows path.
answer_dialog() { # <title pattern> <Windows path>
  local dialog
  dialog=$(wait_window "$1")
  activate "$dialog"
  xdotool key End shift+Home BackSpace
  type_text "$2"
  sleep 0.3
  xdotool key Return
  wait_gone "$1"
  sleep 1
}
# Picks the n-th item of a menu of the menu bar with the mouse and returns the window it opens.
# Wine drops a click or a key in a menu now and then: a menu still open after 10 s is closed
# with Esc and the item picked again.
menu_to() { # <x> <y> <n> <title pattern of the window it opens>
  local id=""
  for attempt in 1 2 3; do
    [ "$attempt" -eq 1 ] || { xdotool key Escape; sleep 0.5; }
    click "$1" "$2" 0.8
    click $(($1 + 50)) $((28 + 23 * $3)) 0.3
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "$4" 2>/dev/null | head -n 1) || true
    [ -z "$id" ] || break
  done
  [ -n "$id" ] || fail "no window '$4' from the menu"
  printf '%s' "$id"
}
alive() { kill -0 "$app" 2>/dev/null || fail "kretos.exe ended"; }
start_program() { # [arguments]
  local start mapped
  start=$(date +%s%N)
  LC_ALL=pl_PL.UTF-8 wine "$exe" "$@" >>"$out/kretos.log" 2>&1 </dev/null &
  app=$!
  win=$(wait_window '^KRETOS$')
  mapped=$(date +%s%N)
  echo "launch to mapped window under Wine: $(((mapped - start) / 1000000)) ms"
  sleep 2
  activate "$win"
}

start_program
shot start

# A value typed into the first field of "Dane wyjściowe" (the page the program opens on), then
# "OBLICZ" there and on "Analiza naprężeń", reached with Tab and pressed from the keyboard (the
# report below needs both): Enter moved the focus to the second field; Tab goes on through the
# wall and coating thicknesses, the yield strength, the radius rule and the soil list to
# "OBLICZ". On the stress page Tab goes from its tab to "OBLICZ".
xdotool key --window "$win" ctrl+a BackSpace 2 1 9 comma 1 Return
sleep 0.5
xdotool key --delay 150 Tab Tab Tab Tab Tab space
sleep 0.7
shot computed_pipe
click "${tab_stress[@]}"
xdotool key --delay 150 Tab Return
sleep 0.7
shot computed_stress
alive

# "Zapisz projekt" under a bare name, the first file dialog of the run: it starts in the
# user's Documents folder, never in the program's own folder (where a user may not write).
bare="Start w Dokumentach $$.krt"
menu_to "${menu_files[@]}" 2 '^Zapisz projekt jako' >/dev/null
answer_dialog '^Zapisz projekt jako' "$bare"
[ ! -e "$WINEPREFIX/drive_c/Program Files/KRETOS/$bare" ] \
  || fail "the save dialog started in the program's folder"
saved=$(find -L "$WINEPREFIX/drive_c/users" -maxdepth 3 -name "$bare" 2>/dev/null | head -n 1)
[ -n "$saved" ] || fail "the project saved under a bare name is not in the user's folders"
[ "$(basename "$(dirname "$saved")")" = Documents ] \
  || fail "the save dialog started in $(dirname "$saved"), not in Documents"
rm -f "$saved"
echo "the save dialog started in Documents"
# The title names the project.
[ -n "$(window_named "^Start w Dokumentach $$\.krt .* KRETOS\$")" ] || fail "the title does not name the project"

# "Raport" > "Generuj raport": the preview, and from it the report as PDF into the folder.
preview=$(menu_to "${menu_report[@]}" 1 'raportu$')
sleep 2
shot preview
activate "$preview"
click "${export_pdf[@]}" 1.5
answer_dialog '^Eksport do PDF$' "$winfolder\\raport.pdf"
[ -s "$folder/raport.pdf" ] || fail "the report was not exported"
activate "$(window_named 'raportu$')"
xdotool key Escape
wait_gone 'raportu$'
activate "$win"

# "Analizy" > "Pilot: plan i kontrola..." from the keyboard (Alt+A, then its access key K): the
# pilot hole's window opens beside the main one with the plan; Alt+F4 closes it alone.
pilot=""
for attempt in 1 2 3; do
  [ "$attempt" -eq 1 ] || { xdotool key Escape; sleep 0.5; activate "$win"; }
  xdotool key alt+a
  sleep 0.8
  xdotool key k
  pilot=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pilot: plan i kontrola$' \
    2>/dev/null | head -n 1) || true
  [ -z "$pilot" ] || break
done
[ -n "$pilot" ] || fail "Alt+A, K opened no pilot window"
sleep 1
shot pilot
activate "$pilot"
xdotool key alt+F4
wait_gone '^Pilot: plan i kontrola$'
alive
activate "$win"

# "Zapisz projekt" into the folder with Polish letters.
menu_to "${menu_files[@]}" 2 '^Zapisz projekt jako' >/dev/null
answer_dialog '^Zapisz projekt jako' "$winfolder\\$first"
[ -s "$folder/$first" ] || fail "the project was not saved to $folder/$first"

# Another value in the field: the title marks the unsaved change, and "Otwórz projekt" first
# asks whether to save it ("Nie"); its dialog starts in the folder used last, so the saved file
# is opened by its bare name and brings the saved value back; saved again, it is the same file.
click "${tab_pipe[@]}"
click "${field_dz[@]}" 0.3
xdotool key --window "$win" ctrl+a BackSpace 3 0 0 comma 0 Return
sleep 1
[ -n "$(window_named '^\*Przewiert pod Wisłą\.krt .* KRETOS$')" ] || fail "the title does not mark the change"
question=$(menu_to "${menu_files[@]}" 1 '^KRETOS$')
shot open_asks_to_save
activate "$question"
xdotool key n
wait_gone '^KRETOS$'
answer_dialog '^Otwórz projekt$' "$first"
shot reopened
menu_to "${menu_files[@]}" 2 '^Zapisz projekt jako' >/dev/null
answer_dialog '^Zapisz projekt jako' "$winfolder\\$second"
[ -s "$folder/$second" ] || fail "the reopened project was not saved"
alive

# Alt+F4 with an unsaved change asks whether to save it: Esc (Anuluj) keeps the program and
# the change, "Nie" ends it without saving.
activate "$win"
click "${tab_pipe[@]}"
click "${field_dz[@]}" 0.3
xdotool key --window "$win" ctrl+a BackSpace 3 2 3 comma 9 Return
sleep 1
activate "$win"
xdotool key alt+F4
question=$(wait_window '^KRETOS$')
shot close_asks_to_save
activate "$question"
xdotool key Escape
wait_gone '^KRETOS$'
sleep 1
alive
activate "$win"
xdotool key alt+F4
question=$(wait_window '^KRETOS$')
activate "$question"
xdotool key n
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end when its window was closed"
app=
cmp -s "$folder/$first" "$folder/$second" || fail "\"Nie\" saved the change"

# A double click on a .krt file in Explorer: Windows opens it with the registered command,
# which must open the project as "Otwórz projekt" does.
start=$(date +%s%N)
LC_ALL=pl_PL.UTF-8 wine start /wait /unix "$folder/$first" >>"$out/kretos.log" 2>&1 </dev/null &
app=$!
win=$(wait_window "^$first .* KRETOS\$")
sleep 2
activate "$win"
shot opened_by_file_type
menu_to "${menu_files[@]}" 2 '^Zapisz projekt jako' >/dev/null
answer_dialog '^Zapisz projekt jako' "$winfolder\\$third"
[ -s "$folder/$third" ] || fail "the project opened from Explorer was not saved"
activate "$win"
xdotool key alt+F4
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
app=

# What the files hold: the typed value, the same project after reopening and after opening from
# Explorer, and the report with the results the Linux program computes for that project.
line13=$(sed -n 13p "$folder/$first" | tr -d '\r')
[ "$line13" = "219,1" ] || fail "the saved project holds '$line13', not the typed 219,1"
cmp -s "$folder/$first" "$folder/$second" || fail "the reopened project was saved differently"
cmp -s "$folder/$first" "$folder/$third" || fail "the project opened from Explorer differs"
pdftotext "$folder/raport.pdf" "$out/raport.txt"
grep -q 'Średnica zewnętrzna |mm|: 219,1' "$out/raport.txt" || fail "the report lacks the typed value"
force=$(cd "$out" && LC_ALL=pl_PL.UTF-8 "$linux_batch" "$folder/$first" | sed -n 's/^LE_SilaCiagn\t//p')
[ -n "$force" ] || fail "the Linux program gave no installation force"
grep -q "Siła instalacyjna w punkcie F |kN|: $force\$" "$out/raport.txt" \
  || fail "the report's installation force is not the Linux program's $force kN"
grep -q 'Spełniono kryterium naprężeń instalacyjnych łączonych: ' "$out/raport.txt" \
  || fail "the report lacks the stress conclusions"
echo "window test passed: typed 219,1, F = $force kN as on Linux; files in $folder"
