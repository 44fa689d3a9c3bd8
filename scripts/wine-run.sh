#!/bin/bash
# ctest's emulator for Windows programs: wine-run.sh PREFIX PROGRAM [ARGS...]
# Runs PROGRAM under Wine in the private prefix PREFIX (made on first use) and
# on an X display (a private Xvfb when none is set). Exit status: PROGRAM's.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine-env.sh"

prefix="$1"
shift
tolvane_wine_prepare "$prefix"
tolvane_display_ensure
trap tolvane_display_stop EXIT
wine "$@"
