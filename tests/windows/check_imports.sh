#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Checks that the Windows program's folder runs as it is: every DLL that an .exe or .dll in it
# imports (x86_64-w64-mingw32-objdump -p, "DLL Name:") is either in the folder beside the
# program or part of Windows itself, and that each file is a 64-bit Windows program.
#   check_imports.sh <folder>
set -euo pipefail
folder=$1
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
command -v "$objdump" >/dev/null || { echo "Skipped: $objdump is missing"; exit 77; }

# The DLLs every Windows 10 and 11 has in System32, of those a Qt Widgets program imports.
system_dlls=(advapi32 comctl32 comdlg32 crypt32 d3d9 d3d11 dnsapi dwmapi dwrite dxgi gdi32 imm32
    iphlpapi kernel32 mpr msvcrt netapi32 ntdll ole32 oleaut32 secur32 setupapi shell32 shlwapi
    user32 userenv uxtheme version winmm ws2_32 wtsapi32)
system=" $(printf '%s.dll ' "${system_dlls[@]}")winspool.drv "

lower() { tr '[:upper:]' '[:lower:]'; }
failed=0
binaries=0
# The DLLs the folder holds, by name: Windows looks for imports beside the program.
here=" $(find "$folder" -maxdepth 1 -type f -iname '*.dll' -printf '%f\n' | lower | tr '\n' ' ') "
while IFS= read -r -d '' binary; do
    binaries=$((binaries + 1))
    name=${binary#"$folder"/}
    dump=$("$objdump" -p "$binary")
    if ! grep -q '^Magic[[:space:]]*020b' <<<"$dump"; then
        echo "FAIL $name is not a 64-bit (PE32+) Windows file"
        failed=1
    fi
    while read -r dll; do
        dll=$(lower <<<"$dll")
        case "$dll" in api-ms-win-* | ext-ms-win-*) continue ;; esac
        if [[ "$here" != *" $dll "* && "$system" != *" $dll "* ]]; then
            echo "FAIL $name imports $dll, which is neither in the folder nor part of Windows"
            failed=1
        fi
    done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump")
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)

if [ "$binaries" -eq 0 ] || [ ! -f "$folder/simple-dovrant.exe" ]; then
    echo "FAIL $folder holds no simple-dovrant.exe"
    exit 1
fi
[ "$failed" -eq 0 ] && echo "PASS every import of the $binaries programs and DLLs in $folder is there"
exit "$failed"
