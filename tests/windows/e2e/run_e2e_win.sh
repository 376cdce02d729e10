#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# End-to-end test of the Windows program as a user gets it: unpacks the zip, starts
# "Simple Dovrant\simple-dovrant.exe" under wine in an X session of its own (Xvfb and openbox,
# tests/e2e/x_session.sh), and drives the real window with the mouse and the keyboard through
# xdotool: New Profile, Add EXE(s) through the file dialog with a Windows path typed into it,
# Move Up, the delay set to 1, Run. The programs are copies of start_helper.exe, which record
# how and when they started; one entry is gone by the time it is due, and the run passes it
# over with no box. Then closes the window with Alt+F4 and checks the profile file, CR LF, its
# paths written with backslashes and the missing entry kept in its place, and the exit status. Then, in a new
# prefix set to 144 dpi (150 %), the window opens at 1.5 times its size there and on the
# screen. Leaves a picture of the window in the folder it is run in, screenshot-windows.png
# (docs/screenshot-windows.png is a copy).
#   run_e2e_win.sh ZIP START_HELPER SYSTEM_MESSAGE WINE_RUN WINE_PREFIX
# Exits 77 (a skip for CTest) when a tool it needs is missing; every wait is bounded.
set -euo pipefail
zip=$(realpath "$1")
helper=$(realpath "$2")
# $3, the system message helper, is no longer needed here.
wine_run=$(realpath "$4")
# A new prefix at every run: in one kept from an earlier run, whose folders are gone, wine's
# file dialog dereferences a null pointer as it opens.
export WINEPREFIX=$5
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../e2e/x_session.sh
source "$here/../../e2e/x_session.sh"

missing=$(x_session_tools_missing)
for tool in xclip unzip; do command -v "$tool" >/dev/null || missing="$missing $tool"; done
if [ -n "$missing" ]; then
    echo "SKIP: missing $missing (scripts/deps.sh windows installs them)"
    exit 77
fi
shot=$PWD/screenshot-windows.png
# On a failure, a picture of the whole screen as it was, beside the window's.
x_session_fail() {
    [ -n "${DISPLAY:-}" ] && import -window root "$PWD/failure.png" 2>/dev/null &&
        echo "the screen at the failure: $PWD/failure.png" >&2
    if [ -s "${X_SESSION_DIR:-}/app.log" ]; then
        echo "what the program and wine wrote, the end of it:" >&2
        tail -n 40 "$X_SESSION_DIR/app.log" >&2
    fi
    echo "FAIL: $*" >&2
    exit 1
}
fail() { x_session_fail "$@"; }
step() { echo "-- $*"; }

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
is_gone() { ! kill -0 "$1" 2>/dev/null; }
press() { xdotool key --clearmodifiers --delay 80 "$@"; }
type_text() { xdotool type --clearmodifiers --delay 40 "$1"; }
# The Windows form of a Linux path, as wine shows it: on the drive Z:.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
# Waits for a visible window titled $1 and gives it the focus; its id in dialog.
wait_for_dialog() {
    wait_until 30 "the dialog \"$1\"" window_with_title "$1"
    dialog=$(window_with_title "$1")
    timeout 20 xdotool windowactivate --sync "$dialog" || fail "cannot focus the dialog \"$1\""
    sleep 0.5
}
focus_window() {
    timeout 20 xdotool windowactivate --sync "$window" || fail "cannot focus the window"
    sleep 0.3
}
# A left click at (x, y) in the window.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The records of the helpers at the paths given, once all are there.
has_records() {
    local path
    for path in "$@"; do [ -f "$path.record" ] || return 1; done
}
key_of() { sed -n "s/^$1=//p" "$2.record" | tr -d '\r'; }

x_session_start
work=$X_SESSION_DIR/work
mkdir -p "$work/apps" "$work/profiles"
: >"$work/profiles/Other.txt"
unzip -q "$zip" -d "$X_SESSION_DIR/unpacked"
program=$X_SESSION_DIR/unpacked/Simple\ Dovrant/simple-dovrant.exe
[ -f "$program" ] || fail "the zip holds no Simple Dovrant/simple-dovrant.exe"
for name in first second gone; do cp "$helper" "$work/apps/$name.exe"; done

