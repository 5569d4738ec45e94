#!/bin/sh
# kretos-batch --dxf with what cannot be done: each case its exit code and Polish message, and
# nothing written.
#   batch_errors.sh KRETOS-BATCH FOLDER
batch=$1
work=$2/batch-errors
rm -rf "$work" && mkdir -p "$work/rysunek.dxf" && cd "$work" || exit 1
status=0
expect() { # <exit code> <message> <arguments...>
  want=$1 text=$2
  shift 2
  "$batch" "$@" > /dev/null 2> err.txt
  got=$?
  if [ "$got" != "$want" ] || ! grep -qF "$text" err.txt; then
    echo "FAIL: $*: exit $got (not $want), messages:"
    cat err.txt
    status=1
  fi
}
expect 1 "Przewyższenie rysunku DXF to 1, 2, 5 albo 10." --dxf a.dxf --dxf-exaggeration 3
expect 1 "Przewyższenie rysunku DXF to 1, 2, 5 albo 10." --dxf a.dxf --dxf-exaggeration 10x
expect 1 "Opcja --dxf-exaggeration działa tylko z --dxf." --dxf-exaggeration 2
expect 1 "Brak nazwy pliku DXF." --dxf ""
expect 4 'Nie można zapisać pliku "rysunek.dxf": to nie jest zwykły plik.' --dxf rysunek.dxf
[ ! -e a.dxf ] || { echo "FAIL: a.dxf written by a refused call"; status=1; }
[ -d rysunek.dxf ] || { echo "FAIL: the folder was replaced"; status=1; }
exit $status
