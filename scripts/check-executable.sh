#!/bin/bash
# check-executable.sh EXE OBJDUMP: the program is a GUI-subsystem executable
# with a 1 MB stack reserve and 4 KB committed, importing only DLLs that are
# part of Windows itself (statically linked: no C++ runtime DLL to ship), and
# without the C++ runtime's streams: the program uses none, and a header that
# pulls them in (<filesystem>, <iostream>) adds some 600 KB to its 260 KB.
set -euo pipefail
exe="$1"
objdump="$2"
headers="$("$objdump" -p "$exe")"
fail=0
check() {
    if ! grep -Eq "$1" <<<"$headers"; then
        echo "missing: $2"
        fail=1
    fi
}
check 'Subsystem[[:space:]]+00000002' "GUI subsystem"
check 'SizeOfStackReserve[[:space:]]+0*100000$' "stack reserve of 1 MB"
check 'SizeOfStackCommit[[:space:]]+0*1000$' "stack commit of 4 KB"
allowed='^(ADVAPI32|COMCTL32|GDI32|KERNEL32|msvcrt|SHELL32|USER32)\.dll$'
while read -r dll; do
    if ! grep -Eqi "$allowed" <<<"$dll"; then
        echo "imports a DLL that Windows does not provide: $dll"
        fail=1
    fi
done < <(grep 'DLL Name:' <<<"$headers" | awk '{print $3}')
size="$(stat -c %s "$exe")"
if [ "$size" -gt 450000 ]; then
    echo "$(basename "$exe") is $size bytes: something pulled in the C++ streams"
    fail=1
fi
[ "$fail" -eq 0 ] && echo "$(basename "$exe"): GUI, 1 MB stack, system DLLs only, $(stat -c %s "$exe") bytes"
exit "$fail"
