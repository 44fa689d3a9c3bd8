#!/bin/bash
# planner-screenshot.sh: redraws docs/planner.png and docs/planner-150.png,
# the real planner window on a private display with the fixtures' 3.x saves
# read, Spirit selected and the cube ticked, at 100% and at 150% (LogPixels
# 144, in the prefix of the tests at that scale).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
. scripts/wine-env.sh
cmake --build --preset win64 --target TolvanePlanner >/dev/null
saves="Z:$(echo "$root/tests/fixtures/saves/rotw-105" | tr / '\\')"
shoot() {
    local prefix="$1" out="$2" scale="$3"
    tolvane_wine_prepare "$prefix"
    (
        unset DISPLAY
        export TOLVANE_SCREEN=1700x1100x24
        tolvane_display_ensure
        trap 'wineserver -k 2>/dev/null; tolvane_display_stop' EXIT
        cd build/win64
        wine TolvanePlanner.exe "$saves" &
        sleep 5
        # The cube's tick box and Spirit's row, at the scale's positions.
        xdotool mousemove $((505 * scale / 100)) $((241 * scale / 100)) click 1
        sleep 0.5
        xdotool mousemove $((150 * scale / 100)) $((459 * scale / 100)) click 1
        sleep 0.5
        xdotool mousemove 1690 1090
        sleep 1
        geometry="$(xwininfo -root -tree | grep -m1 'Tolvane Planner' | grep -oE '[0-9]+x[0-9]+\+[0-9]+\+[0-9]+' | head -1)"
        import -window root -crop "$geometry" "$root/$out"
        echo "$out: window $geometry"
    )
}
shoot "$root/build/win64/wineprefix" docs/planner.png 100
shoot "$root/build/win64/wineprefix-144" docs/planner-150.png 150
