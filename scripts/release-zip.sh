#!/bin/bash
# release-zip.sh BUILD_DIR SUFFIX OUT_DIR: zips what BUILD_DIR's
# release-contents.txt lists (the programs, the shipped data files, the
# players' README and the licence, cmake/Release.cmake) into
# OUT_DIR/Tolvane-VERSION-SUFFIX.zip, and prints the zip's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1" suffix="$2" out="$3"
version="$(sed -n 's/^#define TOLVANE_VERSION "\(.*\)"$/\1/p' "$build/generated/TolvaneVersion.h")"
[ -n "$version" ] || { echo "no version in $build/generated/TolvaneVersion.h" >&2; exit 1; }
mapfile -t contents <"$build/release-contents.txt"
for entry in "${contents[@]}"; do
    [ -f "${entry#*=}" ] || { echo "$build: ${entry%%=*} is not built (${entry#*=})" >&2; exit 1; }
done
zip="$out/Tolvane-$version-$suffix.zip"
python3 scripts/make_release_zip.py "$zip" "${contents[@]}"
echo "$zip"
