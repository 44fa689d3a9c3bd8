#!/bin/bash
# check-windows-output.sh COMMAND...: the companion's standard output on
# Windows (COMMAND is the Wine launcher and tolvane-cli.exe). A console shows
# "Zoë" and "Æther" rightly, written as the console expects; a pipe gets UTF-8
# bytes; a full disk is a failure with its own status, not a truncated file.
set -u
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
# Two words in the catalogue's Windows-1252.
printf '10;1;EL;1;Zo\xeb;One\r\n20;1;ELD;1;\xc6ther;Two\r\n' >"$scratch/words.dat"
catalogue="Z:${scratch//\//\\}\\words.dat"

"$@" list --file "$catalogue" --format table >"$scratch/pipe" 2>"$scratch/err" || fail "list to a pipe: $(cat "$scratch/err")"
grep -q "Zoë" "$scratch/pipe" && grep -q "Æther" "$scratch/pipe" || fail "a pipe gets no UTF-8: $(od -c "$scratch/pipe" | head -5)"

# A terminal: Wine gives the program a console, which hands the text on to
# the terminal in its own encoding (UTF-8 here).
command="$(printf '%q ' "$@" list --file "$catalogue" --format table)"
script -qec "$command" /dev/null >"$scratch/console" 2>&1 </dev/null
grep -q "Zoë" "$scratch/console" && grep -q "Æther" "$scratch/console" ||
    fail "a console does not show Zoë and Æther: $(od -c "$scratch/console" | head -8)"

"$@" list --file "$catalogue" >/dev/full 2>"$scratch/err"
status=$?
[ $status -eq 4 ] || fail "a full disk gives status $status"
grep -q "standard output cannot be written" "$scratch/err" || fail "a full disk is not told: $(cat "$scratch/err")"
echo "UTF-8 to a pipe, Zoë and Æther on a console, a full disk told with status 4"
