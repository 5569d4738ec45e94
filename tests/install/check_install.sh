#!/usr/bin/env bash
# Installs the built program into a temporary prefix (cmake --install) and checks the tree: the
# program folder lib/kretos with both executables and the folders "Lang", "Pomoc" and "Raport"
# (every file the build put into bin/Raport), the relative links in bin/, the desktop entry
# (desktop-file-validate) and the icons. Then runs the installed kretos-batch through its link
# from another working folder, starts the installed window the same way (off-screen) to see it
# apply the catalogues from its own Lang folder, and installs once more under DESTDIR to see
# nothing lands outside DESTDIR/prefix.
# Usage: check_install.sh <build folder>
set -u
BUILD=$(cd "${1:?build folder}" && pwd)
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
need_file() { [ -f "$1" ] && [ -s "$1" ] || fail "missing or empty: ${1#"$work"/}"; }

work=$(mktemp -d)
app=
cleanup() { [ -n "$app" ] && kill "$app" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
prefix=$work/prefix
elsewhere=$work/elsewhere
mkdir -p "$elsewhere"

if ! cmake --install "$BUILD" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# Nothing outside the prefix, by the install's own record.
outside=$(grep -v "^$prefix/" "$BUILD/install_manifest.txt")
[ -z "$outside" ] || fail "installed outside the prefix: $outside"

# The program folder and the links.
prog=$prefix/lib/kretos
for exe in kretos kretos-batch; do
  [ -x "$prog/$exe" ] && [ ! -L "$prog/$exe" ] || fail "no executable lib/kretos/$exe"
  link=$(readlink "$prefix/bin/$exe")
  [ "$link" = "../lib/kretos/$exe" ] || fail "bin/$exe links to '$link', not ../lib/kretos/$exe"
  [ -x "$prefix/bin/$exe" ] || fail "bin/$exe does not reach an executable"
done
need_file "$prog/Lang/LR_Const.pl.po"
need_file "$prog/Lang/lclstrconsts.pl.po"
need_file "$prog/Pomoc/Pomoc.pdf"
[ "$(head -c 5 "$prog/Pomoc/Pomoc.pdf")" = "%PDF-" ] || fail "Pomoc/Pomoc.pdf is no PDF"
[ -d "$prog/Raport" ] || fail "no folder lib/kretos/Raport"
raport=0
while IFS= read -r -d '' f; do
  rel=${f#"$BUILD/bin/Raport/"}
  cmp -s "$f" "$prog/Raport/$rel" || fail "Raport/$rel not installed as built"
  raport=$((raport + 1))
done < <(find "$BUILD/bin/Raport" -type f -print0)
echo "Raport: $raport file(s) installed as built"
for d in Lang Pomoc; do
  diff -r "$BUILD/bin/$d" "$prog/$d" >/dev/null || fail "$d differs from the build's bin/$d"
done

# Desktop entry and icons.
desktop=$prefix/share/applications/kretos.desktop
need_file "$desktop"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate kretos.desktop"
else
  fail "desktop-file-validate is missing (run tools/install-deps.sh)"
fi
for key in 'Name=KRETOS' 'Exec=kretos %f' 'Icon=kretos' 'Terminal=false'; do
  grep -qx "$key" "$desktop" || fail "kretos.desktop lacks $key"
done
grep -q '^Comment\[pl\]=.' "$desktop" || fail "kretos.desktop lacks a Polish comment"
grep -q '^Categories=.*Engineering;' "$desktop" || fail "kretos.desktop lacks Engineering"
for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/kretos.png
  need_file "$png"
  # PNG signature, then the IHDR chunk's width and height (big-endian) at bytes 16..23.
  dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | tr -s ' ' | sed 's/^ //')
  [ "$(head -c 4 "$png" | tail -c 3)" = "PNG" ] || fail "$size px icon is no PNG"
  [ "$dims" = "0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ] ||
    fail "${size}x${size} icon has the size bytes '$dims'"
done

# The installed calculator, through its link, from another working folder: the initial texts'
# results, and the picture written relative to that folder.
cd "$elsewhere" || exit 1
out=$("$prefix/bin/kretos-batch" --decimal , --profile-png profil.png 2>&1)
rc=$?
[ $rc -eq 0 ] || fail "installed kretos-batch ended with $rc: $out"
for line in $'LE_SilaCiagn\t49,16' $'LE_DopNapZgin\t217,50'; do
  grep -qxF "$line" <<<"$out" || fail "installed kretos-batch does not print '$line'"
done
[ -s "$elsewhere/profil.png" ] || fail "installed kretos-batch wrote no profil.png in its folder"
"$prefix/bin/kretos-batch" --help | grep -q '^Użycie: kretos-batch' ||
  fail "installed kretos-batch --help"

# The installed window, through its link, from another working folder: it applies both
# catalogues from lib/kretos/Lang (its real folder), then it is stopped.
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="kretos.lang.debug=true" \
  "$prefix/bin/kretos" >"$work/kretos.log" 2>&1 &
app=$!
for _ in $(seq 300); do
  [ "$(grep -c '^kretos.lang: applied' "$work/kretos.log")" -ge 2 ] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null || fail "installed kretos ended by itself: $(cat "$work/kretos.log")"
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
app=
for name in LR_Const.pl.po lclstrconsts.pl.po; do
  grep -qxF "kretos.lang: applied $prog/Lang/$name" "$work/kretos.log" ||
    fail "installed kretos did not apply $prog/Lang/$name: $(cat "$work/kretos.log")"
done

# Under DESTDIR with the prefix /usr, as a package builds it: everything lands in DESTDIR/usr
# and the links still reach the executables.
dest=$work/dest
if DESTDIR=$dest cmake --install "$BUILD" --prefix /usr >"$work/install-destdir.log" 2>&1; then
  top=$(cd "$dest" && ls -A)
  [ "$top" = "usr" ] || fail "DESTDIR install wrote outside DESTDIR/usr: $top"
  [ -x "$dest/usr/bin/kretos" ] && [ -x "$dest/usr/bin/kretos-batch" ] ||
    fail "DESTDIR install: the links in usr/bin reach no executable"
else
  cat "$work/install-destdir.log"
  fail "DESTDIR=... cmake --install --prefix /usr"
fi

[ $fails -eq 0 ] || exit 1
echo "installed tree, desktop entry, icons, kretos-batch and kretos checked"
