#!/usr/bin/env bash
# Which way the Windows build scripts go with a prebuilt archive of a library's cache folder
# (restore_cache_archive in tools/windows/common.sh): a fake library with a two-line stamp.
set -uo pipefail
source "$(dirname "$0")/../../tools/windows/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=fake-1.0-mingw
cache=$work/cache/$name
stamp=$(printf 'fake 1.0\noptions -a -b')
passed=0 failed=0

# make_archive <folder> <stamp> <path named inside>: an archive as build-*.sh would leave the cache.
make_archive() {
  local staging=$work/staging
  rm -rf "$staging" && mkdir -p "$staging/$name/lib" "$1"
  printf '%s\n' "$2" > "$staging/$name/stamp.txt"
  echo 'library' > "$staging/$name/lib/libfake.a"
  printf 'set(toolchain "%s/toolchain.cmake")\n' "$3" > "$staging/$name/lib/paths.cmake"
  tar -cJf "$1/$name.tar.xz" -C "$staging" "$name"
}

# check <case> <expected status> <expected words in the one line> [<path file>]
check() {
  local what=$1 want_status=$2 want_words=$3 path_file=${4:-} out status
  out=$(restore_cache_archive "$cache" stamp.txt "$stamp" $path_file)
  status=$?
  local lines left
  lines=$(printf '%s\n' "$out" | wc -l)
  left=$(find "$work/cache" -maxdepth 1 -name ".$name.archive.*" 2>/dev/null | wc -l)
  if [ "$status" = "$want_status" ] && [[ "$out" == *"$want_words"* ]] && [ "$lines" = 1 ] &&
     [ "$left" = 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what: status $status (wanted $want_status), said: $out (wanted \"$want_words\"), temporary folders left: $left"
  fi
}

export KRETOS_WINDOWS_CACHE_ARCHIVES=$work/archives

# A machine without archives builds from source.
check "no archive" 1 "no prebuilt archive"
[ ! -e "$cache" ] || { failed=$((failed + 1)); echo "FAILED: no archive: a cache folder appeared"; }

# A matching archive is unpacked into place and used.
make_archive "$work/archives" "$stamp" "$cache"
check "matching archive" 0 "unpacked from" lib/paths.cmake
if [ "$(cat "$cache/lib/libfake.a" 2>/dev/null)" = library ] &&
   [ "$(cat "$cache/stamp.txt")" = "$stamp" ]; then passed=$((passed + 1)); else
  failed=$((failed + 1)); echo "FAILED: matching archive: the cache does not hold the library"; fi

# A stale cache (an older build's stamp) is replaced by a matching archive.
printf 'fake 0.9\n' > "$cache/stamp.txt"
check "stale cache, matching archive" 0 "unpacked from" lib/paths.cmake
[ "$(cat "$cache/stamp.txt")" = "$stamp" ] && passed=$((passed + 1)) ||
  { failed=$((failed + 1)); echo "FAILED: the stale cache was not replaced"; }

# A changed option: the archive's stamp is not this build's, so it is built from source and the
# archive is not unpacked.
rm -rf "$cache"
stamp=$(printf 'fake 1.0\noptions -a -b -c')
check "changed option" 1 "built differently"
[ ! -e "$cache" ] && passed=$((passed + 1)) ||
  { failed=$((failed + 1)); echo "FAILED: changed option: the archive was unpacked"; }
stamp=$(printf 'fake 1.0\noptions -a -b')

# An archive made for another folder cannot serve this one (its files name their path).
make_archive "$work/archives" "$stamp" "/elsewhere/$name"
check "another folder" 1 "serves only /elsewhere/$name" lib/paths.cmake

# A damaged archive (cut short) is said to be so and built from source.
make_archive "$work/archives" "$stamp" "$cache"
truncate -s 300 "$work/archives/$name.tar.xz"
check "damaged archive" 1 "damaged"
printf 'not an archive at all' > "$work/archives/$name.tar.xz"
check "not an archive" 1 "damaged"
[ ! -e "$cache" ] && passed=$((passed + 1)) ||
  { failed=$((failed + 1)); echo "FAILED: damaged archive: a cache folder appeared"; }

# Without the variable, the archives are looked for in shared/cache beside the checkout.
unset KRETOS_WINDOWS_CACHE_ARCHIVES
expected=$(cd "$(dirname "$0")/../../.." && pwd)/shared/cache
[ "$(cache_archive_folder)" = "$expected" ] && passed=$((passed + 1)) ||
  { failed=$((failed + 1)); echo "FAILED: default archive folder $(cache_archive_folder), wanted $expected"; }

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
