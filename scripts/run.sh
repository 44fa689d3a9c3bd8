#!/bin/bash
# Builds Tolvane.exe if needed and runs it under Wine in the folder of the
# shipped catalogue. On a machine without a display it starts Xvfb, waits
# until the dialog is shown, saves a screenshot, prints where, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
. scripts/wine-env.sh

scripts/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j "$(nproc)" --target Tolvane >/dev/null

build="$root/build/win64"
tolvane_wine_prepare "$build/wineprefix"
cd "$build"

if [ -n "${DISPLAY:-}" ]; then
    exec wine Tolvane.exe
fi

tolvane_display_ensure
trap tolvane_display_stop EXIT
wine Tolvane.exe &
program=$!
shot="$root/build/tolvane-screenshot.png"
for i in $(seq 1 100); do
    if [ "$(xwininfo -root -tree 2>/dev/null | grep -c 'Diablo 2 - Rune words')" -gt 0 ]; then
        break
    fi
    sleep 0.2
done
sleep 1.5
import -window root "$shot"
echo "Tolvane started without a display: screenshot saved to $shot"
wineserver -k 2>/dev/null || true
wait "$program" 2>/dev/null || true
