#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Checks the Windows zip that scripts/windows.sh made: one folder "Simple Dovrant" holding the
# program with every DLL it imports, Qt's plugins and qt.conf, Qt's own translations, and the
# licence texts; the program's icon, version information and manifest; and, unpacked and run
# under wine with no other DLL folder on its path, that it prints its version, speaks German
# under LANG=de_DE.UTF-8 and opens its window. Every file carries the date of the source's last
# commit (when the source is a git checkout).
#   check_zip.sh <zip> <version> <wine-run.sh> <source folder>
set -uo pipefail
zip=$1
version=$2
wine_run=$3
source=$4
here=$(cd "$(dirname "$0")" && pwd)
failed=0
fail() {
    echo "FAIL $*"
    failed=1
}
pass() { echo "PASS $*"; }

if [ ! -f "$zip" ]; then
    echo "FAIL $zip is missing: scripts/windows.sh makes it"
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

outside=$(unzip -Z1 "$zip" | grep -v '^Simple Dovrant/')
[ -z "$outside" ] && pass "every entry lies in the folder Simple Dovrant/" ||
    fail "entries outside the folder Simple Dovrant/: $outside"
unzip -q "$zip" -d "$work" || fail "cannot unpack $zip"

# The entries' dates (written in UTC, to the even second), against the commit's.
if commit=$(git -C "$source" log -1 --format=%ct 2>/dev/null) && [ -n "$commit" ]; then
    wrong=$(TZ=UTC unzip -Z -T "$zip" | awk -v c="$commit" '$1 ~ /^[d-]/ {
        split($7, t, "."); cmd = "date -u -d \"" substr(t[1], 1, 4) "-" substr(t[1], 5, 2) "-" \
            substr(t[1], 7, 2) " " substr(t[2], 1, 2) ":" substr(t[2], 3, 2) ":" \
            substr(t[2], 5, 2) "\" +%s"
        cmd | getline at; close(cmd)
        if (at < c - 2 || at > c + 2) print $NF " " t[1] "." t[2] }' | head -n 5 | tr '\n' ' ')
    [ -z "$wrong" ] &&
        pass "every file carries the commit's date, $(date -u -d "@$commit" '+%Y-%m-%d %H:%M:%S') UTC" ||
        fail "files not of the commit's date ($(date -u -d "@$commit" +%Y%m%d.%H%M%S)): $wrong"
else
    echo "NOTE $source is no git checkout: the files' dates are not checked"
fi
folder="$work/Simple Dovrant"
missing=()
for file in simple-dovrant.exe Qt5Core.dll Qt5Gui.dll Qt5Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    qt.conf licenses/LICENSE.txt licenses/LGPL-3.txt licenses/GPL-3.txt licenses/NOTICE.txt; do
    [ -s "$folder/$file" ] || missing+=("$file")
done
[ ${#missing[@]} -eq 0 ] && pass "the folder holds the program, Qt, its plugins and the licences" ||
    fail "the folder lacks ${missing[*]}"
grep -q '^Plugins *= *\.$' "$folder/qt.conf" && pass "qt.conf finds the plugins in the folder" ||
    fail "qt.conf does not point Qt's plugins at the folder"
# Qt's own texts in each of the program's languages, where qt.conf points Qt.
missing=()
for language in de fr es it pt_BR ru pl tr zh_CN ja ko ar; do
    [ -s "$folder/translations/qtbase_$language.qm" ] || missing+=("qtbase_$language.qm")
done
[ ${#missing[@]} -eq 0 ] && pass "translations/ holds Qt's own texts in the twelve languages" ||
    fail "translations/ lacks ${missing[*]}"
grep -q '^Translations *= *translations$' "$folder/qt.conf" &&
    pass "qt.conf finds Qt's translations in translations/" ||
    fail "qt.conf does not point Qt's translations at translations/"
bash "$here/check_imports.sh" "$folder" || failed=1

# The resources: Explorer's icon at every size from 16 to 256, the version, the manifest.
program=$folder/simple-dovrant.exe
if command -v wrestool >/dev/null; then
    icons=$(wrestool -l -t 3 "$program" | wc -l)
    [ "$icons" -ge 8 ] && wrestool -l -t 14 "$program" | grep -q . &&
        pass "the program carries its icon in $icons sizes" ||
        fail "the program carries $icons icon images (8 expected) or no icon group"
    info=$(wrestool -x --raw -t 16 "$program" | tr -d '\0')
    for pair in "ProductNameSimple Dovrant" "FileVersion$version" "ProductVersion$version" \
        "OriginalFilenamesimple-dovrant.exe"; do
        [[ "$info" == *"$pair"* ]] || fail "the version information lacks \"$pair\""
    done
    [[ "$info" == *"FileVersion$version"* ]] && pass "the version information names $version"
    manifest=$(wrestool -x --raw -t 24 "$program")
    for needle in 'level="asInvoker"' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' \
        'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
        grep -qF "$needle" <<<"$manifest" || fail "the manifest lacks $needle"
    done
    grep -q 'requireAdministrator\|highestAvailable' <<<"$manifest" &&
        fail "the manifest asks for raised rights"
    pass "the manifest was checked"
else
    fail "wrestool (Debian package icoutils) is missing"
fi

# Run as unpacked: the folder alone, no DLL folder of the build on wine's path.
mkdir -p "$work/run"
cd "$work/run" || exit 1
printed=$(WINEPATH= "$wine_run" -- "$program" --version 2>&1 | tr -d '\r' | head -n 1)
[ "$printed" = "simple-dovrant $version" ] && pass "the unpacked program prints its version" ||
    fail "the unpacked program printed \"$printed\", not \"simple-dovrant $version\""
# In German: the program's own texts and Qt's (its "Optionen:", from translations/).
printed=$(WINEPATH= LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= "$wine_run" -- "$program" --help 2>&1 |
    tr -d '\r')
grep -qx "Optionen:" <<<"$printed" && grep -q "^Lizenz GPLv3+: GNU GPL Version 3" <<<"$printed" &&
    grep -q "Die Programme des Profils <Name> starten, dann beenden." <<<"$printed" &&
    pass "the unpacked program speaks German under LANG=de_DE.UTF-8" ||
    fail "the unpacked program's --help under LANG=de_DE.UTF-8 is not German: $printed"
DOVRANT_QUIT_AFTER_FIRST_PAINT=1 timeout 120 "$wine_run" -- "$program" >/dev/null 2>&1
status=$?
[ $status -eq 0 ] && [ -d "$work/run/profiles" ] &&
    pass "the unpacked program opens its window with the windows platform and quits" ||
    fail "the unpacked program's window did not paint and quit (status $status)"
exit $failed
