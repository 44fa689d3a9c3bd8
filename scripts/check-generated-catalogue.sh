#!/bin/bash
# check-generated-catalogue.sh COMMAND...: runs "COMMAND import data/source
# --bases FILE" from the repository's root and compares what it writes with
# the shipped data/d2items.dat and data/d2bases.tsv, byte for byte.
set -u
cd "$(dirname "$0")/.."
written="$(mktemp)" bases="$(mktemp)"
trap 'rm -f "$written" "$bases"' EXIT
"$@" import data/source --bases "$bases" >"$written" || { echo "the import failed"; exit 1; }
status=0
if ! cmp -s "$written" data/d2items.dat; then
    echo "data/d2items.dat is not what the importer writes from data/source:"
    diff <(tr ';' '\n' <data/d2items.dat) <(tr ';' '\n' <"$written") | head -40
    status=1
fi
if ! cmp -s "$bases" data/d2bases.tsv; then
    echo "data/d2bases.tsv is not what the importer writes from data/source:"
    diff data/d2bases.tsv "$bases" | head -40
    status=1
fi
[ $status -eq 0 ] && echo "data/d2items.dat and data/d2bases.tsv are what the importer writes from data/source"
exit $status
