#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# End-to-end test of the real program: starts it under Xvfb in a scratch working directory with
# prepared profiles of helper programs (shell scripts named *.exe that record their start), and
# drives it with the keyboard through xdotool as a person would: choose a profile, set the
# delay, run the profile (answering the error box of a program that cannot start, which comes
# once the others have started), create a
# profile through "New Profile", try a name that is taken, choose a profile again, put it in the
# applications menu through the menu a right-click on the profile selector opens, and close the
# window with Alt+F4. Then checks the helpers' records and the profile files. Then closes the
# window during a sequence: it goes at once, and the rest still start on time. A second session
# opens an entry's menu with the Menu key and starts that one program from it, drags an entry
# with the mouse to the end of the list and takes the move back with Ctrl+Z. A third session
# runs a profile holding a desktop entry and checks that its Exec arguments and Path applied.
# Short sessions then check that the window is scaled for a high-density screen (twice, and
# one and a half times), that a long profile name does not widen it, that on a small or scaled
# screen it opens inside the screen, that of two screens it takes the size of the one it is on,
# and (as root, on a tmpfs of 64 KiB) that a save on a full disk is refused with a box and
# leaves the profile whole.
#   run_e2e.sh PROGRAM
# Exits 77 (a skip for CTest) when a tool it needs is missing; every wait is bounded.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"

missing=$(x_session_tools_missing)
command -v desktop-file-validate >/dev/null || missing="$missing desktop-file-validate"
if [ -n "$missing" ]; then
    echo "SKIP: missing $missing (scripts/deps.sh test installs them)"
    exit 77
fi
fail() { x_session_fail "$@"; }
step() { echo "-- $*"; }

# Starts the program in directory $1, with the environment variables given after it, and sets
# app_pid and window to its process and window.
start_program() {
    local dir=$1
    shift
    (cd "$dir" && exec env "${qt_env[@]}" E2E_RECORD="$record" "$@" "$program") >"$dir/app.log" 2>&1 &
    app_pid=$!
    X_SESSION_PIDS+=("$app_pid")
    # What the session looks like when no window comes: whether the program still runs, the
    # windows it has, and what it wrote, as they are at the end of the wait.
    if ! wait_until_or 60 window_with_title "Simple Dovrant"; then
        local state="has ended" names
        kill -0 "$app_pid" 2>/dev/null && state="still runs"
        names=$(timeout 10 xdotool search --pid "$app_pid" 2>/dev/null |
            while read -r id; do printf '%s "%s"; ' "$id" "$(xdotool getwindowname "$id")"; done)
        fail "waited 60s for the window \"Simple Dovrant\": the program $state, its windows:" \
            "${names:-none}; it wrote: $(cat "$dir/app.log" 2>/dev/null)"
    fi
    window=$(window_with_title "Simple Dovrant")
    wait_until 20 "the window to have the keyboard focus" is_active "$window"
    # Qt gives the window's first control the focus once it has handled its activation.
    sleep 0.5
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
is_gone() { ! kill -0 "$1" 2>/dev/null; }
file_holds() { [ "$(cat "$1"; echo .)" = "$2." ]; }
line_count_is() { [ -f "$2" ] && [ "$(wc -l <"$2")" -eq "$1" ]; }
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }
width_of() { local size; size=$(size_of "$1"); echo "${size%x*}"; }
# Whether window $1, its frame included, lies inside the screen.
inside_screen() {
    local x y w h left right top bottom screen_w screen_h
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /^  Width/ { w = $2 } /^  Height/ { h = $2 }
        END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width/ { w = $2 } /^  Height/ { h = $2 }
        END { print w, h }')
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le "$screen_w" ] && [ $((y + h + bottom)) -le "$screen_h" ]
}
where_is() { echo "$(xwininfo -id "$1" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')$(xprop -id "$1" _NET_FRAME_EXTENTS)"; }
press() { xdotool key --clearmodifiers --delay 60 "$@"; }

