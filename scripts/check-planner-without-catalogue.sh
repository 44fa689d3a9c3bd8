#!/bin/bash
# check-planner-without-catalogue.sh BUILD_DIR: TolvanePlanner.exe alone in a
# folder (no d2items.dat there, nor beside it) shows a message box that names
# the file and where it looked, and ends.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine-env.sh"
build="$(cd "$1" && pwd)"
tolvane_wine_prepare "$build/wineprefix"
tolvane_display_ensure
lonely="$(mktemp -d)"
trap 'tolvane_display_stop; rm -rf "$lonely"' EXIT
cp "$build/TolvanePlanner.exe" "$lonely/"
wine "$build/tests/session_driver.exe" --no-catalogue "Z:$(echo "$lonely" | tr / '\\')"
