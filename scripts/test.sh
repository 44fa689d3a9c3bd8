#!/bin/bash
# Installs what is missing, builds everything and runs every test, in two
# lanes side by side so that both cores stay busy:
#   Windows: the win64 preset is built first (both cores), then its suites
#            run under Wine, several at a time (tests/win/WinTests.cmake);
#   the rest, meanwhile: the native preset and its suites; the fuzzers, run
#            for a minute while the win32 preset (it must compile and link),
#            the Windows build of README.md's own commands and
#            scripts/package.sh in clean build trees of its own (so that the
#            release command cannot fail unseen) build beside them.
# Builds in the second lane run at a lower priority than the tests. All
# compilations go through one compiler cache (scripts/build-env.sh), so that
# README.md's build and package.sh's trees only link. Each part's output is
# printed whole, in order, when it is done; logs stay in build/test-logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/wine-env.sh
. scripts/build-env.sh
scripts/install-deps.sh

logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
start=$SECONDS
# part NAME COMMAND...: runs COMMAND with its output in the log NAME and the
# time it took at the log's end.
part() {
    local name="$1" began=$SECONDS status=0
    shift
    "$@" >"$logs/$name.log" 2>&1 || status=$?
    echo "($name: $((SECONDS - began)) s, status $status)" >>"$logs/$name.log"
    return $status
}
show() {
    echo "==== $1"
    cat "$logs/$1.log"
}

# The Windows build first, with both cores: its suites are the longest.
part build-win64 scripts/build-all.sh win64 || { show build-win64; exit 1; }
show build-win64

# One display for the Windows run's shared prefix (the suites with a prefix
# of their own start their own).
tolvane_display_ensure
trap tolvane_display_stop EXIT

windows_suites() {
    ctest --preset win64 -j 4
}
the_rest() {
    local status=0
    part build-native nice scripts/build-all.sh native || return 1
    part native-suites ctest --preset native -j 2 || status=1
    part build-fuzzers nice scripts/fuzz.sh --build-only || return 1
    # A fuzzer runs on one core: the builds that follow take the other.
    part fuzzing scripts/fuzz.sh 60 &
    local fuzzing=$!
    local win32=0
    part build-win32 nice scripts/build-all.sh win32 || win32=1
    if [ $win32 -eq 0 ]; then
        part build-as-readme nice scripts/build-as-readme.sh || status=1
        rm -rf build/package-win64 build/package-win32 build/package-dist
        part package-clean env TOLVANE_TREES=build/package- TOLVANE_DIST=build/package-dist nice scripts/package.sh ||
            status=1
    fi
    wait $fuzzing || status=1
    [ $win32 -eq 0 ] || status=1
    # What the compiler cache saved: README.md's build and package.sh's trees.
    if command -v ccache >/dev/null; then part compiler-cache ccache --show-stats || true; fi
    return $status
}
part windows-suites windows_suites &
windows=$!
part the-rest the_rest &
rest=$!

status=0
wait $rest || status=1
for name in build-native native-suites build-fuzzers fuzzing build-win32 build-as-readme package-clean compiler-cache; do
    [ -f "$logs/$name.log" ] && show "$name"
done
wait $windows || status=1
show windows-suites
echo "==== all done in $((SECONDS - start)) s: $([ $status -eq 0 ] && echo passed || echo FAILED)"
exit $status