# Takes a screenshot of window $1 into $3 and tells whether it differs from $2 in more than a
# few pixels (compare prints the number of differing pixels).
screen_differs() {
    import -window "$1" "$3"
    local changed
    changed=$(compare -metric AE "$2" "$3" null: 2>&1 || true)
    [ "${changed%% *}" -gt 100 ]
}

# Waits for the dialog titled $1, gives it the focus, and returns its id in dialog.
wait_for_dialog() {
    wait_until 30 "the dialog \"$1\"" window_with_title "$1"
    dialog=$(window_with_title "$1")
    timeout 20 xdotool windowactivate --sync "$dialog" || fail "cannot focus the dialog \"$1\""
    sleep 0.3
}

# Ends the program by closing its window and checks that it exits normally.
close_window() {
    # Alt+F4 goes to the window that has the focus. On a loaded machine the window manager can
    # still be busy with the window (just mapped, or moved onto the screen) when the key comes
    # and drop it, so it is pressed again, up to three times, while the program runs on.
    local try
    for try in 1 2 3; do
        if ! timeout 20 xdotool windowactivate --sync "$window" 2>/dev/null; then
            # Gone after an earlier press: the program is on its way out.
            [ "$try" -gt 1 ] && break
            fail "cannot focus the window to close it"
        fi
        press alt+F4
        wait_until_or 7 is_gone "$app_pid" && break
    done
    wait_until 20 "the program to exit after Alt+F4" is_gone "$app_pid"
    local status=0
    wait "$app_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program exited with status $status: $(cat "$1/app.log")"
}

x_session_start
work=$X_SESSION_DIR/work
record=$work/started.log
mkdir -p "$work/apps" "$work/profiles"

# A helper records its name, the time, its working directory and its number of arguments.
make_helper() {
    cat >"$work/apps/$1" <<EOF
#!/bin/sh
printf '%s|%s|%s|%s\n' '$1' "\$(date +%s.%N)" "\$PWD" "\$#" >>"\$E2E_RECORD"
EOF
    chmod +x "$work/apps/$1"
}
make_helper first.exe
make_helper second.exe
make_helper "third program.exe"
# Present but not executable: its start fails and the window reports it.
printf 'not a program\n' >"$work/apps/broken.exe"

# The window opens on the first profile in name order, whatever order the directory lists
# them in; the test chooses the other one.
touch "$work/profiles/Bravo.txt" "$work/profiles/Alpha.txt"
opened=Alpha
chosen=Bravo
key=b
opened_text=$'apps/first.exe\napps/gone.exe\n'
chosen_text=$'apps/second.exe\r\n/nowhere/gone.exe\napps/broken.exe\n  apps/third program.exe  \n'
printf '%s' "$opened_text" >"$work/profiles/$opened.txt"
printf '%s' "$chosen_text" >"$work/profiles/$chosen.txt"

step "start the program"
start_program "$work"
[ "$(size_of "$window")" = 450x400 ] || fail "the window is $(size_of "$window"), not 450x400"
# The class part of WM_CLASS is the application name, which desktops match to the menu entry.
xprop -id "$window" WM_CLASS | grep -q ', "simple-dovrant"$' ||
    fail "unexpected $(xprop -id "$window" WM_CLASS)"
# The icon's width and height, the first two numbers of the property: the window takes its
# icon right after its first paint.
has_icon() {
    xprop -id "$1" -f _NET_WM_ICON 32c ' = $0, $1\n' _NET_WM_ICON | grep -q '= [1-9][0-9]*, [1-9]'
}
wait_until 10 "the window to have its icon" has_icon "$window"

step "look at it: the profile $opened"
import -window "$window" "$work/opened.png"
[ "$(identify -format %wx%h "$work/opened.png")" = 450x400 ] || fail "the screenshot is not 450x400"
# Controls and their text drawn, not a blank window.
colours=$(identify -format %k "$work/opened.png")
[ "$colours" -gt 20 ] || fail "the screenshot has only $colours colours"

