#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Regenerates docs/screenshot.png, the picture of the window in the README, and the same in
# German and in Arabic (docs/screenshot-de.png, docs/screenshot-ar.png): builds the program,
# starts it under Xvfb on a sample profile, one of whose programs is not there (its row greyed
# among the others), and takes a picture of the window with imagemagick's import. DOVRANT_BUILD_DIR chooses the build directory (default: build).
#   screenshot.sh        docs/screenshot.png, docs/screenshot-de.png, docs/screenshot-ar.png
#   screenshot.sh rtl    docs/screenshot-rtl.png: the window laid out right to left (-reverse),
#                        with a program in a folder of Arabic name
layout=${1:-}
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test
build=${DOVRANT_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target simple-dovrant -j"$(nproc)"
program=$build/src/simple-dovrant

# shellcheck source=../tests/e2e/x_session.sh
source "$root/tests/e2e/x_session.sh"
missing=$(x_session_tools_missing)
[ -z "$missing" ] || x_session_fail "missing $missing"
x_session_start
work=$X_SESSION_DIR/work
mkdir -p "$work/profiles"
arabic_folder=$'\u0628\u0631\u0627\u0645\u062c'
for program_file in Mail/mail.exe Chat/chat.exe Editor/editor.exe "Music Player/player.exe" \
    "$arabic_folder/tool.exe"; do
    mkdir -p "$work/Programs/$(dirname "$program_file")"
    : >"$work/Programs/$program_file"
    # Programs, so that each shows the system's icon for one.
    chmod +x "$work/Programs/$program_file"
done
# Backup is on a drive that is not plugged in: its row stays in its place, greyed.
printf '%s\n' Programs/Mail/mail.exe Programs/Chat/chat.exe Programs/Backup/backup.exe \
    Programs/Editor/editor.exe >"$work/profiles/Work.txt"
if [ "$layout" = rtl ]; then
    # Whole paths, whose leading slash shows where a path begins.
    printf '%s\n' "$work/Programs/Mail/mail.exe" "$work/Programs/Chat/chat.exe" \
        "$work/Programs/$arabic_folder/tool.exe" >"$work/profiles/Work.txt"
fi
printf '%s\n' "Programs/Music Player/player.exe" Programs/Chat/chat.exe >"$work/profiles/Evening.txt"

# shot LANG FILE [ARGUMENT...]: the window under LANG, started with the ARGUMENTs, pictured
# into docs/FILE.
shot() {
    local language=$1 file=$2
    shift 2
    (cd "$work" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${qt_env[@]}" LANG="$language" \
        "$program" "$@") >"$work/app.log" 2>&1 &
    local pid=$!
    X_SESSION_PIDS+=("$pid")
    wait_until 30 "the window \"Simple Dovrant\"" window_with_title "Simple Dovrant"
    window=$(window_with_title "Simple Dovrant")
    timeout 10 xdotool windowactivate --sync "$window"
    sleep 0.5
    # Show the profile Work, with its first program selected, whichever profile the folder
    # lists first.
    xdotool key --clearmodifiers --delay 100 w Tab Tab Tab
    sleep 1
    import -window "$window" "$work/window.png"
    convert "$work/window.png" -strip "$root/docs/$file"
    echo "Wrote docs/$file ($(identify -format %wx%h "$root/docs/$file"))"
    kill "$pid"
    timeout 10 tail --pid="$pid" -f /dev/null || true
}
if [ "$layout" = rtl ]; then
    shot C.UTF-8 screenshot-rtl.png -reverse
else
    shot C.UTF-8 screenshot.png
    # The window in German, and in Arabic, mirrored.
    shot de_DE.UTF-8 screenshot-de.png
    shot ar_EG.UTF-8 screenshot-ar.png
fi
