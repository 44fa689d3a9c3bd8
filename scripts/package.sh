#!/bin/bash
# package.sh: builds Tolvane for Windows x86_64 and i686 and writes
# dist/Tolvane-VERSION-win64.zip and dist/Tolvane-VERSION-win32.zip, each with
# the programs, the shipped data files, README.txt and LICENSE.txt that
# cmake/Release.cmake lists (README.md names them). It builds exactly the
# programs the zip holds (the target release_programs), from a fresh clone
# too. The same commit gives the same bytes. VERSION is the one the build
# defines (CMakeLists.txt, project VERSION).
#
# TOLVANE_TREES (default build/) is put before each preset's name to give its
# build tree; TOLVANE_DIST (default dist) gets the zips. The test run builds
# into trees of their own (build/package-win64...) to prove that a clean tree
# makes the zips.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-env.sh
trees="${TOLVANE_TREES:-build/}" dist="${TOLVANE_DIST:-dist}"
scripts/install-deps.sh
mkdir -p "$dist"
for preset in win64 win32; do
    cmake --preset "$preset" -B "$trees$preset" >/dev/null
    cmake --build "$trees$preset" -j "$(nproc)" --target release_programs >/dev/null
    scripts/release-zip.sh "$trees$preset" "$preset" "$dist"
done
ls -l "$dist"/*.zip
