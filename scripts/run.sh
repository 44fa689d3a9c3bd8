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
# The program runs in Wine's virtual desktop (see wine-env.sh): wait for that
# window, then give the dialog the moment it needs to load and paint.
for i in $(seq 1 150); do
    if xwininfo -root -tree 2>/dev/null | grep -q 'Wine desktop'; then
        break
    fi
    sleep 0.2
done
sleep 2
import -window root "$shot"
echo "Tolvane started without a display: screenshot saved to $shot"
wineserver -k 2>/dev/null || true
wait "$program" 2>/dev/null || true
