#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Checks the Windows installer that scripts/windows.sh made, under wine, in a wine prefix of its
# own: "setup.exe /S" installs the folder of the zip per user, with its Start menu shortcut
# (target and "Start in" read back) and its uninstall entry (read back with reg query); the
# installed program runs from the shortcut's folder; installing again upgrades in place;
# "uninstall.exe /S" while the installed program runs fails with status 2 and removes
# nothing; and once it has ended, "uninstall.exe /S" removes exactly what was installed, the
# shortcut, the entry and the profile shortcuts the program made, and leaves the profiles and
# everything else alone. Also checks the installer's and the uninstaller's page texts, read
# from the built programs (nsis_strings.py), and that the installed files carry the date of
# the source's last commit, and that each of them speaks the program's twelve languages, English
# when the system's is none of them, each language whole. Files and keys are checked, and the one exit status that tells
# something: wine hands on a Windows program's own.
#   check_installer.sh <setup.exe> <zip> <version> <shortcut_tool.exe> <wine-run.sh> <source>
set -u
setup=$1
zip=$2
version=$3
tool=$4
wine_run=$5
source=$6
here=$(cd "$(dirname "$0")" && pwd)
failed=0
fail() {
    echo "FAIL $*"
    failed=1
}
pass() { echo "PASS $*"; }
check() { # check <what> <command...>: PASS or FAIL by the command's status
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

for file in "$setup" "$zip"; do
    [ -f "$file" ] || { echo "FAIL $file is missing: scripts/windows.sh makes it"; exit 1; }
done
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" "${wineserver:-true}" -k 2>/dev/null; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
run() { "$wine_run" -- "$@" 2>/dev/null | tr -d '\r'; }
# The NSIS uninstaller goes on from a copy of itself, after the one started has ended: wait
# until every program of the prefix has ended.
settle() { "$wineserver" -w 2>/dev/null; }
unix_path() { run winepath -u "$1"; }

folders=$(run "$tool" folders)
folder_of() { sed -n "s/^$1=//p" <<<"$folders"; }
install_win="$(folder_of local_app_data)\\Programs\\Simple Dovrant"
data_win="$(folder_of app_data)\\Simple Dovrant"
programs_win=$(folder_of programs)
startup_win=$(folder_of startup)
if [ -z "$programs_win" ] || [ -z "$startup_win" ]; then
    echo "FAIL the user's folders cannot be read in the new prefix: $folders"
    exit 1
fi
install=$(unix_path "$install_win")
data=$(unix_path "$data_win")
programs=$(unix_path "$programs_win")
startup=$(unix_path "$startup_win")
program_win="$install_win\\simple-dovrant.exe"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\SimpleDovrant'

# What the installer must put in the install folder: the zip's files, and the uninstaller.
mkdir -p "$work/zip"
unzip -q "$zip" -d "$work/zip"
expected=$( (cd "$work/zip/Simple Dovrant" && find . -type f -printf '%P\n'
    echo uninstall.exe; echo uninstaller.exe) | LC_ALL=C sort)
installed_files() { (cd "$install" 2>/dev/null && find . -type f -printf '%P\n') | LC_ALL=C sort; }

# reg query's value of name in the uninstall entry, "" when there is none.
registry=
read_registry() { registry=$(run reg query "$key"); }
value_of() {
    sed -n "s/^[[:space:]]*$1[[:space:]]\{1,\}REG_[A-Z_]*[[:space:]]\{1,\}//p" <<<"$registry"
}
check_registry() {
    read_registry
    local name expected_value actual
    while IFS='|' read -r name expected_value; do
        actual=$(value_of "$name")
        [ "$actual" = "$expected_value" ] ||
            fail "uninstall entry: $name is \"$actual\", expected \"$expected_value\""
    done <<EOF_VALUES
DisplayName|Simple Dovrant
DisplayVersion|$version
Publisher|Simple Dovrant developers
DisplayIcon|$program_win,0
InstallLocation|$install_win
UninstallString|"$install_win\\uninstall.exe"
QuietUninstallString|"$install_win\\uninstall.exe" /S
NoModify|0x1
NoRepair|0x1
EOF_VALUES
    local size size_kb
    size=$(value_of EstimatedSize)
    size_kb=$(du -sk "$work/zip/Simple Dovrant" | cut -f1)
    [[ "$size" =~ ^0x[0-9a-f]+$ ]] && [ $((size)) -ge $((size_kb * 9 / 10)) ] &&
        [ $((size)) -le $((size_kb * 11 / 10)) ] ||
        fail "uninstall entry: EstimatedSize is \"$size\", expected about $size_kb (KB)"
}

check_installed() { # check_installed <when>
    local when=$1 files
    files=$(installed_files)
    [ "$files" = "$expected" ] && pass "$when: the install folder holds the zip's files" ||
        fail "$when: the install folder holds $(tr '\n' ' ' <<<"$files"), expected $(tr '\n' ' ' <<<"$expected")"
    check "$when: the installed program is the zip's" \
        cmp -s "$install/simple-dovrant.exe" "$work/zip/Simple Dovrant/simple-dovrant.exe"
    local language missing=()
    for language in de fr es it pt_BR ru pl tr zh_CN ja ko ar; do
        [ -s "$install/translations/qtbase_$language.qm" ] || missing+=("$language")
    done
    [ ${#missing[@]} -eq 0 ] &&
        pass "$when: translations/ holds Qt's own texts in the twelve languages" ||
        fail "$when: translations/ lacks Qt's own texts in ${missing[*]}"
    local shortcut
    shortcut=$(run "$tool" read "$programs_win\\Simple Dovrant.lnk")
    [ "$(sed -n 's/^target=//p' <<<"$shortcut")" = "$program_win" ] &&
        [ "$(sed -n 's/^start_in=//p' <<<"$shortcut")" = "$data_win" ] &&
        [ -z "$(sed -n 's/^arguments=//p' <<<"$shortcut")" ] &&
        pass "$when: the Start menu shortcut starts $program_win in $data_win" ||
        fail "$when: the Start menu shortcut reads \"$shortcut\""
    check "$when: the shortcut's folder is there" test -d "$data"
    read_registry
    failed_before=$failed
    check_registry
    [ $failed -eq $failed_before ] && pass "$when: the uninstall entry is complete"
}

# The texts of a page, from the strings of the built program $1: the one holding $2.
page_text() { python3 "$here/nsis_strings.py" "$1" | grep -F -- "$2"; }
welcome=$(page_text "$setup" "Setup will install Simple Dovrant $version")
[[ "$welcome" == *"for you alone"*"the program into "*"a shortcut in the Start menu"* ]] &&
    [[ "$welcome" != *"close all other applications"* && "$welcome" != *reboot* ]] &&
    pass "the welcome page says what is installed and where" ||
    fail "the welcome page reads \"$welcome\""
page_text "$setup" "Setup will guide you" | grep -q . &&
    fail "the installer still holds the stock welcome text"
page_text "$setup" "Please review the license terms" | grep -q . &&
    pass "the installer shows the licence on a page of its own" ||
    fail "the installer has no licence page"
page_text "$setup" "Run Simple Dovrant" | grep -qx "Run Simple Dovrant" &&
    pass "the finish page offers \"Run Simple Dovrant\"" ||
    fail "the finish page offers no \"Run Simple Dovrant\""

# The languages: each as NSIS's own language file names its Cancel button on the pages, and as
# Windows names the Retry button of the box that asks to close the running program (which
# NSIS cannot translate: the box must name it so). English is tried last, taken when no
# other fits.
languages=$(cat <<'EOF_LANGUAGES'
1033|English|Cancel|Retry
1031|German|Abbrechen|Wiederholen
1036|French|Annuler|Réessayer
1034|Spanish|Cancelar|Reintentar
1040|Italian|Annulla|Riprova
1046|Portuguese (Brazil)|Cancelar|Repetir
1049|Russian|Отмена|Повторить
1045|Polish|Anuluj|Ponów próbę
1055|Turkish|Vazgeç|Yeniden Dene
2052|Chinese (Simplified)|取消(&C)|重试
1041|Japanese|キャンセル|再試行
1042|Korean|취소|다시 시도
1025|Arabic|إلغاء|إعادة المحاولة
EOF_LANGUAGES
)
# check_languages <program> <what it is>: the program holds exactly these languages, English
# the one taken when none fits; in each, the running box names its Retry button, the pages'
# Cancel button is the language's, and no sentence is left in English.
check_languages() {
    local program=$1 what=$2 tables before=$failed
    tables=$(python3 "$here/nsis_strings.py" --languages "$program") ||
        { fail "$what: its language tables cannot be read"; return; }
    local held expected_ids
    held=$(cut -d' ' -f1 <<<"$tables" | uniq | tr '\n' ' ')
    expected_ids="$(cut -d'|' -f1 <<<"$languages" | sort -n | tr '\n' ' ')"
    [ "$(tr ' ' '\n' <<<"$held" | sed '/^$/d' | sort -n | tr '\n' ' ')" = "$expected_ids" ] ||
        fail "$what: holds the languages $held, expected $expected_ids"
    [ "${held%% *}" = 1033 ] || fail "$what: takes language ${held%% *}, not English, when none fits"
    # text <language> <number>: that language's text of that number.
    text() { awk -v l="$1" -v n="$2" '$1 == l && $2 == n { sub(/^[^ ]+ [^ ]+ /, ""); print }' <<<"$tables"; }
    local running cancels sentences
    running=$(awk '$1 == 1033 && /Simple Dovrant is running from .*choose Retry/ { print $2 }' <<<"$tables")
    cancels=$(awk '$1 == 1033 && $3 == "Cancel" && NF == 3 { print $2 }' <<<"$tables")
    sentences=$(awk '$1 == 1033 && NF >= 6 { print $2 }' <<<"$tables")
    [ -n "$running" ] || fail "$what: holds no box asking to close the running program"
    local id name cancel retry number translated english
    while IFS='|' read -r id name cancel retry; do
        for number in $running; do
            translated=$(text "$id" "$number")
            [[ "$translated" == *"Simple Dovrant"*"$retry"* ]] ||
                fail "$what, $name: the running box reads \"$translated\", naming no \"$retry\""
        done
        for number in $cancels; do
            translated=$(text "$id" "$number")
            [ "$translated" = "$cancel" ] ||
                fail "$what, $name: the pages' Cancel button reads \"$translated\", not \"$cancel\""
        done
        [ "$id" = 1033 ] && continue
        for number in $sentences; do
            english=$(text 1033 "$number")
            translated=$(text "$id" "$number")
            [ "$translated" != "$english" ] ||
                fail "$what, $name: text $number is left in English: \"$english\""
        done
    done <<<"$languages"
    [ $failed -eq $before ] &&
        pass "$what speaks the twelve languages and English, each whole, English otherwise"
}
check_languages "$setup" "the installer"

# 1. Install, on a German system: the installer's language changes nothing of a silent install.
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 run "$setup" /S >/dev/null
settle
check_installed "installed"
removal=$(page_text "$install/uninstaller.exe" "Simple Dovrant will be removed from")
[[ "$removal" == *"Your profiles are kept"*"\Simple Dovrant\profiles stays as it is."* ]] &&
    pass "the uninstaller's first page says that the profiles are kept" ||
    fail "the uninstaller's first page reads \"$removal\""
check_languages "$install/uninstaller.exe" "the uninstaller"
check_languages "$install/uninstall.exe" "uninstall.exe"
# Every file from the build (uninstaller.exe is written as the installer runs).
if commit=$(git -C "$source" log -1 --format=%ct 2>/dev/null) && [ -n "$commit" ]; then
    dated=$(cd "$install" && find . -type f ! -name uninstaller.exe -printf '%T@ %P\n' |
        awk -v c="$commit" '{ if ($1 < c - 1 || $1 > c + 1) print $2 " " $1 }' | head -n 5 |
        tr '\n' ' ')
    [ -z "$dated" ] && pass "the installed files carry the commit's date" ||
        fail "installed files not of the commit's date ($commit): $dated"
else
    echo "NOTE $source is no git checkout: the installed files' dates are not checked"
fi

# 2. The installed program, started as its shortcut starts it.
mkdir -p "$data/profiles"
printf 'C:\\windows\\notepad.exe\r\n' >"$data/profiles/Work.txt"
cp "$data/profiles/Work.txt" "$work/Work.txt"
# The program's output, its status and its errors (and wine's), shown when it fails.
run_program() {
    (cd "$data" && "$wine_run" -- "$program_win" "$@" >"$work/output.txt" 2>"$work/errors.txt")
    status=$?
    output=$(tr -d '\r' <"$work/output.txt")
}
errors() { printf ' (status %s; its errors: %s)' "$status" "$(head -c 2000 "$work/errors.txt")"; }
run_program --version
output=$(head -n 1 <<<"$output")
[ "$output" = "simple-dovrant $version" ] && pass "the installed program prints its version" ||
    fail "the installed program printed \"$output\", not \"simple-dovrant $version\"$(errors)"
run_program --list
[ "$output" = Work ] && pass "started in the shortcut's folder, it finds its profiles there" ||
    fail "--list in $data printed \"$output\", not \"Work\"$(errors)"

# 3. Profile shortcuts as the program makes them (the Startup one as earlier versions made
# them, with the delay of the moment), and shortcuts that are not the program's.
while IFS='|' read -r link target arguments; do
    run "$tool" make "$link" "$target" "$arguments" "$data_win" >/dev/null
done <<EOF_LINKS
$programs_win\\Work.lnk|$program_win|--run Work
$startup_win\\Work.lnk|$program_win|--run Work --delay 0
$programs_win\\Other.lnk|C:\\windows\\notepad.exe|--run Work
$startup_win\\Plain.lnk|$program_win|
EOF_LINKS
check "the test's shortcuts were made" test -f "$programs/Work.lnk" -a -f "$startup/Work.lnk" \
    -a -f "$programs/Other.lnk" -a -f "$startup/Plain.lnk"

# 4. Install again over it, with a file of the user's in the install folder.
printf 'mine\r\n' >"$install/notes.txt"
expected_with_notes=$(printf '%s\nnotes.txt\n' "$expected" | LC_ALL=C sort)
run "$setup" /S >/dev/null
settle
saved_expected=$expected
expected=$expected_with_notes
check_installed "installed again"
expected=$saved_expected
[ "$(run reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' |
    grep -ci 'SimpleDovrant$')" = 1 ] && pass "installed again: one uninstall entry" ||
    fail "installed again: not exactly one uninstall entry"

# 5. Uninstall while the installed program runs (a --run in its pause): status 2, and nothing
# removed. Its first entry, a shortcut to cmd.exe, leaves a file once it has been started.
run "$tool" make "$data_win\\Started.lnk" 'C:\windows\system32\cmd.exe' \
    "/c echo started> \"$data_win\\started.txt\"" "$data_win" >/dev/null
printf '%s\r\n' "$data_win\\Started.lnk" 'C:\windows\system32\hostname.exe' >"$data/profiles/Slow.txt"
(cd "$data" && exec "$wine_run" -- "$program_win" --run Slow --delay 300 >/dev/null 2>&1) &
running=$!
for _ in $(seq 1 1200); do
    [ -f "$data/started.txt" ] && break
    sleep 0.1
done
check "the installed program runs (--run Slow, in its pause)" test -f "$data/started.txt"
"$wine_run" -- "$install_win\\uninstall.exe" /S >/dev/null 2>&1
status=$?
# An uninstaller it may have started nevertheless (its command line ends in _?=<folder>) is
# given the time to do its work before the files are checked.
for _ in $(seq 1 600); do
    pgrep -f '_[?]=' >/dev/null || break
    sleep 0.1
done
[ "$status" -eq 2 ] && pass "uninstall.exe /S while the program runs fails with status 2" ||
    fail "uninstall.exe /S while the program runs returned $status, not 2"
saved_expected=$expected
expected=$expected_with_notes
check_installed "asked to uninstall while it runs"
expected=$saved_expected
check "asked to uninstall while it runs: the profile's shortcut stays" test -f "$programs/Work.lnk"
kill "$running" 2>/dev/null
wait "$running" 2>/dev/null
timeout 60 "$wineserver" -w 2>/dev/null || "$wineserver" -k 2>/dev/null
rm -f "$data/profiles/Slow.txt" "$data/started.txt" "$data/Started.lnk"

# 6. Uninstall: status 0.
"$wine_run" -- "$install_win\\uninstall.exe" /S >/dev/null 2>&1
status=$?
settle
[ "$status" -eq 0 ] && pass "uninstall.exe /S exits with status 0" ||
    fail "uninstall.exe /S exited with status $status, not 0"
left=$(installed_files)
[ "$left" = notes.txt ] && pass "uninstalled: of the install folder only the user's file is left" ||
    fail "uninstalled: the install folder holds \"$(tr '\n' ' ' <<<"$left")\", expected notes.txt"
check "uninstalled: the Start menu shortcut is gone" test ! -e "$programs/Simple Dovrant.lnk"
check "uninstalled: the profile's Start menu shortcut is gone" test ! -e "$programs/Work.lnk"
check "uninstalled: the profile's Startup shortcut is gone" test ! -e "$startup/Work.lnk"
check "uninstalled: another program's shortcut stays" test -f "$programs/Other.lnk"
check "uninstalled: a shortcut to the program without a profile stays" test -f "$startup/Plain.lnk"
read_registry
[ -z "$(value_of DisplayName)" ] && ! run reg query "$key" | grep -q REG_ &&
    pass "uninstalled: the uninstall entry is gone" || fail "uninstalled: the uninstall entry is left"
check "uninstalled: the profile is left as it was" cmp -s "$data/profiles/Work.txt" "$work/Work.txt"

# 7. Install and uninstall once more, nothing of the user's in the install folder: the folder
# goes; the profiles folder, and so the shortcut's folder, stays.
rm -f "$install/notes.txt"
run "$setup" /S >/dev/null
settle
run "$install_win\\uninstall.exe" /S >/dev/null
settle
check "uninstalled again: the install folder is gone" test ! -e "$install"
check "uninstalled again: the profile is left as it was" \
    cmp -s "$data/profiles/Work.txt" "$work/Work.txt"
exit $failed
