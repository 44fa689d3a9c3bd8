#!/bin/bash
# wine-run-dpi.sh PREFIX DPI PROGRAM [ARGS...]: runs PROGRAM under Wine in
# its own prefix PREFIX whose screen is set to DPI pixels to the inch (144 is
# 150%), made on first use; the test knows the scale from TOLVANE_EXPECT_DPI.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine-env.sh"
prefix="$1" dpi="$2"
shift 2
tolvane_wine_prepare "$prefix"
tolvane_display_ensure
trap tolvane_display_stop EXIT
if [ ! -f "$prefix/.tolvane-dpi-$dpi" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels \
        /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    # A desktop large enough for the window at this scale.
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1900x1100 /f >/dev/null 2>&1
    wineserver -w
    touch "$prefix/.tolvane-dpi-$dpi"
fi
export TOLVANE_EXPECT_DPI="$dpi"
wine "$@"