step "start the program from the unpacked zip, under wine"
(cd "$work" && exec env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME QT_ACCESSIBILITY=0 \
    sh "$wine_run" -- "$program") >"$X_SESSION_DIR/app.log" 2>&1 &
app_pid=$!
X_SESSION_PIDS+=("$app_pid")
# The first start in a new prefix sets the prefix up first.
wait_until 90 "the window \"Simple Dovrant\" ($(cat "$X_SESSION_DIR/app.log" 2>/dev/null))" \
    window_with_title "Simple Dovrant"
window=$(window_with_title "Simple Dovrant")
focus_window
sleep 1
# Its size at 96 dpi, against which the one at 144 dpi is measured below.
size_at_96=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')

step "New Profile, by a click: the profile Work"
click 288 22
wait_for_dialog "New Profile"
type_text Work
press Return
wait_until 20 "profiles/Work.txt" test -f "$work/profiles/Work.txt"

step "Add EXE(s), by a click: type the folder's Windows path into the file dialog, then three names"
focus_window
# The window's layout under wine, in its own coordinates: the buttons below the list are
# 450 px wide, Add EXE(s) at y 213, Move Up at 271, the delay at 349.
click 225 213
wait_for_dialog "Select EXE Files"
type_text "$(windows_path "$work/apps")"
press Return
sleep 1
type_text '"first.exe" "second.exe" "gone.exe"'
press Return
expected=$(printf '%s\r\n' "$(windows_path "$work/apps/first.exe")" "$(windows_path "$work/apps/second.exe")" \
    "$(windows_path "$work/apps/gone.exe")"; echo .)
# Whether the profile's bytes are $1 (which ends in a dot, for the line end before it).
saved() { [ "$(cat "$work/profiles/Work.txt"; echo .)" = "$1" ]; }
wait_until 20 "the three programs in the profile" saved "$expected"

step "Move Up: choose the second entry by keyboard in the list, then click Move Up"
focus_window
click 100 50
press Home Down
click 225 271
expected=$(printf '%s\r\n' "$(windows_path "$work/apps/second.exe")" "$(windows_path "$work/apps/first.exe")" \
    "$(windows_path "$work/apps/gone.exe")"; echo .)
wait_until 20 "second.exe moved to the top" saved "$expected"
sleep 0.5
import -window "$window" "$X_SESSION_DIR/window.png"
convert "$X_SESSION_DIR/window.png" -strip "$shot"
colours=$(identify -format %k "$shot")
[ "$colours" -gt 20 ] || fail "the window's picture has only $colours colours"
# Each entry is drawn with an icon: the helpers carry none of their own, so the system's icon
# for an application, where wine's shell gives none. The 16-pixel cell before each row's text
# is not of one colour.
for row in 0 1 2; do
    cell=$(convert "$shot" -crop 16x16+16+$((43 + 20 * row)) +repage -format %k info:)
    [ "$cell" -gt 1 ] || fail "row $((row + 1)) of the list is drawn without an icon"
done
echo "   wrote $shot ($(identify -format %wx%h "$shot"))"

step "the delay set to 1; gone.exe goes; Run: the run passes it over, with no box"
rm "$work/apps/gone.exe"
click 300 349
# From the delay, Tab leads to Run EXEs with Delay.
press ctrl+a 1 Tab space
clicked=$(date +%s.%N)

step "the two helpers started 1 s apart, in list order, in the launcher's folder, without arguments"
wait_until 20 "both helpers' records" has_records "$work/apps/first.exe" "$work/apps/second.exe"
# gone.exe, the last, was passed over: no box tells of it.
sleep 1
if xdotool search --onlyvisible --name "^Error\$" >/dev/null 2>&1; then
    fail "an Error box opened for the program that is not there"
fi
# When the system made each process: how long a new process then takes to come up under wine
# varies with the machine's load, and is not the launcher's.
t_second=$(key_of created "$work/apps/second.exe")
t_first=$(key_of created "$work/apps/first.exe")
gap=$(awk -v a="$t_second" -v b="$t_first" 'BEGIN { printf "%.3f", b - a }')
awk -v g="$gap" 'BEGIN { exit !(g >= 0.9 && g <= 2.0) }' ||
    fail "first.exe started ${gap}s after second.exe, expected 1s"
