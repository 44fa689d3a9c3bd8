#!/bin/bash
# Installs what is missing, builds the native, win64 and win32 presets and
# the Windows build of README.md's own commands.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for preset in native win64 win32; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)" "$@"
done
# The Windows build exactly as README.md tells a player to run it.
scripts/build-as-readme.sh