step "choose the profile $chosen by typing its first letter in the profile selector"
press "$key"
wait_until 20 "the window to show another profile than $opened" \
    screen_differs "$window" "$work/opened.png" "$work/chosen.png"

step "set the delay to 1 and run the profile"
press Tab Tab Tab Tab Tab Tab Tab Tab ctrl+a 1 Tab space
wait_for_dialog Error
# The box holds nothing up: the helper after the failed one has started while it stands open.
wait_until 30 "both runnable helpers to record their start, the box still open" \
    line_count_is 2 "$record"
window_with_title Error >/dev/null || fail "the Error box closed by itself"
press Return
sleep 0.5
IFS='|' read -r name1 time1 dir1 args1 < <(sed -n 1p "$record")
IFS='|' read -r name2 time2 dir2 args2 < <(sed -n 2p "$record")
[ "$name1,$name2" = "second.exe,third program.exe" ] ||
    fail "started in this order: $name1, $name2 (expected second.exe, third program.exe)"
[ "$dir1" = "$work" ] && [ "$dir2" = "$work" ] ||
    fail "the helpers ran in $dir1 and $dir2, not in the launcher's directory $work"
[ "$args1,$args2" = "0,0" ] || fail "the helpers got $args1 and $args2 arguments, not none"
# Two pauses of 1 s (after second.exe, and after broken.exe failed), and no more than a loaded
# machine adds.
gap=$(awk -v a="$time1" -v b="$time2" 'BEGIN { printf "%.2f", b - a }')
awk -v g="$gap" 'BEGIN { exit !(g >= 1.9 && g <= 10) }' ||
    fail "third program.exe started ${gap}s after second.exe, expected 2s to 10s"
echo "   third program.exe started ${gap}s after second.exe"
line_count_is 2 "$record" || fail "a helper was started twice"

step "create the profile Charlie through New Profile"
timeout 20 xdotool windowactivate --sync "$window" || fail "cannot focus the window"
# The run left the focus on the list: back past Delete Profile to New Profile.
press shift+Tab shift+Tab space
wait_for_dialog "New Profile"
xdotool type --delay 60 Charlie
press Return
wait_until 20 "profiles/Charlie.txt" test -f "$work/profiles/Charlie.txt"
wait_until 20 "the dialog \"New Profile\" to close" sh -c '! xdotool search --onlyvisible --name "^New Profile\$"'

step "try to create $chosen again: it exists, and the dialog comes back to be corrected"
timeout 20 xdotool windowactivate --sync "$window"
press space
wait_for_dialog "New Profile"
xdotool type --delay 60 "$chosen"
press Return
wait_for_dialog Exists
press Return
wait_until 20 "the box \"Exists\" to close" sh -c '! xdotool search --onlyvisible --name "^Exists\$"'
wait_for_dialog "New Profile"
# Escape cancels it there, and nothing is made.
press Escape
wait_until 20 "the dialog \"New Profile\" to close" sh -c '! xdotool search --onlyvisible --name "^New Profile\$"'
# Once the run had ended, the profile kept its new delay, saved as the list shows it.
chosen_saved=$'# dovrant: delay=1\napps/second.exe\n/nowhere/gone.exe\napps/broken.exe\napps/third program.exe\n'
[ "$(cat "$work/profiles/$chosen.txt"; echo .)" = "$chosen_saved." ] ||
    fail "refusing the name changed $chosen.txt: $(od -c "$work/profiles/$chosen.txt")"

