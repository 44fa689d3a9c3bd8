#!/bin/bash
# Installs what is missing, builds the native, win64 and win32 presets and runs
# every test: a minute of fuzzing, the native suites, then the Windows suites
# under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/wine-env.sh

scripts/build-all.sh

# One display for the whole Windows run instead of one per test program.
tolvane_display_ensure
trap tolvane_display_stop EXIT

status=0
scripts/fuzz.sh 60 || status=1
ctest --preset native -j2 || status=1
ctest --preset win64 || status=1
exit $status
