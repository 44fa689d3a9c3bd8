#!/bin/bash
# check-planner-damaged-data.sh BUILD_DIR: TolvanePlanner.exe beside the
# shipped catalogue and a bases file, cube file, save facts and rolls file, each damaged in turn (a
# line that is not a record), refuses the file in a message box that names
# it and the line at fault, and ends, as the companion refuses it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine-env.sh"
build="$(cd "$1" && pwd)"
tolvane_wine_prepare "$build/wineprefix"
tolvane_display_ensure
folder="$(mktemp -d)"
trap 'tolvane_display_stop; rm -rf "$folder"' EXIT
for damaged in d2bases.tsv d2cube.tsv d2saves.tsv d2rolls.tsv; do
    cp "$build/TolvanePlanner.exe" "$build/d2items.dat" "$build/d2bases.tsv" "$build/d2saves.tsv" "$build/d2cube.tsv" \
       "$build/d2rolls.tsv" "$folder/"
    printf 'not a record\n' >>"$folder/$damaged"
    line="$(wc -l <"$folder/$damaged" | tr -d ' ')"
    wine "$build/tests/session_driver.exe" --planner-message "Z:$(echo "$folder" | tr / '\\')" \
        "$damaged" "line $line" || { echo "FAIL: a damaged $damaged was not refused with its line $line" >&2; exit 1; }
done
echo "PASS: a damaged bases file, cube file, save facts file and rolls file are refused, each with its line"
