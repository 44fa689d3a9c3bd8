#!/bin/bash
# build-all.sh [PRESET...]: installs what is missing and builds the given
# presets (default: native, win64 and win32, then the Windows build of
# README.md's own commands), every target of each.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-env.sh
scripts/install-deps.sh
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(native win64 win32)
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
done
# The Windows build exactly as README.md tells a player to run it.
[ $# -gt 0 ] || scripts/build-as-readme.sh
