#!/bin/bash
# check-release-zip.sh BUILD_DIR OBJDUMP: the release zip made twice from the
# same build holds the same bytes, with its ten files in their order, one
# fixed date, the players' README in CR LF naming the build's version, and
# programs that carry no link time.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1" objdump="$2"
first="$(mktemp -d)" second="$(mktemp -d)"
trap 'rm -rf "$first" "$second"' EXIT
zip1="$(scripts/release-zip.sh "$build" win64 "$first")"
zip2="$(scripts/release-zip.sh "$build" win64 "$second")"
cmp "$zip1" "$zip2" || { echo "two zips of the same build differ"; exit 1; }
version="$(sed -n 's/^#define TOLVANE_VERSION "\(.*\)"$/\1/p' "$build/generated/TolvaneVersion.h")"
[ "$(basename "$zip1")" = "Tolvane-$version-win64.zip" ] || { echo "unexpected name $(basename "$zip1")"; exit 1; }
python3 - "$zip1" "$version" <<'PY'
import sys, zipfile
zip_path, version = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(zip_path) as archive:
    infos = archive.infolist()
    names = [info.filename for info in infos]
    assert names == ["Tolvane.exe", "TolvanePlanner.exe", "tolvane-cli.exe", "d2items.dat", "d2bases.tsv",
                     "d2saves.tsv", "d2cube.tsv", "d2rolls.tsv", "README.txt", "LICENSE.txt"], names
    assert archive.read("d2bases.tsv") == open("data/d2bases.tsv", "rb").read()
    assert archive.read("d2saves.tsv") == open("data/d2saves.tsv", "rb").read()
    assert archive.read("d2cube.tsv") == open("data/d2cube.tsv", "rb").read()
    assert archive.read("d2rolls.tsv") == open("data/d2rolls.tsv", "rb").read()
    assert all(info.date_time == (2026, 1, 1, 0, 0, 0) for info in infos), [info.date_time for info in infos]
    readme = archive.read("README.txt")
    assert b"\n" not in readme.replace(b"\r\n", b""), "README.txt has a bare LF"
    assert ("Tolvane %s " % version).encode() in readme, "README.txt does not name the version"
    assert b"MIT License" in archive.read("LICENSE.txt")
print("%s: %d files, fixed date, %d bytes" % (zip_path.rsplit("/", 1)[-1], len(names), sum(i.compress_size for i in infos)))
PY
for exe in "$build/Tolvane.exe" "$build/TolvanePlanner.exe" "$build/tolvane-cli.exe"; do
    headers="$("$objdump" -p "$exe")"
    grep -Eq 'Time/Date[[:space:]]+Thu Jan  1 00:00:00 1970' <<<"$headers" || { echo "$exe carries a link time"; exit 1; }
done
echo "the release zip is reproducible"
