#!/usr/bin/env bash
# kretos-batch for Windows, run under Wine, against the Linux build: for every project of a table
# (the worked examples and projects made to break things) both print byte for byte the same text
# and JSON, the same messages and the same exit code; both write reports with the same text and
# DXF drawings with the same bytes.
# With a fourth argument, the program that holds a file as a PDF viewer does
# (kretos_hold_file.exe): a report onto a PDF held open fails with the reason, the old PDF kept.
# Usage: batch_compare.sh <Linux kretos-batch> <Windows kretos-batch.exe> <work folder> [hold]
# Needs WINEPREFIX (with the program installed) and a running wineserver.
set -euo pipefail
linux=$(realpath "${1:?Linux kretos-batch}")
windows=${2:?Windows kretos-batch.exe}
work=${3:?work folder}
hold=${4:+$(realpath "$4")}
here=$(cd "$(dirname "$0")" && pwd)
corpus=$here/../../fuzz/corpus
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# Both in Polish regional settings: a decimal comma. (And a run-time folder for Qt on Linux,
# which otherwise adds a warning of its own to the messages.)
mkdir -m 0700 runtime
polish=(env LC_ALL=pl_PL.UTF-8 XDG_RUNTIME_DIR="$work/runtime")

# The projects: the two examples, and variants of the first with one line changed.
cp "$corpus/initial.krt" initial.krt
cp "$corpus/rich.krt" rich.krt
cp "$corpus/rich.krt" "Przewiert pod Wisłą.krt"
with_line() { # <line> <text> <file>
  awk -v n="$1" -v t="$2" 'BEGIN { ORS = "" } NR == n { print t "\r\n"; next } { print $0 "\n" }' \
    initial.krt > "$3"
}
with_line 14 '90,0' scianka-za-gruba.krt       # wall thicker than half the diameter
with_line 14 '0,0' scianka-zerowa.krt          # division by zero in the computations
with_line 13 '17x,1' zla-liczba.krt            # a number that cannot be read
with_line 13 '1E308' przepelnienie.krt         # a value that overflows
with_line 36 '-5,0' ujemny-promien.krt         # a negative bend radius
with_line 2 $'Tytu\xb3 w cp1250' zle-utf8.krt  # a memo line that is no UTF-8
head -n 20 initial.krt > urwany.krt           # a file that ends early
: > pusty.krt

cases=(
  ""
  "initial.krt"
  "rich.krt"
  "Przewiert pod Wisłą.krt"
  "scianka-za-gruba.krt"
  "scianka-zerowa.krt"
  "zla-liczba.krt"
  "przepelnienie.krt"
  "ujemny-promien.krt"
  "zle-utf8.krt"
  "urwany.krt"
  "pusty.krt"
  "brak-takiego-pliku.krt"
)
run_both() { # <label> <arguments...>
  local label=$1
  shift
  local code_l=0 code_w=0
  "${polish[@]}" "$linux" "$@" > "$label.linux.out" 2> "$label.linux.err" || code_l=$?
  "${polish[@]}" wine "$windows" "$@" > "$label.windows.out" 2> "$label.windows.err" </dev/null \
    || code_w=$?
  if [ "$code_l" != "$code_w" ]; then
    echo "FAIL: $label: exit code $code_l on Linux, $code_w on Windows" >&2
    return 1
  fi
  for stream in out err; do
    if ! cmp -s "$label.linux.$stream" "$label.windows.$stream"; then
      echo "FAIL: $label: standard ${stream/err/error} differs" >&2
      diff <(od -c "$label.linux.$stream") <(od -c "$label.windows.$stream") | head -20 >&2
      return 1
    fi
  done
  [ -s "$label.linux.out" ] || [ -s "$label.linux.err" ] || {
    echo "FAIL: $label printed nothing" >&2
    return 1
  }
  echo "same: $label (exit $code_l, $(wc -c < "$label.linux.out") bytes)"
}

n=0
for project in "${cases[@]}"; do
  n=$((n + 1))
  args=()
  [ -z "$project" ] || args=("$project")
  run_both "case$n-text" "${args[@]}"
  run_both "case$n-json" --format json "${args[@]}"
done
run_both decimal-point --decimal . rich.krt
run_both bad-option --picture-width 5 rich.krt
run_both help --help
run_both sensitivity-text --sensitivity tarcie=0.1:0.5:0.1,ciezar_pluczki=10.5:15:1.5 rich.krt
run_both sensitivity-json --format json --sensitivity opor=0.05:0.5:0.05,tarcie=0.1:0.6:0.1 \
  initial.krt

# The site and the pilot hole: CSV files saved in Windows-1250 by a spreadsheet in Polish
# settings, under Polish names, read and checked alike. The survey's turn out of FE is made too
# late and then within one rod.
printf 'Odleg\xb3o\x9c\xe6;Rz\xeadna\r\n0;100\r\n100;100,8\r\n200;102\r\n' > "teren łąka.csv"
printf 'MD;Nachylenie;G\xb3\xeaboko\x9c\xe6\r\n' > "pomiar żerdzi.csv"
for row in 0,00:-19,50 9,60:-19,50 19,20:-19,50 28,80:-19,50 38,40:-19,50 48,00:-2,00:8,00 \
  57,60:-7,70 67,20:-4,24 76,80:-0,80 86,40:0,00 96,00:0,00 105,60:0,00 115,20:0,00 \
  124,80:2,97 134,40:6,33 144,00:9,69 153,60:13,09 163,20:16,51 172,80:19,97 182,40:23,24 \
  192,00:23,24 201,60:23,24 201,89:23,24; do
  printf '%s\r\n' "${row//:/;}" >> "pomiar żerdzi.csv"
