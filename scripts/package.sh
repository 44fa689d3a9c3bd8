#!/bin/bash
# package.sh: builds Tolvane for Windows x86_64 and i686 and writes
# dist/Tolvane-VERSION-win64.zip and dist/Tolvane-VERSION-win32.zip, each with
# Tolvane.exe, TolvanePlanner.exe, tolvane-cli.exe, d2items.dat, d2bases.tsv, d2saves.tsv, d2cube.tsv,
# README.txt and LICENSE.txt. The
# same commit gives the same bytes. VERSION is the one the build defines
# (CMakeLists.txt, project VERSION).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p dist
for preset in win64 win32; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)" --target Tolvane tolvane-cli >/dev/null
    scripts/release-zip.sh "build/$preset" "$preset" dist
done
ls -l dist/*.zip
