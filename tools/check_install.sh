#!/usr/bin/env bash
# Installs the built program into a fresh temporary folder and plays it there headless, with
# only the installed files to find its data in: $COMPENDIUM_DATA_DIR unset, the compiled-in source
# tree left out, and an empty working folder.
#   tools/check_install.sh BUILD_DIR         installs with cmake --install --prefix
#   tools/check_install.sh BUILD_DIR --deb   packs the .deb with cpack and unpacks it with dpkg -x
set -euo pipefail

fail() {
  echo "check_install: $*" >&2
  exit 1
}

[ $# -ge 1 ] && [ -d "$1" ] || fail "usage: check_install.sh BUILD_DIR [--deb]"
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$1" && pwd)
mode=${2:-prefix}
work=$(mktemp -d "${TMPDIR:-/tmp}/compendium-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/root/usr

# The Depends of the package, one name a line, versions and alternatives dropped.
depended_packages() {
  dpkg-deb -f "$1" Depends | tr ',' '\n' | sed -e 's/[|(].*//' -e 's/ //g' | grep -v '^$'
}

# Every package the .deb depends on must be one this Debian release knows.
check_depends() {
  local deb=$1 package
  echo "Depends: $(dpkg-deb -f "$deb" Depends)"
  for package in $(depended_packages "$deb"); do
    dpkg-query -W "$package" >/dev/null 2>&1 || apt-cache show "$package" >/dev/null 2>&1 ||
      fail "the package depends on $package, which this system does not know"
    case "$package" in *-dev) fail "the package depends on the build package $package" ;; esac
  done
  for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 \
    libbullet3.24 libssl3 libsqlite3-0 fonts-dejavu-core; do
    depended_packages "$deb" | grep -qx "$package" || fail "Depends misses $package"
  done
}

install_tree() {
  case "$mode" in
    prefix)
      "${CMAKE:-cmake}" --install "$build_dir" --prefix "$prefix" >"$work/install.log" ||
        fail "cmake --install failed: $(tail -1 "$work/install.log")"
      ;;
    --deb)
      "${CPACK:-cpack}" --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
        fail "cpack failed: $(tail -1 "$work/cpack.log")"
      local deb
      deb=$(ls "$work"/package/*.deb)
      check_depends "$deb"
      dpkg -x "$deb" "$work/root"
      echo "unpacked $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
      ;;
    *) fail "unknown mode $mode" ;;
  esac
}

check_files() {
  [ -x "$prefix/bin/compendium" ] || fail "no program at bin/compendium"
  diff -r "$root/data" "$prefix/share/compendium" >/dev/null ||
    fail "share/compendium differs from the data folder"
  local entry=$prefix/share/applications/compendium.desktop
  grep -qx 'Exec=compendium' "$entry" && grep -qx 'Icon=compendium' "$entry" ||
    fail "no desktop entry starting compendium with its icon"
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/compendium.svg" ||
    fail "no icon in share/icons/hicolor/scalable/apps"
}

# The hub, then Parking Order's first level, which reads Data0 from the data folder. "$@" goes
# before the program: the environment it runs in, or a wrapper.
run_headless() {
  mkdir -p "$work/elsewhere"
  rm -f "$work/hub.png"
  printf '%s\n' '{"step": 7.5}' '{"scene": true}' "{\"screenshot\": \"$work/hub.png\"}" \
    '{"tap_object": "Canvas/Modes/ParkingOrderCard"}' '{"step": 1}' '{"scene": true}' \
    '{"find": "Zone0"}' '{"log": true}' >"$work/script.txt"
  (cd "$work/elsewhere" && "$@" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$prefix/bin/compendium" --headless --script "$work/script.txt" --data-dir "$work/save" \
    >"$work/answers.txt" 2>"$work/stderr.txt") ||
    fail "the installed program failed: $(tail -1 "$work/stderr.txt")"
}

# Where the build's compiled-in source data is, to hide it behind an empty folder.
source_data() {
  echo "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build_dir/CMakeCache.txt")/data"
}

# Line N of the answers holds TEXT.
expect_answer() {
  sed -n "$1p" "$work/answers.txt" | grep -qF "$2" ||
    fail "answer $1 is $(sed -n "$1p" "$work/answers.txt" | cut -c1-200), expected $2"
}

check_answers() {
  expect_answer 2 '"scene":"MainMenu"'
  expect_answer 3 '"ok":true'
  [ "$(head -c 4 "$work/hub.png" | od -An -c | tr -d ' ')" = '211PNG' ] ||
    fail "the hub screenshot is no PNG"
  [ "$(stat -c %s "$work/hub.png")" -gt 1000 ] || fail "the hub screenshot is blank"
  expect_answer 6 '"scene":"gameplay"'
  expect_answer 7 '"paths":["'
  if sed -n 8p "$work/answers.txt" | grep -qE '"level":"(warning|error)"'; then
    fail "the installed program complained: $(grep -E '^\[(warning|error)\]' "$work/stderr.txt" | head -1)"
  fi
}

install_tree
check_files
run_headless env -u COMPENDIUM_DATA_DIR COMPENDIUM_NO_SOURCE_DATA=1
check_answers
# Where unprivileged namespaces are allowed, once more with the source data really out of reach.
if unshare -rm true 2>/dev/null; then
  run_headless unshare -rm sh -c 'mount -t tmpfs none "$0" && exec "$@"' "$(source_data)" \
    env -u COMPENDIUM_DATA_DIR -u COMPENDIUM_NO_SOURCE_DATA
  check_answers
  echo "check_install: also with $(source_data) hidden"
fi
echo "check_install: the installed program found its data and reached the hub and Parking Order"
