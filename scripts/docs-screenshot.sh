#!/bin/bash
# Redraws docs/screenshot.png: the real program on a private display, with
# runes and categories ticked, a search made and a row selected.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
. scripts/wine-env.sh
cmake --build --preset win64 --target Tolvane >/dev/null
tolvane_wine_prepare "$root/build/win64/wineprefix"
unset DISPLAY
tolvane_display_ensure
trap 'wineserver -k 2>/dev/null; tolvane_display_stop' EXIT
cd build/win64
wine Tolvane.exe &
sleep 4
# Positions on the 1200x720 virtual desktop, where the dialog is centred.
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
for rune in "135 212" "135 231" "135 250" "135 270" "135 309" "135 328" "135 348" "135 367" "135 387" \
            "198 192" "198 211" "198 231" "198 309" "198 328" "198 348"; do
    click $rune
done
click 492 172  # Body armor
click 597 172  # Shields
click 828 221  # Swords
click 1012 264 # Search
click 470 391  # a row
xdotool mousemove 1150 680
sleep 1
import -window root -crop 990x492+105+115 "$root/docs/screenshot.png"
echo "docs/screenshot.png redrawn"
