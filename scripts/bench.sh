#!/bin/bash
# Runs every benchmark and prints its figures and ratios:
#   the core natively (Google Benchmark), reading the fixture saves against
#   list as whole commands, then under Wine the start-up and
#   peak working set against a bare dialog program, the search on screen
#   against a bare list view, the planner window's refresh and its following
#   of the game's writes, and the executables' sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
. scripts/wine-env.sh
scripts/build-all.sh >/dev/null

echo "== core (native)"
build/native/core_benchmark --benchmark_color=false 2>&1 | grep -v WARNING

echo "== reading saves against list, whole commands (native)"
python3 scripts/bench-commands.py "${COMMAND_RUNS:-60}" \
    "hoard=build/native/tolvane-cli hoard tests/fixtures/saves/examples-96-99 tests/fixtures/saves/rotw-105 tests/fixtures/saves/modes-105 tests/fixtures/saves/first-save-105 --format tsv" \
    "list=build/native/tolvane-cli list --file data/d2items.dat --format tsv"

tolvane_wine_prepare "$root/build/win64/wineprefix"
tolvane_display_ensure
trap tolvane_display_stop EXIT
echo "== start-up and memory (Wine)"
wine build/win64/startup_benchmark.exe "Z:$(echo "$root/build/win64" | tr / '\\')" "${STARTUP_RUNS:-30}"
echo "== search on screen (Wine)"
(cd build/win64 && wine search_benchmark.exe "${SEARCH_RUNS:-80}")
echo "== planner window refresh (Wine)"
wine build/win64/planner_benchmark.exe "Z:$(echo "$root" | tr / '\\')" "${PLANNER_RUNS:-200}"
echo "== planner window following the game's writes (Wine)"
wine build/win64/planner_follow_benchmark.exe "Z:$(echo "$root" | tr / '\\')" "${FOLLOW_RUNS:-10}"
echo "== executables"
for exe in build/win64/Tolvane.exe build/win32/Tolvane.exe; do
    printf '%s: %d bytes\n' "$exe" "$(stat -c %s "$exe")"
done
