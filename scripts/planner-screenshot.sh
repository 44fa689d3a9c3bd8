#!/bin/bash
# planner-screenshot.sh: redraws the planner window's pictures in docs/, the
# real window on a private display and a Wine desktop of each screen's size
# at its scale (the prefixes of planner-screens.sh), with the fixtures' 3.x
# saves read, Spirit selected and the cube ticked (Alt+U):
#   docs/planner.png            1920x1080 at 100%
#   docs/planner-150.png        1366x768 at 150%, a laptop's
#   docs/planner-1920-150.png   1920x1080 at 150%
#   docs/planner-2560-200.png   2560x1440 at 200%
#   docs/planner-1280-150.png   1280x720 at 150%
#   docs/planner-1280-200.png   1280x720 at 200%, the answer a page of the
#                               input tabs (Alt+U shows the filters' page,
#                               a click on "Results" the answer again)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
. scripts/wine-env.sh
cmake --build --preset win64 --target TolvanePlanner >/dev/null
saves="Z:$(echo "$root/tests/fixtures/saves/rotw-105" | tr / '\\')"
# shoot WxH DPI OUT ROW_X ROW_Y [TAB_X TAB_Y]: Spirit's row where the layout
# puts it; the tab clicked after Alt+U.
shoot() {
    local size="$1" dpi="$2" out="$3" rowX="$4" rowY="$5" tabX="${6:-}" tabY="${7:-}"
    # The screen's prefix, made by planner-screens.sh on first use.
    [ -f "$root/build/win64/wineprefix-screen-$size-$dpi/.tolvane-screen" ] ||
        scripts/planner-screens.sh "$(mktemp -d)" "$size:$dpi" >/dev/null
    (
        export WINEPREFIX="$root/build/win64/wineprefix-screen-$size-$dpi"
        unset DISPLAY
        export TOLVANE_SCREEN="${size}x24"
        tolvane_display_ensure
        trap 'wineserver -k 2>/dev/null; tolvane_display_stop' EXIT
        cd build/win64
        tolvane_start_planner "$saves"
        sleep 4
        xdotool mousemove "$rowX" "$rowY" click 1
        sleep 1
        xdotool key alt+u
        sleep 1
        if [ -n "$tabX" ]; then
            xdotool mousemove "$tabX" "$tabY" click 1
            sleep 1
        fi
        xdotool mousemove 0 0
        sleep 4
        import -window root "$root/$out"
        echo "$out"
    )
}
shoot 1920x1080 96 docs/planner.png 106 507
shoot 1366x768 144 docs/planner-150.png 160 632
shoot 1920x1080 144 docs/planner-1920-150.png 152 736
shoot 2560x1440 192 docs/planner-2560-200.png 203 897
shoot 1280x720 144 docs/planner-1280-150.png 160 632
shoot 1280x720 192 docs/planner-1280-200.png 200 559 65 167