step "choose $chosen again, put it in the applications menu through the selector's menu"
timeout 20 xdotool windowactivate --sync "$window"
press shift+Tab "$key"
sleep 0.5
# A right-click on the selector, left in its row beside the label, opens the menu; its first
# item is "Add to Applications Menu". No XDG_DATA_HOME is set: the entry goes into the
# session's ~/.local/share/applications.
entry=$HOME/.local/share/applications/org.dovrant.SimpleDovrant.Profile-$chosen.desktop
xdotool mousemove --window "$window" 140 22 click 3
sleep 0.5
press Down Return
wait_until 20 "the menu entry $entry" test -f "$entry"
# Without a delay: each run takes the one the profile holds then.
grep -qxF "Exec=$program --run $chosen" "$entry" || fail "the entry runs: $(grep ^Exec= "$entry")"
grep -qxF "Path=$work" "$entry" || fail "the entry's working directory: $(grep ^Path= "$entry")"
validation=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $validation"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"

step "close the window"
close_window "$work"

step "check the profile files"
# Saved on close as the list showed it: trimmed, LF line ends, the missing program kept in its
# place.
[ "$(cat "$work/profiles/$chosen.txt"; echo .)" = "$chosen_saved." ] ||
    fail "closing did not save $chosen as shown: $(od -c "$work/profiles/$chosen.txt")"
[ "$(cat "$work/profiles/$opened.txt"; echo .)" = "$opened_text." ] ||
    fail "$opened.txt changed though it was not current at close"
[ -f "$work/profiles/Charlie.txt" ] && [ ! -s "$work/profiles/Charlie.txt" ] || fail "Charlie.txt is not an empty file"
profiles=$(cd "$work/profiles" && LC_ALL=C ls -A | tr '\n' ' ')
[ "$profiles" = "Alpha.txt Bravo.txt Charlie.txt " ] || fail "the profiles directory holds: $profiles"
line_count_is 2 "$record" || fail "a helper was started after the run"

step "close the window during a sequence of three programs 5 s apart"
# The window goes at once and the profile is saved; the programs still start on time, and the
# program exits after the third. Closing saves the profile first, and on a disk busy with a
# whole test run that save's flush alone has taken over 2 s: the pause is what bounds it.
work=$X_SESSION_DIR/closing
record=$work/started.log
mkdir -p "$work/apps" "$work/profiles"
make_helper first.exe
make_helper second.exe
make_helper third.exe
# CR LF ends and a blank line, which the save rewrites; the missing program stays in its place.
printf 'apps/first.exe\r\n\r\n  apps/gone.exe\r\napps/second.exe\r\napps/third.exe\r\n' >"$work/profiles/Run.txt"
start_program "$work"
pause=5
press Tab Tab Tab Tab Tab Tab Tab Tab ctrl+a "$pause" Tab space
wait_until 20 "the first helper to record its start" line_count_is 1 "$record"
press alt+F4
closed=$(date +%s.%N)
is_unmapped() { ! xdotool search --onlyvisible --name "^Simple Dovrant\$" >/dev/null 2>&1; }
wait_until 20 "the window to go after Alt+F4" is_unmapped
unmapped=$(date +%s.%N)
echo "   the window went $(awk -v a="$closed" -v b="$unmapped" 'BEGIN { print b - a }')s after Alt+F4"
line_count_is 1 "$record" || fail "the window stayed until a later start"
# Before the next start was due: a pause after the first start, which its record follows.
first_time=$(cut -d'|' -f2 "$record")
awk -v a="$first_time" -v b="$unmapped" -v p="$pause" 'BEGIN { exit !(b - a < p) }' ||
    fail "the window went $(awk -v a="$first_time" -v b="$unmapped" 'BEGIN { print b - a }')s" \
        "after the first start, not before the next one, ${pause}s after it"
[ "$(cat "$work/profiles/Run.txt")" = $'apps/first.exe\n  apps/gone.exe\napps/second.exe\napps/third.exe' ] ||
    fail "closing did not save the profile at once: $(cat "$work/profiles/Run.txt")"
