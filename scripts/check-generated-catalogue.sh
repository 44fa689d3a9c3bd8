#!/bin/bash
# check-generated-catalogue.sh COMMAND...: runs "COMMAND import data/source"
# from the repository's root and compares what it writes with the shipped
# data/d2items.dat, byte for byte.
set -u
cd "$(dirname "$0")/.."
written="$(mktemp)"
trap 'rm -f "$written"' EXIT
"$@" import data/source >"$written" || { echo "the import failed"; exit 1; }
if ! cmp -s "$written" data/d2items.dat; then
    echo "data/d2items.dat is not what the importer writes from data/source:"
    diff <(tr ';' '\n' <data/d2items.dat) <(tr ';' '\n' <"$written") | head -40
    exit 1
fi
echo "data/d2items.dat is what the importer writes from data/source"
