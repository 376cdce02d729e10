#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# End-to-end test of the command line's failure box: `simple-dovrant --run` started as from a
# menu entry (standard error not a terminal) on an X display, with a profile whose first
# program cannot start. The box "Error" must come only after the last start, the program must
# wait for it, and end with status 1 once a person has closed it with the keyboard. Then the
# same for a profile that is not there, which ends with status 2; and for it again with the
# platform left to choose, where Wayland would come first but no compositor answers (the box
# comes on the X display) or only platforms without a server are there (no box, no abort).
#   run_cli_box.sh PROGRAM
# Exits 77 (a skip for CTest) when a tool it needs is missing; every wait is bounded.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"

missing=$(x_session_tools_missing)
if [ -n "$missing" ]; then
    echo "SKIP: missing $missing (scripts/deps.sh test installs them)"
    exit 77
fi
fail() { x_session_fail "$@"; }
is_gone() { ! kill -0 "$1" 2>/dev/null; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Whether bin/program has been started. Its file shows that it has run; until then (the shell
# can take a while to get to it on a busy machine) the started program is a child of the
# launcher, running or ended and not yet collected. The file is looked at again last, as the
# program may run to its end and be collected between the first two looks.
last_program_started() {
    [ -f "$work/started" ] || [ -n "$(ps -o pid= --ppid "$app_pid")" ] || [ -f "$work/started" ]
}

x_session_start
work=$X_SESSION_DIR/work
mkdir -p "$work/profiles" "$work/bin"
touch "$work/bin/not-a-program"
printf '#!/bin/sh\ntouch "%s/started"\n' "$work" >"$work/bin/program"
chmod +x "$work/bin/program"
printf 'bin/not-a-program\nbin/program\n' >"$work/profiles/Work.txt"

(cd "$work" && exec env "${qt_env[@]}" "$program" --run Work --delay 1) 2>"$work/stderr" &
app_pid=$!
X_SESSION_PIDS+=("$app_pid")
wait_until 30 "the box \"Error\" ($(cat "$work/stderr"))" window_with_title Error
box=$(window_with_title Error)
last_program_started || fail "the box came before the last start"
grep -qx "simple-dovrant: Cannot start 'bin/not-a-program': Error 13: Permission denied" \
    "$work/stderr" || fail "standard error holds: $(cat "$work/stderr")"
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the program did not wait for the box to be closed"

wait_until 20 "the box to have the keyboard focus" is_active "$box"
xdotool key --clearmodifiers Return
wait_until 20 "the program to end once the box was closed" is_gone "$app_pid"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 1 ] || fail "the program ended with status $status, not 1"
echo "PASS: the box came after the last start and the program ended with status 1 when it closed"

# A login entry of a profile renamed or deleted by hand: the missing profile gets the box too.
(cd "$work" && exec env "${qt_env[@]}" "$program" --run Gone --delay 1) 2>"$work/stderr" &
app_pid=$!
X_SESSION_PIDS+=("$app_pid")
wait_until 30 "the box \"Error\" for the missing profile ($(cat "$work/stderr"))" \
    window_with_title Error
box=$(window_with_title Error)
grep -qx "simple-dovrant: No profile 'Gone' in $(cd "$work" && pwd -P)/profiles" "$work/stderr" ||
    fail "standard error holds: $(cat "$work/stderr")"
wait_until 20 "the box to have the keyboard focus" is_active "$box"
xdotool key --clearmodifiers Return
wait_until 20 "the program to end once the box was closed" is_gone "$app_pid"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 2 ] || fail "the program ended with status $status, not 2"
echo "PASS: a missing profile was shown in a box, and the program ended with status 2 when it closed"

# The platform the box is shown on is chosen before Qt is: where Wayland comes first but no
# compositor answers, the box comes on the X display; where only a platform without a server
# is asked for, there is no box at all and no abort. Each row: the environment, then whether a
# box comes. WAYLAND_DISPLAY names a socket where nothing listens.
rows=(
    "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-gone|box"
    "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=wayland-gone|box"
    "XDG_SESSION_TYPE=x11 WAYLAND_DISPLAY=wayland-gone|box"
    "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-gone|none"
    "DISPLAY=:9871 WAYLAND_DISPLAY=wayland-gone|none"
)
# qt_env without its platform.
unchosen_env=()
for setting in "${qt_env[@]}"; do
    [ "${setting%%=*}" = QT_QPA_PLATFORM ] || unchosen_env+=("$setting")
done
for row in "${rows[@]}"; do
    IFS='|' read -r settings expected <<<"$row"
    read -r -a settings_list <<<"$settings"
    (cd "$work" && exec env -u QT_QPA_PLATFORM "${unchosen_env[@]}" "${settings_list[@]}" \
        "$program" --run Gone) 2>"$work/stderr" &
    app_pid=$!
    X_SESSION_PIDS+=("$app_pid")
    if [ "$expected" = box ]; then
        if ! wait_until_or 60 window_with_title Error; then
            state="has ended"
            kill -0 "$app_pid" 2>/dev/null && state="still runs"
            fail "waited 60s for the box with $settings: the program $state;" \
                "it wrote: $(cat "$work/stderr")"
        fi
        box=$(window_with_title Error)
        wait_until 20 "the box to have the keyboard focus" is_active "$box"
        xdotool key --clearmodifiers Return
    fi
    wait_until 20 "the program to end with $settings" is_gone "$app_pid"
    status=0
    wait "$app_pid" || status=$?
    [ "$status" -eq 2 ] || fail "with $settings the program ended with status $status, not 2"
    grep -qx "simple-dovrant: No profile 'Gone' in $(cd "$work" && pwd -P)/profiles" "$work/stderr" ||
        fail "with $settings standard error holds: $(cat "$work/stderr")"
    [ "$expected" = box ] || [ "$(wc -l <"$work/stderr")" -eq 1 ] ||
        fail "with $settings standard error holds more: $(cat "$work/stderr")"
    echo "PASS: with $settings: $expected, status 2"
done
