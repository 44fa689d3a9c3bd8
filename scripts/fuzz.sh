#!/bin/bash
# fuzz.sh [SECONDS]: builds the fuzzers with clang (libFuzzer, ASan, UBSan)
# and runs each for its share of SECONDS (default 60) from a seed corpus made
# of the test fixtures and the shipped catalogue. Findings land in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz
CXX=clang++ cmake -S tests/fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -rf "$build/findings"
mkdir -p "$build/findings"

# Seeds: the catalogue fuzzer reads whole files; the planner fuzzer a --have
# list on the first line and catalogue lines after it.
mkdir -p "$build/corpus/catalogue" "$build/corpus/planner"
cp tests/fixtures/*.dat data/d2items.dat "$build/corpus/catalogue/"
{ echo "ber:3,jah,TAL:12,ral:6,ort:4"; cat data/d2items.dat; } >"$build/corpus/planner/hoard"
{ echo "all:2"; cat data/d2items.dat; } >"$build/corpus/planner/all-twice"
{ echo "el:999999,ko"; cat tests/fixtures/mixed.dat; } >"$build/corpus/planner/limit"

run() {
    local fuzzer="$1" share="$2"
    "$build/$fuzzer" "$build/corpus/${fuzzer%_fuzzer}" -max_total_time="$share" -max_len=65536 \
        -artifact_prefix="$build/findings/$fuzzer-" -print_final_stats=1 2>&1 |
        grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|==|SUMMARY|invariant|Done)' || true
}
run catalogue_fuzzer $((seconds / 2))
run planner_fuzzer $((seconds - seconds / 2))

# libFuzzer's status is lost in the pipe: a finding leaves a file behind.
if ls "$build/findings/"* >/dev/null 2>&1; then
    echo "fuzzer findings in $build/findings:" && ls "$build/findings"
    exit 1
fi
echo "fuzzing: no finding in ${seconds} s"
