#!/usr/bin/env bash
# Builds KRETOS for 64-bit Windows and its setup program, from this checkout:
#   build-windows/build/                      the cross build (the core's tests run under Wine)
#   build-windows/KRETOS/                     the program folder, as installed
#   build-windows/kretos-<version>-win64-setup.exe
# The first run cross-builds Qt (tools/windows/build-qt.sh, about 40 minutes on 2 cores); the
# help document, the report's pictures and the icons come from the native build in build/ (made
# here when missing), since the tools that draw them run on this machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/windows/common.sh

install_windows_deps
bash tools/windows/build-qt.sh
bash tools/windows/build-dxflib.sh

top=$PWD
out=$top/build-windows
version=$(sed -n 's/^project(kretos VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
triplet=x86_64-w64-mingw32

# What the native build's tools draw.
host=${KRETOS_HOST_BUILD:-$top/build}
if [ ! -f "$host/build.ninja" ]; then
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$host" --target kretos_help kretos_report_pictures kretos_icons

# The cross build, with Qt's own wrapper around the toolchain.
"$KRETOS_QT_MINGW/bin/qt-cmake" -S . -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKRETOS_WERROR=ON -DKRETOS_HOST_BUILD_DIR="$host" -DCMAKE_CROSSCOMPILING_EMULATOR="$top/tools/windows/wine_run.sh" \
  -DKRETOS_DXFLIB_DIR="$KRETOS_DXFLIB_MINGW" \
  > "$out.configure.log" 2>&1 || { cat "$out.configure.log"; exit 1; }
rm -f "$out.configure.log"
cmake --build "$out/build"

# The program folder.
program=$out/KRETOS
rm -rf "$program"
mkdir -p "$program"/{platforms,imageformats,styles,translations,Fonts}
cp "$out/build/bin/kretos.exe" "$out/build/bin/kretos-batch.exe" "$program/"
cp -r "$out/build/bin/Lang" "$out/build/bin/Pomoc" "$out/build/bin/Raport" "$program/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do
  cp "$KRETOS_QT_MINGW/bin/$dll.dll" "$program/"
done
cp "$KRETOS_QT_MINGW"/plugins/platforms/{qwindows,qoffscreen}.dll "$program/platforms/"
cp "$KRETOS_QT_MINGW"/plugins/imageformats/{qjpeg,qico}.dll "$program/imageformats/"
cp "$KRETOS_QT_MINGW"/plugins/styles/qwindowsvistastyle.dll "$program/styles/"
cp /usr/share/qt6/translations/qtbase_pl.qm "$program/translations/"
gcc_dir=$(dirname "$($triplet-g++-posix -print-libgcc-file-name)")
for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do cp "$gcc_dir/$dll" "$program/"; done
cp /usr/$triplet/lib/libwinpthread-1.dll "$program/"
# The fonts the window, the drawing and the report are set in, so they look the same on every
# machine (the program registers them itself).
cp /usr/share/fonts/truetype/liberation2/LiberationSans-{Regular,Bold,Italic,BoldItalic}.ttf \
  "$program/Fonts/"
cp /usr/share/doc/fonts-liberation2/copyright "$program/Fonts/LICENSE.txt"
# The licence and the notices of every component shipped (the about panel and the setup
# program's licence page name them), with the licence texts they point to; Windows line ends.
crlf() { sed 's/\r*$/\r/' "$1" > "$2"; }
mkdir -p "$program/Licencje"
crlf LICENSE "$program/LICENSE.txt"
crlf packaging/NOTICES.txt "$program/NOTICES.txt"
crlf /usr/share/common-licenses/LGPL-3 "$program/Licencje/LGPL-3.txt"
crlf /usr/share/common-licenses/GPL-2 "$program/Licencje/GPL-2.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$program/Licencje/gcc-mingw-w64-copyright.txt"
crlf /usr/share/doc/mingw-w64-common/copyright "$program/Licencje/mingw-w64-copyright.txt"
crlf /usr/share/doc/nsis/copyright "$program/Licencje/nsis-copyright.txt"
# Qt's folders relative to the program's: plugins beside it, its catalogue in translations\,
# and "Libraries" the program's own folder, so that the headless platform of kretos-batch.exe
# finds its fonts in Fonts\ (Windows' names ignore case).
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nLibraries = .\r\nTranslations = translations\r\n' \
  > "$program/qt.conf"
find "$program" -name '*.exe' -o -name '*.dll' | xargs $triplet-strip --strip-unneeded

# Every DLL a program or library imports is in the folder or is part of Windows.
system_dlls="advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d2d1.dll
  d3d11.dll d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll
  msvcrt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll setupapi.dll shcore.dll shell32.dll
  shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll
  wtsapi32.dll"
missing=0
while IFS= read -r binary; do
  while IFS= read -r dll; do
    lower=$(printf '%s' "$dll" | tr 'A-Z' 'a-z')
    case "$lower" in api-ms-win-*|ext-ms-win-*) continue ;; esac
    if printf '%s\n' $system_dlls | grep -qxF "$lower"; then continue; fi
    if [ -z "$(find "$program" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
      echo "Missing DLL: ${binary#$program/} imports $dll" >&2
      missing=1
    fi
  done < <($triplet-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$program" -name '*.exe' -o -name '*.dll')
[ "$missing" -eq 0 ] || { echo "The program folder lacks DLLs (see above)." >&2; exit 1; }

# The setup program: install and uninstall lists made from the folder itself.
nsis=$out/nsis
rm -rf "$nsis"
mkdir -p "$nsis"
winpath() { printf '%s' "${1//\//\\}"; }
{
  while IFS= read -r dir; do
    rel=${dir#$program}
    echo "SetOutPath \"\$INSTDIR$(winpath "$rel")\""
    find "$dir" -maxdepth 1 -type f | sort | while IFS= read -r f; do echo "File \"$f\""; done
  done < <(find "$program" -type d | sort)
  echo "SetOutPath \"\$INSTDIR\""
} > "$nsis/files.nsh"
{
  find "$program" -type f | sort | while IFS= read -r f; do
    echo "Delete \"\$INSTDIR$(winpath "${f#$program}")\""
  done
  find "$program" -mindepth 1 -type d | sort -r | while IFS= read -r d; do
    echo "RMDir \"\$INSTDIR$(winpath "${d#$program}")\""
  done
} > "$nsis/uninstall.nsh"
setup=$out/kretos-$version-win64-setup.exe
size_kb=$(du -sk "$program" | cut -f1)
# The licence page's text: UTF-8 with a byte-order mark, which NSIS reads as Unicode.
printf '\357\273\277' > "$nsis/notices.txt"
cat "$program/NOTICES.txt" >> "$nsis/notices.txt"
makensis -V2 -DVERSION="$version" -DOUTFILE="$setup" -DICON="$host/kretos.ico" \
  -DNOTICES="$nsis/notices.txt" \
  -DFILES="$nsis/files.nsh" -DUNFILES="$nsis/uninstall.nsh" -DSIZE_KB="$size_kb" \
  packaging/windows/kretos.nsi
echo "Program folder: $program ($(du -sh "$program" | cut -f1))"
echo "Setup program:  $setup ($(du -h "$setup" | cut -f1))"
