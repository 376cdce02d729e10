#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# The real window as a screen reader finds it: the program under Xvfb with Qt's accessibility on,
# in a D-Bus session of its own (dbus-run-session, which starts the AT-SPI bus on demand), and
# every control read through AT-SPI (atspi_controls.py): each has a role and a name. With
# atspi_run.py as READER, a run of three programs followed as a screen reader follows it.
#   run_atspi.sh PROGRAM [READER]
# Exits 77 (a skip for CTest) when a tool it needs is missing; every wait is bounded.
set -euo pipefail
program=$(realpath "$1")
reader=${2:-atspi_controls.py}
here=$(cd "$(dirname "$0")" && pwd)
script=$here/$(basename "$0")

if [ -z "${DOVRANT_ATSPI_SESSION:-}" ]; then
    # shellcheck source=x_session.sh
    source "$here/x_session.sh"
    missing=$(x_session_tools_missing)
    command -v dbus-run-session >/dev/null || missing="$missing dbus-run-session (dbus-daemon)"
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi-bus-launcher (at-spi2-core)"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing="$missing pyatspi (python3-pyatspi)"
    if [ -n "$missing" ]; then
        echo "SKIP: missing $missing (scripts/deps.sh test installs them)"
        exit 77
    fi
    x_session_start
    work=$X_SESSION_DIR/work
    mkdir -p "$work/profiles"
    touch "$work/apps.exe"
    printf '%s\n' "$work/apps.exe" >"$work/profiles/Work.txt"
    if [ "$reader" = atspi_run.py ]; then
        # The first profile, current at start-up: three programs that end at once.
        for name in one two three; do
            printf '#!/bin/sh\nexit 0\n' >"$work/$name"
            chmod +x "$work/$name"
            printf '%s\n' "$work/$name" >>"$work/profiles/A run.txt"
        done
    fi
    set +e
    (cd "$work" && DOVRANT_ATSPI_SESSION=1 timeout 150 dbus-run-session -- bash "$script" "$program" "$reader")
    status=$?
    set -e
    [ "$status" -eq 0 ] || x_session_fail "the window as AT-SPI reads it, by $reader (status $status)"
    echo "PASS: the window as a screen reader finds it ($reader)"
    exit 0
fi

# Inside the D-Bus session, in the working directory with the profiles. The reader starts the
# AT-SPI bus on demand; it looks only once the window is on the screen. Started after the bus
# was up, in this session of root's, the program never came onto the bus (twice in two tries):
# so the bus is started by the reader, after the program.
env LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= QT_ACCESSIBILITY=1 \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >app.log 2>&1 &
app=$!
# shellcheck source=x_session.sh
source "$here/x_session.sh"
wait_until 60 "the window \"Simple Dovrant\" on the screen" window_with_title "Simple Dovrant"
set +e
/usr/bin/python3 "$here/$reader" "$app"
status=$?
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
set -e
[ "$status" -eq 0 ] || cat app.log
exit "$status"