wait_until 20 "the second helper to record its start" line_count_is 2 "$record"
kill -0 "$app_pid" 2>/dev/null || fail "the program exited before the third start"
wait_until 20 "the program to exit after the third start" is_gone "$app_pid"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with status $status: $(cat "$work/app.log")"
wait_until 20 "the third helper to record its start" line_count_is 3 "$record"
names=$(cut -d'|' -f1 "$record" | tr '\n' ' ')
[ "$names" = "first.exe second.exe third.exe " ] || fail "started in this order: $names"
times=($(cut -d'|' -f2 "$record"))
for i in 1 2; do
    gap=$(awk -v a="${times[0]}" -v b="${times[$i]}" 'BEGIN { printf "%.3f", b - a }')
    # Measured from the first helper's own record, which may come a little after its start; a
    # start held up by the closed window would come a whole pause late, a loaded machine's
    # helper less than half of one.
    awk -v g="$gap" -v i="$i" -v p="$pause" 'BEGIN { exit !(g >= i * p - 0.1 && g < i * p + p / 2) }' ||
        fail "start $i came ${gap}s after the first, expected $((i * pause))s"
    echo "   start $i came ${gap}s after the first"
done
x_session_stop

step "the Menu key on an entry opens its menu, and an entry dragged with the mouse moves"
x_session_start
work=$X_SESSION_DIR/work
record=$work/started.log
mkdir -p "$work/apps" "$work/profiles"
make_helper first.exe
make_helper second.exe
make_helper third.exe
printf 'apps/first.exe\napps/second.exe\napps/third.exe\n' >"$work/profiles/Menu.txt"
start_program "$work"
# From the selector to the list, whose first entry becomes current, then the second entry; the
# menu's first item is "Start This Program".
press Tab Tab Tab Down Menu
sleep 0.5
press Down Return
wait_until 10 "the entry's program to record its start" line_count_is 1 "$record"
[ "$(cut -d'|' -f1 "$record")" = second.exe ] || fail "Start This Program started $(cut -d'|' -f1 "$record")"
# The first entry, dragged below the last, goes to the end. The rows are 17 px high from 43 px
# down, and the list reaches 178 px (in the window's coordinates at 96 dpi).
xdotool mousemove --window "$window" 100 51 mousedown 1
for y in 56 62 80 110 140 150; do
    sleep 0.1
    xdotool mousemove --window "$window" 100 "$y"
done
sleep 0.3
xdotool mouseup 1
wait_until 10 "the dragged entry saved at the end ($(cat "$work/profiles/Menu.txt"))" \
    file_holds "$work/profiles/Menu.txt" $'apps/second.exe\napps/third.exe\napps/first.exe\n'
# One step for Undo.
press ctrl+z
wait_until 10 "Ctrl+Z to take the move back ($(cat "$work/profiles/Menu.txt"))" \
    file_holds "$work/profiles/Menu.txt" $'apps/first.exe\napps/second.exe\napps/third.exe\n'
line_count_is 1 "$record" || fail "a helper was started by the drag"
close_window "$work"
x_session_stop

step "a desktop entry starts its application with its arguments, in its Path"
x_session_start
work=$X_SESSION_DIR/work
record=$work/started.log
mkdir -p "$work/apps" "$work/profiles"
cat >"$work/apps/desktop helper" <<'EOF'
#!/bin/sh
printf '%s|%s|%s|%s|%s\n' "$0" "$PWD" "$#" "$1" "$2" >>"$E2E_RECORD"
EOF
chmod +x "$work/apps/desktop helper"
cat >"$work/apps/helper.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Desktop Helper
Path=$work/apps
Exec="$work/apps/desktop helper" "first argument" second
EOF
printf 'apps/helper.desktop\n' >"$work/profiles/Apps.txt"
start_program "$work"
# From the profile selector, which has the focus, to "Run EXEs with Delay".
press Tab Tab Tab Tab Tab Tab Tab Tab Tab space
wait_until 30 "the desktop entry's program to record its start" line_count_is 1 "$record"
IFS='|' read -r name dir argc first second <"$record"
[ "$name|$dir|$argc|$first|$second" = "$work/apps/desktop helper|$work/apps|2|first argument|second" ] ||
    fail "the desktop entry started $name in $dir with $argc arguments '$first' '$second'"
