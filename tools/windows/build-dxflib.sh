#!/usr/bin/env bash
# Cross-builds dxflib for 64-bit Windows from Debian's own source package, once, into a cache
# folder beside Qt's (KRETOS_DXFLIB_MINGW, default ~/.cache/kretos/dxflib-3.26.4-mingw): a static
# library lib/libdxflib.a and the headers in include/dxflib, with Debian's patches applied.
# A second run finds the cache (same dxflib, compiler, flags and this script) and does nothing; a
# machine without it first takes a prebuilt archive of it whose stamp is this build's.
# Takes well under a minute.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_windows_deps

cxx=x86_64-w64-mingw32-g++-posix
ar=x86_64-w64-mingw32-ar
# As the Linux library is built: optimised, without the C library's ANSI printf switch (the
# program writes every number itself, so the output does not depend on it).
flags=(-O2 -std=c++11 -DNDEBUG)
compiler_version=$($cxx -dumpfullversion 2>/dev/null || $cxx -dumpversion)
stamp_text=$(printf 'dxflib %s\ncompiler %s\nflags %s\nscript %s\n' \
  "$KRETOS_DXFLIB_VERSION" "$compiler_version" "${flags[*]}" \
  "$(sha256sum < "$KRETOS_WINDOWS_TOOLS/build-dxflib.sh" | cut -d' ' -f1)")
stamp="$KRETOS_DXFLIB_MINGW/kretos-dxflib-build.txt"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ] &&
   [ -f "$KRETOS_DXFLIB_MINGW/lib/libdxflib.a" ]; then
  echo "dxflib $KRETOS_DXFLIB_VERSION for Windows: $KRETOS_DXFLIB_MINGW (ready)"
  exit 0
fi
if restore_cache_archive "$KRETOS_DXFLIB_MINGW" kretos-dxflib-build.txt "$stamp_text" &&
   [ -f "$KRETOS_DXFLIB_MINGW/lib/libdxflib.a" ]; then
  echo "dxflib $KRETOS_DXFLIB_VERSION for Windows: $KRETOS_DXFLIB_MINGW (ready)"
  exit 0
fi

echo "Building dxflib $KRETOS_DXFLIB_VERSION for Windows into $KRETOS_DXFLIB_MINGW"
work="$KRETOS_DXFLIB_MINGW.work"
rm -rf "$KRETOS_DXFLIB_MINGW" "$work"
mkdir -p "$KRETOS_DXFLIB_MINGW"/{lib,include/dxflib} "$work"
cd "$work"
# Debian's source package.
download_debian_source dxflib "$KRETOS_DXFLIB_VERSION-1"
orig=$(ls dxflib_"$KRETOS_DXFLIB_VERSION"*.orig.tar.* | head -n 1)
debian=$(ls dxflib_"$KRETOS_DXFLIB_VERSION"*.debian.tar.* | head -n 1)
mkdir src
tar -xf "$orig" -C src --strip-components=1
tar -xf "$debian" -C src
# Debian's fixes to the sources; its build-system patches (autotools) do not apply here.
while IFS= read -r patch; do
  case "$patch" in ''|'#'*|build-system.patch|configure.patch) continue ;; esac
  echo "applying $patch"
  patch -d src -p1 --forward --quiet < "src/debian/patches/$patch"
done < src/debian/patches/series

for source in dl_dxf dl_writer_ascii; do
  $cxx "${flags[@]}" -c "src/src/$source.cpp" -o "$source.o"
done
$ar rcs "$KRETOS_DXFLIB_MINGW/lib/libdxflib.a" dl_dxf.o dl_writer_ascii.o
cp src/src/*.h "$KRETOS_DXFLIB_MINGW/include/dxflib/"
cp src/debian/copyright "$KRETOS_DXFLIB_MINGW/copyright"
cd /
rm -rf "$work"
printf '%s' "$stamp_text" > "$stamp"
echo "dxflib $KRETOS_DXFLIB_VERSION for Windows: $KRETOS_DXFLIB_MINGW"
