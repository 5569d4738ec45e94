#!/usr/bin/env bash
# Builds the Debian package with cpack into a temporary folder and checks it: its name and
# control fields (version, architecture, section, the dependencies dpkg-shlibdeps computed and
# fonts-liberation2), its contents (dpkg-deb -c), and that the calculator unpacked from it runs
# through usr/bin from another working folder. Skipped where dpkg-deb is missing.
# Usage: check_package.sh <build folder> <version>
set -u
BUILD=$(cd "${1:?build folder}" && pwd)
VERSION=${2:?version}
for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian package dpkg-dev); no package to build"
    exit 77
  fi
done
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack --config "$BUILD/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
deb=$work/kretos_${VERSION}_amd64.deb
if [ ! -f "$deb" ]; then
  ls "$work"
  echo "FAIL: no kretos_${VERSION}_amd64.deb"
  exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kretos ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
depends=$(field Depends)
echo "Depends: $depends"
for dep in fonts-liberation2 qt6-translations-l10n libqt6printsupport6 libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  tr ',' '\n' <<<"$depends" | grep -qE "^ ?${dep//+/\\+}( |$)" || fail "Depends lacks $dep"
done

contents=$(dpkg-deb -c "$deb")
for path in ./usr/lib/kretos/kretos ./usr/lib/kretos/kretos-batch \
  ./usr/lib/kretos/Lang/LR_Const.pl.po ./usr/lib/kretos/Lang/lclstrconsts.pl.po \
  ./usr/lib/kretos/Pomoc/Pomoc.pdf ./usr/lib/kretos/Raport/ \
  ./usr/share/applications/kretos.desktop \
  ./usr/share/icons/hicolor/48x48/apps/kretos.png \
  ./usr/share/icons/hicolor/256x256/apps/kretos.png; do
  grep -qE " $path( |$)" <<<"$contents" || fail "the package lacks $path"
done
while IFS= read -r -d '' f; do
  rel=${f#"$BUILD/bin/Raport/"}
  grep -qF " ./usr/lib/kretos/Raport/$rel" <<<"$contents" || fail "the package lacks Raport/$rel"
done < <(find "$BUILD/bin/Raport" -type f -print0)
for exe in kretos kretos-batch; do
  grep -qF " ./usr/bin/$exe -> ../lib/kretos/$exe" <<<"$contents" ||
    fail "the package lacks the link usr/bin/$exe -> ../lib/kretos/$exe"
done
outside=$(awk '{print $6}' <<<"$contents" | grep -vE '^\./((usr|usr/lib|usr/share)/)?$|^\./usr/(bin|lib/kretos|share/(applications|icons|doc/kretos))(/|$)|^\./usr/share/doc/$')
[ -z "$outside" ] || fail "the package holds unexpected paths: $outside"

# Unpacked, the calculator runs through its link from another folder.
dpkg-deb -x "$deb" "$work/root"
mkdir -p "$work/elsewhere"
out=$(cd "$work/elsewhere" && "$work/root/usr/bin/kretos-batch" --decimal , 2>&1)
grep -qxF $'LE_SilaCiagn\t49,16' <<<"$out" || fail "the unpacked kretos-batch: $out"

[ $fails -eq 0 ] || exit 1
echo "$(basename "$deb") checked ($(du -k "$deb" | cut -f1) KiB)"
