#!/usr/bin/env bash
# Runs one Windows test program under Wine for CTest (its CMAKE_CROSSCOMPILING_EMULATOR).
# A program that Wine did not start at all (it ended with an error and printed nothing, not
# even a test's name) is started again, at most twice; every such start is printed on standard
# error and added to $KRETOS_WINE_RETRY_LOG when set. A program that ran, whatever its exit
# code, is never run again: a test that ran and failed fails.
set -u
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2 3; do
  code=0
  wine "$@" >"$out" 2>"$err" </dev/null || code=$?
  if [ "$code" = 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$attempt" = 3 ]; then
    cat "$out"
    cat "$err" >&2
    exit "$code"
  fi
  note="wine_run: $(basename "$1") ${*:2} printed nothing and ended with $code: Wine did not start it; start $((attempt + 1))"
  echo "$note" >&2
  [ -z "${KRETOS_WINE_RETRY_LOG:-}" ] || echo "$note" >>"$KRETOS_WINE_RETRY_LOG"
done