close_window "$work"
x_session_stop

step "a screen of 192 dpi shows the window at twice the size"
# 1920 x 1080 pixels, so that the window has room at twice its size.
x_session_start -screen 0 1920x1080x24 -dpi 192
work=$X_SESSION_DIR/work
mkdir -p "$work"
start_program "$work"
[ "$(size_of "$window")" = 900x800 ] || fail "at 192 dpi the window is $(size_of "$window"), not 900x800"
close_window "$work"
[ -d "$work/profiles" ] || fail "no profiles directory was created in the working directory"
x_session_stop

step "a screen of 144 dpi (150 %) shows the window at 1.5 times the size, not rounded to twice"
x_session_start -screen 0 1920x1080x24 -dpi 144
work=$X_SESSION_DIR/work
mkdir -p "$work"
start_program "$work"
size=$(size_of "$window")
# 675 x 600, within 10 %.
[ "${size%x*}" -ge 608 ] && [ "${size%x*}" -le 742 ] && [ "${size#*x}" -ge 540 ] &&
    [ "${size#*x}" -le 660 ] || fail "at 144 dpi the window is $size, not about 675x600"
wait_until 20 "the window inside the screen ($(where_is "$window"))" inside_screen "$window"
echo "   $size: $(where_is "$window")"
close_window "$work"
x_session_stop

step "a profile name of 223 characters leaves the window 450 px wide, and narrower at will"
long_name=$(printf 'Games and tools for the long weekend %.0s' 1 2 3 4 5 6 7)
long_name=${long_name:0:222}x
x_session_start
work=$X_SESSION_DIR/work
mkdir -p "$work/profiles"
touch "$work/profiles/$long_name.txt"
start_program "$work"
[ "$(size_of "$window")" = 450x400 ] ||
    fail "with a long profile name the window is $(size_of "$window"), not 450x400"
xdotool windowsize "$window" 300 400
wait_until 20 "the window to be narrowed" sh -c "[ \$(xdotool getwindowgeometry $window |
    sed -n 's/^ *Geometry: \([0-9]*\)x.*/\1/p') -lt 450 ]"
narrowed=$(width_of "$window")
echo "   narrowed to ${narrowed} px"
# Enter presses the focused button: Tab leads from the selector to New Profile.
press Tab Return
wait_for_dialog "New Profile"
xdotool type --delay 10 "${long_name:0:221}yz"
press Return
wait_until 20 "the second long profile" test -f "$work/profiles/${long_name:0:221}yz.txt"
timeout 20 xdotool windowactivate --sync "$window" || fail "cannot focus the window"
sleep 0.5
[ "$(width_of "$window")" = "$narrowed" ] ||
    fail "the new long profile made the window $(size_of "$window") wide, not $narrowed"
inside_screen "$window" || fail "the window left the screen: $(where_is "$window")"
close_window "$work"
x_session_stop

step "on a screen scaled to 640 x 512 (QT_SCALE_FACTOR=2) the window is moved onto the screen"
x_session_start -screen 0 1280x1024x24
work=$X_SESSION_DIR/work
mkdir -p "$work"
start_program "$work" QT_SCALE_FACTOR=2
wait_until 20 "the window inside the screen ($(where_is "$window"))" inside_screen "$window"
[ "$(size_of "$window")" = 900x800 ] || fail "the window is $(size_of "$window"), not 900x800"
echo "   $(where_is "$window")"
close_window "$work"
x_session_stop

