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
