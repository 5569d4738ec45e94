# Shared settings of the Windows build scripts (sourced, not run).
KRETOS_QT_VERSION=6.4.2
KRETOS_QT_MINGW=${KRETOS_QT_MINGW:-${XDG_CACHE_HOME:-$HOME/.cache}/kretos/qt-${KRETOS_QT_VERSION}-mingw}
KRETOS_DXFLIB_VERSION=3.26.4
KRETOS_DXFLIB_MINGW=${KRETOS_DXFLIB_MINGW:-${XDG_CACHE_HOME:-$HOME/.cache}/kretos/dxflib-${KRETOS_DXFLIB_VERSION}-mingw}
KRETOS_WINDOWS_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Debian packages the cross-build, the setup program and the Wine tests need.
install_windows_deps() {
  local packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    nsis wine wine64 dpkg-dev xz-utils ninja-build cmake locales
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n fonts-liberation2 googletest
    xvfb xauth openbox xdotool x11-xkb-utils x11-apps imagemagick poppler-utils
  )
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -qq
    as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  # The Wine tests run in Polish regional settings; Wine takes them, and the code page of the
  # command line, from the system's locale, which must therefore exist.
  if ! locale -a 2>/dev/null | grep -qix 'pl_PL.utf8'; then
    as_root sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
  fi
}

# Downloads Debian's source package into the current folder: that version when the archive still
# has it, else the current one. Adds a deb-src entry for bookworm first when apt has none (Qt's
# cache may come from an archive, so each library's script must be able to do this itself).
download_debian_source() { # <package> <version>
  apt-get source --download-only -qq "$1=$2" >/dev/null 2>&1 && return 0
  apt-get source --download-only -qq "$1" >/dev/null 2>&1 && return 0
  as_root tee /etc/apt/sources.list.d/kretos-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  as_root apt-get update -qq
  apt-get source --download-only -qq "$1=$2" >/dev/null 2>&1 ||
    apt-get source --download-only -qq "$1" >/dev/null
}

# Process ids of the programs of the Wine prefix $WINEPREFIX whose command line matches the
# pattern (an extended regular expression); programs of other prefixes on the machine are told
# apart by the prefix in their environment.
wine_prefix_processes() { # <pattern>
  local pid
  for pid in $(pgrep -f "$1" || true); do
    tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" \
      && echo "$pid"
  done
  return 0
}

# wineboot returns while programs it started still set up the prefix (the menu builder, .inf
# installs through rundll32). A test program started then, two at once, may not start at all;
# so the checks wait until they have ended (at most two minutes). `wineserver -w` cannot be
# used: it would wait for ever on the persistent server the checks keep.
settle_wine_prefix() {
  local _
  for _ in $(seq 240); do
    [ -n "$(wine_prefix_processes 'winemenubuilder|rundll32|wineboot')" ] || return 0
    sleep 0.5
  done
  echo "warning: the Wine prefix is still being set up after two minutes" >&2
}

# The folder that may hold prebuilt caches (qt-…-mingw.tar.xz, dxflib-…-mingw.tar.xz): the
# variable KRETOS_WINDOWS_CACHE_ARCHIVES, else shared/cache beside the checkout.
cache_archive_folder() {
  if [ -n "${KRETOS_WINDOWS_CACHE_ARCHIVES:-}" ]; then
    echo "$KRETOS_WINDOWS_CACHE_ARCHIVES"
  else
    echo "$(cd "$KRETOS_WINDOWS_TOOLS/../../.." && pwd)/shared/cache"
  fi
}

# Fills a missing or stale cache folder from a prebuilt archive of it, when one matches:
#   restore_cache_archive <cache folder> <stamp file name> <stamp text> [<file naming its path>]
# The archive is <archive folder>/<cache folder's name>.tar.xz with that folder at its top. It is
# unpacked beside the cache folder under a temporary name, and moved into place only when its stamp
# is exactly the one this machine's build would write. A library whose files name their own
# absolute path (Qt's toolchain file) serves only that folder: the last argument is the file, inside
# the archive's folder, whose first absolute path ending in "/<cache folder's name>/" says which.
# Says in one line what it did; returns 0 when the cache is in place, 1 when it must be built.
restore_cache_archive() { # <cache> <stamp name> <stamp text> [<path file>]
  local cache=$1 stamp_name=$2 stamp_text=$3 path_file=${4:-}
  local name parent archive_dir archive bound unpacked
  name=$(basename "$cache")
  parent=$(dirname "$cache")
  archive_dir=$(cache_archive_folder)
  archive=$archive_dir/$name.tar.xz
  if [ ! -f "$archive" ]; then
    echo "$name: no prebuilt archive ($archive): building from source"
    return 1
  fi
  if ! xz -t "$archive" 2>/dev/null; then
    echo "$name: the archive $archive is damaged: building from source"
    return 1
  fi
  if [ -n "$path_file" ]; then
    bound=$(tar -xJOf "$archive" "$name/$path_file" 2>/dev/null |
      grep -o "/[^\"' ;]*/$name/" | head -n 1 || true)
    bound=${bound%/}
    if [ "$bound" != "$cache" ]; then
      echo "$name: the archive serves only ${bound:-an unknown folder}, not $cache: building from source"
      return 1
    fi
  fi
  mkdir -p "$parent"
  unpacked=$(mktemp -d "$parent/.$name.archive.XXXXXX")
  if ! tar -xJf "$archive" -C "$unpacked" 2>/dev/null || [ ! -f "$unpacked/$name/$stamp_name" ]; then
    rm -rf "$unpacked"
    echo "$name: the archive $archive could not be unpacked whole or holds no $name/$stamp_name: building from source"
    return 1
  fi
  if [ "$(cat "$unpacked/$name/$stamp_name")" != "$stamp_text" ]; then
    rm -rf "$unpacked"
    echo "$name: the archive was built differently (its stamp differs from this build's): building from source"
    return 1
  fi
  rm -rf "$cache"
  mv "$unpacked/$name" "$cache"
  rm -rf "$unpacked"
  echo "$name: unpacked from $archive"
  return 0
}
