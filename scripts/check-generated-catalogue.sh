#!/bin/bash
# check-generated-catalogue.sh COMMAND...: runs "COMMAND import data/source
# --bases FILE --cube FILE --rolls FILE" from the repository's root and
# compares what it writes with the shipped data/d2items.dat, data/d2bases.tsv,
# data/d2cube.tsv and data/d2rolls.tsv, byte for byte; then
# "COMMAND facts" of the tables of each save version against data/d2saves.tsv.
set -u
cd "$(dirname "$0")/.."
written="$(mktemp)" bases="$(mktemp)" cube="$(mktemp)" facts="$(mktemp)" rolls="$(mktemp)"
trap 'rm -f "$written" "$bases" "$cube" "$facts" "$rolls"' EXIT
# The tables each save version's items are read with (LoD 1.13c for 96-98).
# Every version's items named as the game shows them today.
FACTS_SOURCES=(96,97,98=tests/fixtures/game-tables/lod-1.13c 99=tests/fixtures/game-tables/d2r-2.6 105=data/source
               --strings data/source/item-names.json)
"$@" import data/source --bases "$bases" --cube "$cube" --rolls "$rolls" >"$written" || { echo "the import failed"; exit 1; }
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
if ! cmp -s "$cube" data/d2cube.tsv; then
    echo "data/d2cube.tsv is not what the importer writes from data/source:"
    diff data/d2cube.tsv "$cube" | head -40
    status=1
fi
if ! cmp -s "$rolls" data/d2rolls.tsv; then
    echo "data/d2rolls.tsv is not what the importer writes from data/source:"
    diff data/d2rolls.tsv "$rolls" | head -40
    status=1
fi
"$@" facts "${FACTS_SOURCES[@]}" >"$facts" || { echo "the save facts failed"; exit 1; }
if ! cmp -s "$facts" data/d2saves.tsv; then
    echo "data/d2saves.tsv is not what the importer writes from ${FACTS_SOURCES[*]}:"
    diff data/d2saves.tsv "$facts" | head -40
    status=1
fi
[ $status -eq 0 ] && echo "data/d2items.dat, data/d2bases.tsv, data/d2cube.tsv, data/d2rolls.tsv and data/d2saves.tsv are what the importer writes"
exit $status
