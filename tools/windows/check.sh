#!/usr/bin/env bash
# Builds KRETOS for Windows and its setup program (tools/windows/build.sh), then tests them
# under Wine in a fresh Wine prefix:
#   1. the core's tests, cross-built, through CTest;
#   2. the setup program installs silently: every file, the Start-menu entry, the uninstaller's
#      registry entry and the .krt file type;
#   3. the installed kretos-batch.exe prints byte for byte what the Linux build prints (text and
#      JSON, exit codes, messages) for a table of projects, and writes a report whose PDF text
#      equals the Linux report's;
#   4. the installed window under Xvfb (tests/windows/window_test.sh);
#   5. the uninstaller removes everything it installed.
# The Linux build in build/ (tools/check.sh) is the reference; it is built here when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/windows/common.sh
install_windows_deps

# All of Wine runs inside one X server: Wine's desktop process, started with the prefix, keeps
# the display it was started with, and a window program needs one.
if [ -z "${KRETOS_WINE_X:-}" ]; then
  export KRETOS_WINE_X=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
top=$PWD
out=$top/build-windows

bash tools/windows/build.sh
linux_batch=$top/build/bin/kretos-batch
[ -x "$linux_batch" ] || cmake --build build --target kretos-batch

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $* ($(date +%T))"; }

# A fresh Wine prefix of our own; no .NET or HTML engine is installed into it.
export WINEPREFIX=$out/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
step "Wine prefix"
mkdir -p "$WINEPREFIX"
# One server for the whole run, started before anything else: without it every program start
# pays for a new one, and CTest would wait on services that inherit its output pipe.
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
# The prefix is a Polish user's Windows (a decimal comma), as the window test expects: its own
# programs (services, the desktop) start in that locale. Wine rewrites the regional settings
# (HKCU\Control Panel\International) whenever a program of another locale starts, so a service
# started later in the C locale could turn the comma back into a point under the program's
# window while it starts.
LC_ALL=pl_PL.UTF-8 wineboot -i </dev/null >/dev/null 2>&1
LC_ALL=pl_PL.UTF-8 wine wineboot </dev/null >/dev/null 2>&1
settle_wine_prefix

step "Core tests under Wine"
# Every test program runs through tools/windows/wine_run.sh, which starts a program again only
# when Wine did not start it at all (no output), and says so; a test that ran and failed fails
# the run. The retries of the run are listed at the end.
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export KRETOS_WINE_RETRY_LOG=$out/wine-retries.log
: > "$KRETOS_WINE_RETRY_LOG"
# The first start of a program in the prefix is made alone (the test list), then two at a time.
WINEPATH="Z:${gcc_dir//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib" \
  ctest --test-dir "$out/build" --output-on-failure -j2
if [ -s "$KRETOS_WINE_RETRY_LOG" ]; then
  echo "Wine did not start these programs at the first try (started again):"
  cat "$KRETOS_WINE_RETRY_LOG"
else
  echo "Wine started every test program at the first try."
fi

step "Setup program"
setup=$(ls "$out"/kretos-*-win64-setup.exe)
LC_ALL=pl_PL.UTF-8 wine "$setup" /S </dev/null
# The Start-menu entry and the file type are written by programs the setup starts and leaves
# running.
settle_wine_prefix
installed="$WINEPREFIX/drive_c/Program Files/KRETOS"
[ -f "$installed/kretos.exe" ] || fail "the setup program did not install kretos.exe"
# Exactly the program folder, and the uninstaller.
differences=$(diff -r "$out/KRETOS" "$installed" | grep -v 'KRETOS: Odinstaluj.exe$' || true)
[ -z "$differences" ] || { echo "$differences"; fail "the installed folder differs from the program folder"; }
[ -f "$installed/Odinstaluj.exe" ] || fail "no uninstaller"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/KRETOS.lnk"
[ -f "$menu" ] || fail "no Start-menu entry"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KRETOS'
wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -q 'Odinstaluj.exe' \
  || fail "the uninstaller is not registered"
wine reg query 'HKLM\Software\Classes\.krt' /ve 2>/dev/null | grep -q 'KRETOS.Projekt' \
  || fail ".krt is not registered"
wine reg query 'HKLM\Software\Classes\KRETOS.Projekt\shell\open\command' /ve 2>/dev/null \
  | grep -q 'kretos.exe" "%1"' || fail ".krt does not open in kretos.exe"
echo "installed: $(du -sh "$installed" | cut -f1) in C:\\Program Files\\KRETOS"

step "kretos-batch.exe against the Linux build"
bash tests/windows/batch_compare.sh "$linux_batch" "C:\\Program Files\\KRETOS\\kretos-batch.exe" \
  "$out/batch-compare" "$out/build/tests/core/kretos_hold_file.exe"

step "The window under Xvfb"
bash tests/windows/window_test.sh "C:\\Program Files\\KRETOS\\kretos.exe" "$out/window-test" \
  "$linux_batch"

step "Uninstaller"
wine "$installed/Odinstaluj.exe" /S </dev/null
# The uninstaller runs on from a copy of itself in the temporary folder.
for _ in $(seq 120); do [ -e "$installed" ] || break; sleep 0.5; done
[ ! -e "$installed" ] || { find "$installed"; fail "the uninstaller left files behind"; }
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left its registry entry"
wine reg query 'HKLM\Software\Classes\KRETOS.Projekt' >/dev/null 2>&1 \
  && fail "the uninstaller left the .krt file type"
wine reg query 'HKLM\Software\Classes\.krt' >/dev/null 2>&1 \
  && fail "the uninstaller left the .krt extension"
echo "Windows: everything passed ($(du -h "$setup" | cut -f1) setup program)"
