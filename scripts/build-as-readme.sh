#!/bin/bash
# build-as-readme.sh: runs the Windows build commands of README.md's MSYS2
# section as they stand, with the mingw-w64 cross compilers standing in for
# MSYS2's, so that the documented command cannot drift from the build.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=build/readme-windows
mapfile -t commands < <(grep -E '^    cmake (-S \. -B build|--build build)' README.md)
[ ${#commands[@]} -eq 2 ] || { echo "README.md: expected the configure and build commands, found ${#commands[@]}"; exit 1; }
for command in "${commands[@]}"; do
    command="${command/-B build /-B $tree }"
    command="${command/--build build/--build $tree -j $(nproc)}"
    case "$command" in
        *" -S . "*) command="$command -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake" ;;
    esac
    echo "+ $command"
    eval "$command" >/dev/null
done
for file in Tolvane.exe TolvanePlanner.exe tolvane-cli.exe d2items.dat d2bases.tsv d2saves.tsv d2cube.tsv d2rolls.tsv; do
    [ -f "$tree/$file" ] || { echo "README.md's Windows build made no $file"; exit 1; }
done
