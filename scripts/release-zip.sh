#!/bin/bash
# release-zip.sh BUILD_DIR SUFFIX OUT_DIR: zips the built programs of
# BUILD_DIR with the shipped data files (catalogue, bases, save facts, cube), the players' README and the licence
# into OUT_DIR/Tolvane-VERSION-SUFFIX.zip, and prints the zip's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1" suffix="$2" out="$3"
version="$(sed -n 's/^#define TOLVANE_VERSION "\(.*\)"$/\1/p' "$build/generated/TolvaneVersion.h")"
[ -n "$version" ] || { echo "no version in $build/generated/TolvaneVersion.h" >&2; exit 1; }
readme="$(mktemp)"
trap 'rm -f "$readme"' EXIT
sed "s/@VERSION@/$version/" release/README.txt >"$readme"
zip="$out/Tolvane-$version-$suffix.zip"
python3 scripts/make_release_zip.py "$zip" \
    "Tolvane.exe=$build/Tolvane.exe" "TolvanePlanner.exe=$build/TolvanePlanner.exe" \
    "tolvane-cli.exe=$build/tolvane-cli.exe" \
    "d2items.dat=data/d2items.dat" "d2bases.tsv=data/d2bases.tsv" "d2saves.tsv=data/d2saves.tsv" \
    "d2cube.tsv=data/d2cube.tsv" \
    "d2rolls.tsv=data/d2rolls.tsv" \
    "README.txt=$readme" "LICENSE.txt=LICENSE"
echo "$zip"
