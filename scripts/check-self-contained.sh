#!/bin/bash
# check-self-contained.sh OBJDUMP EXE...: each program imports only DLLs that
# are part of Windows itself (statically linked: no C++ runtime DLL to ship
# beside it).
set -euo pipefail
objdump="$1"
shift
allowed='^(ADVAPI32|COMCTL32|comdlg32|GDI32|KERNEL32|msvcrt|ole32|SHELL32|USER32)\.dll$'
fail=0
for exe in "$@"; do
    while read -r dll; do
        if ! grep -Eqi "$allowed" <<<"$dll"; then
            echo "$(basename "$exe") imports a DLL that Windows does not provide: $dll"
            fail=1
        fi
    done < <("$objdump" -p "$exe" | grep 'DLL Name:' | awk '{print $3}')
done
[ $fail -eq 0 ] && echo "only Windows' own DLLs: $*"
exit $fail
