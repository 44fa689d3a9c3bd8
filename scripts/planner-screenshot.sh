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
# shoot PREFIX OUT CUBE_X CUBE_Y ROW_X ROW_Y: the cube's tick box and
# Spirit's row where the layout puts them at that prefix's scale.
shoot() {
    local prefix="$1" out="$2" cubeX="$3" cubeY="$4" rowX="$5" rowY="$6"
    tolvane_wine_prepare "$prefix"
    (
        unset DISPLAY
        export TOLVANE_SCREEN=1920x1100x24
        tolvane_display_ensure
        trap 'wineserver -k 2>/dev/null; tolvane_display_stop' EXIT
        cd build/win64
        tolvane_start_planner "$saves"
        sleep 3
        xdotool mousemove "$cubeX" "$cubeY" click 1
        sleep 0.5
        xdotool mousemove "$rowX" "$rowY" click 1
        sleep 0.5
        xdotool mousemove 1910 1090
        sleep 1
        geometry="$(xwininfo -root -tree | grep -m1 'Tolvane Planner' | grep -oE '[0-9]+x[0-9]+\+[0-9]+\+[0-9]+' | head -1)"
        import -window root -crop "$geometry" "$root/$out"
        echo "$out: window $geometry"
    )
}
shoot "$root/build/win64/wineprefix" docs/planner.png 490 365 150 608
shoot "$root/build/win64/wineprefix-144" docs/planner-150.png 758 512 167 858
