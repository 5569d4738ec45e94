#!/bin/sh
# Converts each drawing to PDF with LibreCAD (Debian's librecad 2.2, headless through Qt's
# offscreen platform) and checks that a one-page PDF comes out and LibreCAD says nothing of an
# error. LibreCAD sizes the page in drawing units when $INSUNITS names metres, so a copy with the
# units header cleared is converted. Exit 77 (skipped) without librecad or pdfinfo.
#   librecad_pdf.sh FOLDER NAME [NAME ...]
set -u
folder=$1
shift
command -v librecad >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1 || {
  echo "librecad or pdfinfo is not installed: skipped"
  exit 77
}
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime"
out="$folder/librecad"
mkdir -p "$out"
status=0
for name in "$@"; do
  # LibreCAD names the PDF after the drawing it prints.
  copy="$out/$name.dxf"
  pdf="$out/$name.pdf"
  # The value line after "$INSUNITS" and its group code 70.
  awk 'prev2 == "$INSUNITS" && prev1 == " 70" { print "0"; prev2 = prev1; prev1 = "0"; next }
       { print; prev2 = prev1; prev1 = $0 }' "$folder/$name.dxf" > "$copy"
  rm -f "$pdf"
  log=$(cd "$out" && timeout 120 librecad dxf2pdf -a "$name.dxf" 2>&1)
  rc=$?
  pages=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
  if [ "$rc" -ne 0 ] || [ "$pages" != 1 ] || printf '%s\n' "$log" | grep -qiE 'error|fail|warn|cannot'; then
    echo "$name: LibreCAD did not convert it (exit $rc, pages '${pages:-none}')"
    printf '%s\n' "$log"
    status=1
  else
    echo "$name: $pdf"
  fi
done
exit $status
