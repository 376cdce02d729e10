#!/usr/bin/env bash
# Regenerates docs/screenshot.png, the picture of the window in the README, and the same in
# German and in Arabic (docs/screenshot-de.png, docs/screenshot-ar.png): builds the program,
# starts it under Xvfb on a sample profile, and takes a picture of the window with
# imagemagick's import. DOVRANT_BUILD_DIR chooses the build directory (default: build).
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
for program_file in Mail/mail.exe Chat/chat.exe Editor/editor.exe "Music Player/player.exe"; do
    mkdir -p "$work/Programs/$(dirname "$program_file")"
    : >"$work/Programs/$program_file"
done
printf '%s\n' Programs/Mail/mail.exe Programs/Chat/chat.exe Programs/Editor/editor.exe \
    >"$work/profiles/Work.txt"
printf '%s\n' "Programs/Music Player/player.exe" Programs/Chat/chat.exe >"$work/profiles/Evening.txt"

# shot LANG FILE: the window under LANG, pictured into docs/FILE.
shot() {
    (cd "$work" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${qt_env[@]}" LANG="$1" \
        "$program") >"$work/app.log" 2>&1 &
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
    convert "$work/window.png" -strip "$root/docs/$2"
    echo "Wrote docs/$2 ($(identify -format %wx%h "$root/docs/$2"))"
    kill "$pid"
    timeout 10 tail --pid="$pid" -f /dev/null || true
}
shot C.UTF-8 screenshot.png
# The window in German, and in Arabic, mirrored.
shot de_DE.UTF-8 screenshot-de.png
shot ar_EG.UTF-8 screenshot-ar.png
