#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# End-to-end test of the program's languages: the real program under Xvfb, in the language of
# LANG as a desktop session sets it.
# - LANG=de_DE.UTF-8: the window is German (its "New Profile" opens "Neues Profil"), the delete
#   question's buttons are Qt's own German ("&Ja": Alt+J deletes), and --help is German, Qt's
#   "Optionen:" among it; --run's box for a person on the display is titled "Fehler".
# - LANG=ar_EG.UTF-8: the window is mirrored: the top row's left end is its last button,
#   "Delete Profile", where from left to right it is the label "Select Profile:".
# - LANG=C, C.UTF-8 and en_*: today's English, byte for byte alike.
#   run_e2e_languages.sh PROGRAM
# Exits 77 (a skip for CTest) when a tool it needs is missing; every wait is bounded.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"

missing=$(x_session_tools_missing)
qt_de=$(ls /usr/share/qt5/translations/qtbase_de.qm 2>/dev/null || true)
[ -n "$qt_de" ] || missing="$missing qttranslations5-l10n"
if [ -n "$missing" ]; then
    echo "SKIP: missing $missing (scripts/deps.sh test installs them)"
    exit 77
fi
fail() { x_session_fail "$@"; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
is_gone() { ! kill -0 "$1" 2>/dev/null; }
profile_count_is() { [ "$(find "$work/profiles" -name '*.txt' | wc -l)" -eq "$1" ]; }
# The visible windows of process $1, one a line.
windows_of() { timeout 5 xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
window_count_is() { [ "$(windows_of "$1" | wc -l)" -eq "$2" ]; }

x_session_start
work=$X_SESSION_DIR/work
mkdir -p "$work/profiles"
touch "$work/program"
make_profiles() {
    rm -f "$work"/profiles/*.txt
    echo "$work/program" >"$work/profiles/Work.txt"
    echo "$work/program" >"$work/profiles/Other.txt"
}

# Starts the program with the environment given; sets app_pid and window.
start_window() {
    (cd "$work" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${qt_env[@]}" "$@" "$program") \
        >"$work/app.log" 2>&1 &
    app_pid=$!
    X_SESSION_PIDS+=("$app_pid")
    wait_until 30 "the window ($(cat "$work/app.log"))" window_with_title "Simple Dovrant"
    window=$(window_with_title "Simple Dovrant")
    timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    wait_until 10 "the window to have the keyboard focus" is_active "$window"
    sleep 0.5
}
close_window() {
    xdotool key --clearmodifiers alt+F4
    wait_until 10 "the window to close" is_gone "$app_pid"
}

echo "-- German"
make_profiles
start_window LANG=de_DE.UTF-8
# The selector has the focus; the next control is "New Profile", in German.
xdotool key --clearmodifiers Tab space
wait_until 10 "the dialog \"Neues Profil\"" window_with_title "Neues Profil"
xdotool key --clearmodifiers Escape
wait_until 10 "the dialog to close" window_count_is "$app_pid" 1
# "Delete Profile": the question, answered with Qt's German "&Ja".
xdotool key --clearmodifiers Tab space
# (xdotool's patterns match bytes: "ö" as two.)
wait_until 10 "the question \"Profil löschen\"" window_with_title "Profil l.*schen"
question=$(window_with_title "Profil l.*schen")
wait_until 10 "the question to have the keyboard focus" is_active "$question"
xdotool key --clearmodifiers alt+j
wait_until 10 "Alt+J (\"&Ja\") to delete the profile" profile_count_is 1
close_window
echo "PASS: the window and the delete question speak German"

help_de=$(cd "$work" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$program" --help)
grep -qx "Optionen:" <<<"$help_de" || fail "--help holds no Qt's \"Optionen:\": $help_de"
grep -q "Die Programme des Profils <Name> starten, dann beenden." <<<"$help_de" ||
    fail "--help is not German: $help_de"
echo "PASS: --help speaks German"

# --run's box, for a person on the display: its title is German too, though the command line's
# own application is gone when the box is made.
(cd "$work" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${qt_env[@]}" LANG=de_DE.UTF-8 \
    "$program" --run Gone) >"$work/run.log" 2>&1 &
app_pid=$!
X_SESSION_PIDS+=("$app_pid")
wait_until 30 "the box \"Fehler\" ($(cat "$work/run.log"))" window_with_title Fehler
box=$(window_with_title Fehler)
grep -q "Kein Profil" "$work/run.log" || fail "--run's report is not German: $(cat "$work/run.log")"
wait_until 20 "the box to have the keyboard focus" is_active "$box"
xdotool key --clearmodifiers Return
wait_until 20 "the program to end once the box was closed" is_gone "$app_pid"
echo "PASS: --run's box is titled in German"

echo "-- English"
help_c=$(cd "$work" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "$program" --help)
grep -qx "Options:" <<<"$help_c" && grep -q "Show this help and exit." <<<"$help_c" ||
    fail "--help under LANG=C: $help_c"
for lang in C.UTF-8 en_US.UTF-8 en_GB.UTF-8 en_IN; do
    help=$(cd "$work" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$lang "$program" --help)
    [ "$help" = "$help_c" ] || fail "--help under LANG=$lang is not LANG=C's: $help"
    # No display: the report goes to standard error alone, with no box.
    error=$(cd "$work" && env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$lang "$program" --run Gone 2>&1 || true)
    [ "$error" = "simple-dovrant: No profile 'Gone' in $(cd "$work" && pwd -P)/profiles" ] ||
        fail "--run under LANG=$lang: $error"
done
make_profiles
start_window LANG=C
xdotool key --clearmodifiers Tab space
wait_until 10 "the dialog \"New Profile\"" window_with_title "New Profile"
xdotool key --clearmodifiers Escape
wait_until 10 "the dialog to close" window_count_is "$app_pid" 1
# Left to right: the top row's left end is the label, which a click leaves alone.
xdotool mousemove --window "$window" 25 25 click 1
sleep 1
window_count_is "$app_pid" 1 || fail "a click on the label opened: $(windows_of "$app_pid")"
close_window
echo "PASS: LANG=C, C.UTF-8 and en_* speak the same English"

echo "-- Arabic"
make_profiles
start_window LANG=ar_EG.UTF-8
# Right to left: the top row's left end is "Delete Profile", whose click asks.
xdotool mousemove --window "$window" 25 25 click 1
wait_until 10 "a click at the top row's left end to open the delete question" \
    window_count_is "$app_pid" 2
xdotool key --clearmodifiers Escape
wait_until 10 "the question to close" window_count_is "$app_pid" 1
profile_count_is 2 || fail "Escape deleted the profile"
close_window
echo "PASS: the Arabic window is mirrored"