done
site=(--ground "teren łąka.csv" --entry-elevation 100 --required-cover 80:120:11)
run_both site-text "${site[@]}" initial.krt
run_both pilot-plan-json --format json --pilot-plan --rod-length 4.5 "${site[@]}" initial.krt
run_both pilot-survey-text --pilot-survey "pomiar żerdzi.csv" "${site[@]}" initial.krt
run_both pilot-survey-json --format json --pilot-survey "pomiar żerdzi.csv" \
  --pilot-tolerance 0.3 initial.krt
run_both pilot-bad-survey --pilot-survey initial.krt initial.krt
run_both pilot-report-json --format json --report pilot.pdf \
  --report-sections plan_pilota,kontrola_pilota --pilot-survey "pomiar żerdzi.csv" \
  "${site[@]}" initial.krt

# The report: the same pages with the same text.
mkdir -p linux windows
sections=opracowanie,dane,metodyka,profil
"${polish[@]}" "$linux" --report linux/raport.pdf --report-sections $sections rich.krt > linux/stdout.txt
"${polish[@]}" wine "$windows" --report windows/raport.pdf --report-sections $sections rich.krt \
  > windows/stdout.txt </dev/null
cmp -s linux/stdout.txt windows/stdout.txt || { echo "FAIL: the report runs print differently" >&2; exit 1; }
pdftotext linux/raport.pdf linux/raport.txt
pdftotext windows/raport.pdf windows/raport.txt
if ! cmp -s linux/raport.txt windows/raport.txt; then
  echo "FAIL: the reports' texts differ" >&2
  diff linux/raport.txt windows/raport.txt | head -20 >&2
  exit 1
fi
pages_l=$(pdfinfo linux/raport.pdf | sed -n 's/^Pages: *//p')
pages_w=$(pdfinfo windows/raport.pdf | sed -n 's/^Pages: *//p')
[ "$pages_l" = "$pages_w" ] || { echo "FAIL: $pages_l report pages on Linux, $pages_w on Windows" >&2; exit 1; }
grep -q 'Siła instalacyjna' windows/raport.txt || { echo "FAIL: the Windows report lacks its results" >&2; exit 1; }
pdffonts windows/raport.pdf | grep -q LiberationSans || { echo "FAIL: the Windows report is not set in Liberation Sans" >&2; exit 1; }
echo "same: report text ($pages_w pages, $(wc -l < windows/raport.txt) lines)"
# How the pages look, side by side at 50 dpi: the pixels that differ on each page (the glyphs
# of the drawings' labels may be hinted differently by the two systems' font engines).
pdftoppm -r 50 -png linux/raport.pdf linux/strona
pdftoppm -r 50 -png windows/raport.pdf windows/strona
for page in linux/strona-*.png; do
  name=${page#linux/}
  differing=$(compare -metric AE "$page" "windows/$name" null: 2>&1 || true)
  echo "  ${name%.png}: $differing pixels differ"
done
# The same report asked for as JSON: the same object, messages included.
run_both report-json --format json --report raport.pdf --report-sections $sections rich.krt

# The DXF drawing: the same bytes from both, at true scale and exaggerated (the writer formats
# every number itself and rounds it to a micrometre, so the systems' mathematical libraries and
# printf cannot tell the files apart).
for k in 1 10; do
  "${polish[@]}" "$linux" --dxf "linux/profil-$k.dxf" --dxf-exaggeration $k rich.krt > /dev/null
  "${polish[@]}" wine "$windows" --dxf "windows/profil-$k.dxf" --dxf-exaggeration $k rich.krt \
    > /dev/null </dev/null
  if ! cmp linux/profil-$k.dxf windows/profil-$k.dxf; then
    echo "FAIL: the DXF drawings at exaggeration $k differ" >&2
    diff linux/profil-$k.dxf windows/profil-$k.dxf | head -20 >&2
    exit 1
  fi
  echo "same: DXF drawing at exaggeration $k ($(wc -c < linux/profil-$k.dxf) bytes)"
done

# A PDF that a viewer holds open without sharing it: after trying again for a moment the run
# fails with exit 4 and a message naming the cause, and the old PDF keeps its bytes.
if [ -n "$hold" ]; then
  printf '%%PDF-1.4\n%% an older report\n%%%%EOF\n' > otwarty.pdf
  cp otwarty.pdf otwarty.przed
  rm -f hold.in && mkfifo hold.in
  "${polish[@]}" wine "$hold" otwarty.pdf 60 < hold.in > hold.out 2>&1 &
  holder=$!
  exec 7> hold.in # the holder lets go when this closes
  for _ in $(seq 150); do grep -q held hold.out && break; sleep 0.2; done
  grep -q held hold.out || { echo "FAIL: the PDF could not be held: $(cat hold.out)" >&2; exit 1; }
  code=0
  "${polish[@]}" wine "$windows" --report otwarty.pdf rich.krt > held.out 2> held.err </dev/null \
    || code=$?
  exec 7>&-
  wait "$holder" || true
  expected='Nie można zapisać pliku "otwarty.pdf": plik jest otwarty w innym programie.'
  [ "$code" = 4 ] || { echo "FAIL: a held PDF: exit $code, not 4" >&2; cat held.err >&2; exit 1; }
  grep -qxF "$expected" held.err || { echo "FAIL: a held PDF: the message lacks the cause" >&2; cat held.err >&2; exit 1; }
  cmp -s otwarty.pdf otwarty.przed || { echo "FAIL: the held PDF was changed" >&2; exit 1; }
  ls -a | grep -q '^\.kretos-' && { echo "FAIL: a temporary file was left beside the held PDF" >&2; exit 1; }
  echo "held PDF: exit 4, \"$expected\", the old PDF intact"
fi
