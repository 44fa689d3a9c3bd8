# Sourced by the Wine launchers: a private Wine prefix and an X display.
#   tolvane_wine_prepare PREFIX   creates the prefix once (safe to call from
#                                 several processes at a time), as a copy of
#                                 the tree's wineprefix-template
#   tolvane_display_ensure        starts Xvfb when DISPLAY is unset; the caller
#                                 stops it with tolvane_display_stop

export WINEDEBUG=-all
# No Mono or Gecko installers: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

tolvane_wine_prepare() {
    export WINEPREFIX="$1"
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.tolvane-ready" ]; then
            # One prefix per build tree is booted, a template that runs no
            # program; every prefix of the tree is a copy of it (seconds,
            # where a boot takes half a minute), so that suites which must
            # not share a prefix can each have one.
            local template
            template="$(dirname "$WINEPREFIX")/wineprefix-template"
            if [ "$WINEPREFIX" != "$template" ]; then
                (tolvane_wine_prepare "$template")
                rm -rf "$WINEPREFIX" "$WINEPREFIX.partial"
                cp -a "$template" "$WINEPREFIX.partial"
                mv "$WINEPREFIX.partial" "$WINEPREFIX"
            else
                wine wineboot -i >/dev/null 2>&1 || true
                # Every program runs in one virtual desktop: it draws the
                # captions without a window manager, and windows come and go
                # at once (without it, each destroyed dialog waits two seconds
                # on X).
                wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
                wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1200x720 /f >/dev/null 2>&1
                wineserver -w
                touch "$WINEPREFIX/.tolvane-ready"
            fi
        fi
    ) 9>"$WINEPREFIX.lock"
}

TOLVANE_XVFB_PID=""
tolvane_display_ensure() {
    if [ -n "${DISPLAY:-}" ]; then
        return
    fi
    # The server picks a free display number itself and tells it: two test
    # runs on one machine never share a display.
    local fifo number
    fifo="$(mktemp -u)"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${TOLVANE_SCREEN:-1280x800x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    TOLVANE_XVFB_PID=$!
    if ! read -r -t 20 number <"$fifo"; then
        rm -f "$fifo"
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"
}

tolvane_display_stop() {
    if [ -n "$TOLVANE_XVFB_PID" ]; then
        kill "$TOLVANE_XVFB_PID" 2>/dev/null || true
        wait "$TOLVANE_XVFB_PID" 2>/dev/null || true
    fi
}

# Starts TolvanePlanner.exe of the current folder with ARGS in the background
# and waits until its window shows (a loaded machine takes its time).
tolvane_start_planner() {
    wine TolvanePlanner.exe "$@" &
    for _ in $(seq 60); do
        xwininfo -root -tree 2>/dev/null | grep -q "Tolvane Planner" && break
        sleep 0.5
    done
}
