#!/bin/bash
# build-as-readme.sh: runs the Windows build commands of README.md's MSYS2
# section as they stand, with the mingw-w64 cross compilers standing in for
# MSYS2's, so that the documented command cannot drift from the build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-env.sh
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
# The files README.md tells a player to copy: the release's programs and
# data files (cmake/Release.cmake), beside each other in the tree.
while IFS='=' read -r file path; do
    case "$file" in README.txt|LICENSE.txt) continue ;; esac
    [ -f "$tree/$file" ] || { echo "README.md's Windows build made no $file"; exit 1; }
done <"$tree/release-contents.txt"
