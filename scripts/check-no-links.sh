#!/bin/bash
# check-no-links.sh: configures the project natively and for Windows in
# scratch trees and fails when either holds a symbolic link (Windows makes
# those only for administrators or in Developer Mode, so a build that needs
# one stops for an ordinary player).
set -u
cd "$(dirname "$0")/.."
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for toolchain in "" cmake/mingw-w64-x86_64.cmake; do
    tree="$scratch/tree${toolchain:+-windows}"
    options=(-S . -B "$tree" -DTOLVANE_RUN_TESTS=OFF)
    [ -n "$toolchain" ] && options+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
    cmake "${options[@]}" >"$scratch/log" 2>&1 || { cat "$scratch/log"; echo "FAILED: configure ${toolchain:-natively}"; exit 1; }
    links="$(find "$tree" -type l)"
    if [ -n "$links" ]; then
        echo "FAILED: the configured tree ${toolchain:+for $toolchain }holds symbolic links:"
        echo "$links"
        status=1
    fi
done
[ $status -eq 0 ] && echo "no symbolic link in either configured tree"
exit $status