echo "   first.exe started ${gap}s after second.exe"
# Against the click, the moment the program noted itself: wine's process times come from a
# clock of its own, a few milliseconds off the one the click was timed with.
ran_second=$(key_of time "$work/apps/second.exe")
awk -v a="$clicked" -v b="$ran_second" 'BEGIN { exit !(b - a >= 0 && b - a <= 3) }' ||
    fail "second.exe started at $ran_second, the click came at $clicked"
for name in first second; do
    path=$work/apps/$name.exe
    [ "$(key_of argc "$path")" = 1 ] || fail "$name.exe got arguments: $(key_of command_line "$path")"
    [ "$(key_of command_line "$path")" = "\"$(windows_path "$path")\"" ] ||
        fail "$name.exe was started with the command line $(key_of command_line "$path")"
    [ "$(key_of cwd "$path")" = "$(windows_path "$work")" ] ||
        fail "$name.exe ran in $(key_of cwd "$path"), not in $(windows_path "$work")"
done

step "choose the profile Other, then Work again: Work is read anew, gone.exe shown as not there"
# A line that names no file is shown greyed in its place, and written back as it stands.
focus_window
click 100 50
# From the list back to the profile selector, then its items by their first letters.
press shift+Tab shift+Tab shift+Tab o
sleep 1
press w
sleep 1

step "close the window with Alt+F4"
focus_window
press alt+F4
wait_until 20 "the program to exit after Alt+F4" is_gone "$app_pid"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with status $status: $(cat "$X_SESSION_DIR/app.log")"

step "the profile is saved with CR LF, its delay of 1 and the missing entry kept in their places"
expected=$(printf '%s\r\n' "# dovrant: delay=1" "$(windows_path "$work/apps/second.exe")" "$(windows_path "$work/apps/first.exe")" \
    "$(windows_path "$work/apps/gone.exe")"; echo .)
saved "$expected" || fail "closing saved Work.txt as: $(od -c "$work/profiles/Work.txt")"
x_session_stop

step "at 144 dpi (150 %) the window opens at 1.5 times its size of $size_at_96, on the screen"
# In a new prefix whose screen is set to 144 dpi, as Settings' scale of 150 % sets it. Wine's
# own processes of the first session may still be writing into the old one: they end first.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
x_session_start -screen 0 1920x1080x24
sh "$wine_run" -- reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
    >/dev/null 2>&1 || fail "cannot set LogPixels in the new prefix"
"$wineserver" -w 2>/dev/null || true
work=$X_SESSION_DIR/work
mkdir -p "$work"
unzip -q "$zip" -d "$X_SESSION_DIR/unpacked"
program=$X_SESSION_DIR/unpacked/Simple\ Dovrant/simple-dovrant.exe
(cd "$work" && exec env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME QT_ACCESSIBILITY=0 \
    sh "$wine_run" -- "$program") >"$X_SESSION_DIR/app.log" 2>&1 &
app_pid=$!
X_SESSION_PIDS+=("$app_pid")
wait_until 90 "the window \"Simple Dovrant\" at 144 dpi" window_with_title "Simple Dovrant"
window=$(window_with_title "Simple Dovrant")
focus_window
sleep 1
size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
awk -v a="$size_at_96" -v b="$size" 'BEGIN { split(a, x, "x"); split(b, y, "x")
    w = y[1] / (1.5 * x[1]); h = y[2] / (1.5 * x[2])
    exit !(w >= 0.9 && w <= 1.1 && h >= 0.9 && h <= 1.1) }' ||
    fail "at 144 dpi the window is $size, not 1.5 times $size_at_96"
read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 }
    /Absolute upper-left Y/ { y = $4 } /^  Width/ { w = $2 } /^  Height/ { h = $2 }
    END { print x, y, w, h }')
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1920 ] && [ $((y + h)) -le 1080 ] ||
    fail "at 144 dpi the window lies at $x,$y, $w x $h, not inside the screen of 1920 x 1080"
echo "   $size at ($x, $y)"
focus_window
press alt+F4
wait_until 30 "the program to exit after Alt+F4 at 144 dpi" is_gone "$app_pid"
x_session_stop
echo "PASS: the Windows program from the zip made a profile, added programs through the file" \
    "dialog, moved one up, started them 1 s apart, passed the missing one over, saved on close, and" \
    "opened at 1.5 times its size at 144 dpi"
