#!/bin/bash
# check-nothing-written.sh BUILD_DIR [PREFIX]: runs the real Tolvane.exe through a full
# session (search, selection, About box, link click, Exit), then the planner
# window through one (the fixtures' saves read, counts typed, the cube
# ticked, Clear, closed) under Wine and
# proves that no file was created or changed in its folder or on the prefix's
# drive, and that no registry value was written. Wine itself rewrites a few
# keys whenever any program starts; a run of the bare dialog program shows
# which, and only those may change. PREFIX (default BUILD_DIR/wineprefix) is
# the Wine prefix, which nothing else may use meanwhile: the check stops its
# Wine server.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine-env.sh"
build="$(cd "$1" && pwd)"
tolvane_wine_prepare "${2:-$build/wineprefix}"
tolvane_display_ensure
work="$(mktemp -d)"
trap 'tolvane_display_stop; rm -rf "$work"' EXIT

session="$build/session-check"
rm -rf "$session"
mkdir -p "$session"
cp "$build/Tolvane.exe" "$build/TolvanePlanner.exe" "$build/bare_dialog.exe" "$build/d2items.dat" \
   "$build/d2bases.tsv" "$build/d2saves.tsv" "$build/d2cube.tsv" "$build/d2rolls.tsv" "$session/"
saves_windows="Z:$(cd "$here/../tests/fixtures/saves/rotw-105" && pwd | tr / '\\')"
session_windows="Z:$(echo "$session" | tr / '\\')"

files() {
    (cd "$session" && find . -printf '%p %s %T@\n'; cd "$WINEPREFIX" && find drive_c -printf '%p %s %T@\n') | sort
}
registry() {
    wineserver -w
    mkdir -p "$work/$1"
    cp "$WINEPREFIX"/*.reg "$work/$1/"
}

# What Wine changes by itself when a program starts and ends.
registry base-before
wine "$session/bare_dialog.exe" &
bare=$!
sleep 3
wine cmd /c exit 0 >/dev/null 2>&1 || true
wineserver -k 2>/dev/null || true
wait "$bare" 2>/dev/null || true
registry base-after
python3 "$here/reg_changes.py" "$work/base-before" "$work/base-after" > "$work/wine-own.txt"

registry before
files > "$work/files-before.txt"
wine "$build/tests/session_driver.exe" "$session_windows" "$saves_windows"
registry after
files > "$work/files-after.txt"
python3 "$here/reg_changes.py" "$work/before" "$work/after" > "$work/session.txt"

status=0
if ! diff "$work/files-before.txt" "$work/files-after.txt"; then
    echo "files were created or changed during the session"
    status=1
fi
if grep -vxFf "$work/wine-own.txt" "$work/session.txt"; then
    echo "registry keys written during the session (above)"
    status=1
fi
[ "$status" -eq 0 ] && echo "nothing written: $(wc -l < "$work/files-after.txt") files unchanged; registry changes only Wine's own ($(wc -l < "$work/session.txt") keys)"
exit "$status"
