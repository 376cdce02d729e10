#!/usr/bin/env bash
# Regenerates docs/screenshot.png, the picture of the window in the README: builds the program,
# starts it under Xvfb on a sample profile, and takes a picture of the window with
# imagemagick's import. DOVRANT_BUILD_DIR chooses the build directory (default: build).
#   screenshot.sh        docs/screenshot.png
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
printf '%s\n' Programs/Mail/mail.exe Programs/Chat/chat.exe Programs/Editor/editor.exe \
    >"$work/profiles/Work.txt"
out=$root/docs/screenshot.png
arguments=()
if [ "$layout" = rtl ]; then
    # Whole paths, whose leading slash shows where a path begins.
    printf '%s\n' "$work/Programs/Mail/mail.exe" "$work/Programs/Chat/chat.exe" \
        "$work/Programs/$arabic_folder/tool.exe" >"$work/profiles/Work.txt"
    out=$root/docs/screenshot-rtl.png
    arguments=(-reverse)
fi
printf '%s\n' "Programs/Music Player/player.exe" Programs/Chat/chat.exe >"$work/profiles/Evening.txt"

(cd "$work" && exec env "${qt_env[@]}" "$program" "${arguments[@]}") >"$work/app.log" 2>&1 &
X_SESSION_PIDS+=($!)
wait_until 30 "the window \"Simple Dovrant\"" window_with_title "Simple Dovrant"
window=$(window_with_title "Simple Dovrant")
timeout 10 xdotool windowactivate --sync "$window"
sleep 0.5
# Show the profile Work, with its first program selected, whichever profile the folder lists
# first.
xdotool key --clearmodifiers --delay 100 w Tab Tab Tab
sleep 1
import -window "$window" "$work/window.png"
convert "$work/window.png" -strip "$out"
echo "Wrote $out ($(identify -format %wx%h "$out"))"
