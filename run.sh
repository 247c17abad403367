#!/usr/bin/env bash
# Sets up the machine, builds the compendium and starts it. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh"
exec "${BUILD_DIR:-$root/build}/app/compendium" "$@"