step "on a screen of 1024 x 768 at 192 dpi (512 x 384) it is also shrunk to fit"
x_session_start -dpi 192
work=$X_SESSION_DIR/work
mkdir -p "$work"
start_program "$work"
wait_until 20 "the window inside the screen ($(where_is "$window"))" inside_screen "$window"
size=$(size_of "$window")
[ "${size%x*}" = 900 ] && [ "${size#*x}" -lt 800 ] || fail "the window is $size, not 900 wide and shrunk"
echo "   $(where_is "$window")"
close_window "$work"
x_session_stop

step "on two X screens, 640 x 360 and 1280 x 800, the window opens at its size or inside the screen"
# The screen is the one the window is on: both screens begin at (0, 0), so a screen taken from
# the window's position would be the wrong one for one of them. openbox manages the first.
x_session_start -screen 0 640x360x24 -screen 1 1280x800x24
work=$X_SESSION_DIR/work
mkdir -p "$work"
start_program "$work"
wait_until 20 "the window inside the small screen ($(where_is "$window"))" inside_screen "$window"
echo "   on the small screen: $(where_is "$window")"
close_window "$work"
first_display=$DISPLAY
(cd "$work" && exec env "${qt_env[@]}" DISPLAY="$first_display.1" "$program") >"$work/app.log" 2>&1 &
app_pid=$!
X_SESSION_PIDS+=("$app_pid")
wait_until 60 "the window on the second screen ($(cat "$work/app.log"))" window_with_title "Simple Dovrant"
window=$(window_with_title "Simple Dovrant")
# No window manager there: the first paint's fit has happened once the window is drawn.
sleep 1
[ "$(size_of "$window")" = 450x400 ] ||
    fail "on the large second screen the window is $(size_of "$window"), not 450x400"
kill "$app_pid"
wait "$app_pid" || true
x_session_stop

step "on a full disk Move Down says \"Save Failed\" and the profile stays whole (as root)"
full_disk_skipped=""
if [ "$(id -u)" -ne 0 ]; then
    full_disk_skipped="mounting a tmpfs needs root"
else
    x_session_start
    work=$X_SESSION_DIR/work
    mkdir -p "$work/apps" "$work/profiles"
    if ! mount -t tmpfs -o size=64k tmpfs "$work/profiles"; then
        full_disk_skipped="the system refused a tmpfs"
        x_session_stop
    fi
fi
if [ -n "$full_disk_skipped" ]; then
    echo "   skipped: $full_disk_skipped"
else
    touch "$work/apps/one" "$work/apps/two" "$work/apps/three"
    three=$'apps/one\napps/two\napps/three\n'
    printf '%s' "$three" >"$work/profiles/Full.txt"
    start_program "$work"
    # Whole pages, then byte by byte to the last one.
    dd if=/dev/zero of="$work/profiles/filler" bs=4096 2>/dev/null || true
    dd if=/dev/zero of="$work/profiles/filler" bs=1 oflag=append conv=notrunc 2>/dev/null || true
    # From the selector to the list (its first entry becomes current), then to Move Down.
    press Tab Tab Tab Tab Tab Tab Tab space
    wait_for_dialog "Save Failed"
    press Return
    [ "$(cat "$work/profiles/Full.txt"; echo .)" = "$three." ] ||
        fail "the full disk changed Full.txt: $(od -c "$work/profiles/Full.txt")"
    # With room again, the close saves the move that could not be saved.
    rm "$work/profiles/filler"
    close_window "$work"
    [ "$(cat "$work/profiles/Full.txt"; echo .)" = $'apps/two\napps/one\napps/three\n.' ] ||
        fail "the close did not save the move: $(od -c "$work/profiles/Full.txt")"
    umount "$work/profiles"
    x_session_stop
fi

echo "PASS: the window started the programs and a desktop entry, started one from its menu, moved a dragged entry, created a profile, saved on close, let a sequence finish after it closed, fitted its screen and kept a profile whole on a full disk"
