#!/usr/bin/env bash
# Cross-builds Qt 6.4.2's qtbase for 64-bit Windows from Debian's own source package, once, into a
# cache folder outside the checkout (KRETOS_QT_MINGW, default ~/.cache/kretos/qt-6.4.2-mingw).
# A second run finds the cache (same Qt, compiler, options and toolchain file) and does nothing.
# A machine without the cache first looks for a prebuilt archive of it (shared/cache beside the
# checkout, or KRETOS_WINDOWS_CACHE_ARCHIVES) and takes it when its stamp is this build's.
# Building takes about 40 minutes on 2 cores.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_windows_deps

configure_options=(
  -qt-host-path /usr -xplatform win32-g++ -release -shared
  -nomake tests -nomake examples
  -no-opengl -no-dbus -no-icu -no-glib -no-fontconfig -no-pkg-config -no-zstd
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
  -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
  -no-feature-vulkan -no-feature-opengl
  # Debian's source lacks src/3rdparty/wintab, which tablet events need on Windows.
  -no-feature-tabletevent
)
# Direct2D stays on: without it Qt6PrintSupport.dll does not link.

compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || x86_64-w64-mingw32-g++-posix -dumpversion)
stamp_text=$(printf 'qt %s\ncompiler %s\noptions %s\ntoolchain %s\n' \
  "$KRETOS_QT_VERSION" "$compiler_version" "${configure_options[*]}" \
  "$(sha256sum < "$KRETOS_WINDOWS_TOOLS/mingw-w64-x86_64.cmake" | cut -d' ' -f1)")
stamp="$KRETOS_QT_MINGW/kretos-qt-build.txt"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ] && [ -x "$KRETOS_QT_MINGW/bin/qt-cmake" ]; then
  echo "Qt $KRETOS_QT_VERSION for Windows: $KRETOS_QT_MINGW (ready)"
  exit 0
fi
# Qt's toolchain file names the cache folder by absolute path: an archive serves that folder only.
if restore_cache_archive "$KRETOS_QT_MINGW" kretos-qt-build.txt "$stamp_text" \
     lib/cmake/Qt6/qt.toolchain.cmake && [ -x "$KRETOS_QT_MINGW/bin/qt-cmake" ]; then
  echo "Qt $KRETOS_QT_VERSION for Windows: $KRETOS_QT_MINGW (ready)"
  exit 0
fi

echo "Building Qt $KRETOS_QT_VERSION for Windows into $KRETOS_QT_MINGW (about 40 minutes on 2 cores)"
work="$KRETOS_QT_MINGW.work"
rm -rf "$KRETOS_QT_MINGW" "$work"
mkdir -p "$KRETOS_QT_MINGW" "$work"
# Qt's generated qt.toolchain.cmake names this file by absolute path: it lives with the cache.
cp "$KRETOS_WINDOWS_TOOLS/mingw-w64-x86_64.cmake" "$KRETOS_QT_MINGW/"

# Debian's source package.
cd "$work"
download_debian_source qt6-base "$KRETOS_QT_VERSION+dfsg-10"
orig=$(ls qt6-base_"$KRETOS_QT_VERSION"*.orig.tar.xz | head -n 1)
debian=$(ls qt6-base_"$KRETOS_QT_VERSION"*.debian.tar.xz | head -n 1)
mkdir src
tar -xJf "$orig" -C src --strip-components=1
tar -xJf "$debian" -C src
# Qt's own fixes that Debian carries (the security fixes and upstream back-ports); Debian's
# packaging patches (paths, cross-building Debian itself, shared zstd) do not apply here.
for patch in $(grep -E '^(cve-|upstream_)' src/debian/patches/series); do
  echo "applying $patch"
  patch -d src -p1 --forward --quiet < "src/debian/patches/$patch"
done

mkdir build
cd build
../src/configure -prefix "$KRETOS_QT_MINGW" "${configure_options[@]}" -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$KRETOS_QT_MINGW/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > ../configure.log 2>&1 ||
  { tail -n 60 ../configure.log; exit 1; }
cmake --build . --parallel
cmake --install . > /dev/null

cd /
rm -rf "$work"
printf '%s\n' "$stamp_text" > "$stamp"
echo "Qt $KRETOS_QT_VERSION for Windows: $KRETOS_QT_MINGW (built)"
