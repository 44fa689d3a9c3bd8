#!/bin/bash
# fuzz.sh [SECONDS]: builds the catalogue fuzzer with clang (libFuzzer, ASan,
# UBSan) and runs it for SECONDS (default 60) from a seed corpus made of the
# test fixtures and the shipped catalogue. Findings land in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz
CXX=clang++ cmake -S tests/fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -rf "$build/findings"
mkdir -p "$build/corpus" "$build/findings"
cp tests/fixtures/*.dat data/d2items.dat "$build/corpus/"
"$build/catalogue_fuzzer" "$build/corpus" -max_total_time="$seconds" -max_len=65536 \
    -artifact_prefix="$build/findings/" -print_final_stats=1 2>&1 | grep -E '^(#[0-9]+.*DONE|stat::|==|SUMMARY|invariant|Done)' || true
# libFuzzer's status is lost in the pipe: a finding leaves a file behind.
if ls "$build/findings/"* >/dev/null 2>&1; then
    echo "fuzzer findings in $build/findings:" && ls "$build/findings"
    exit 1
fi
echo "fuzzing: no finding in ${seconds} s"
