# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# A private X session for driving the real window: Xvfb on a free display, openbox as the window
# manager (so that windows get focus and Alt+F4 closes them, as on a desktop), and helpers with
# bounded waits. Sourced by tests/e2e/run_e2e.sh and scripts/screenshot.sh; run_wayland.sh takes
# its waits and its ending of what it started.
#
#   x_session_tools_missing     prints the missing tools, if any
#   x_session_start [XVFB_ARGS] starts the session (1024 x 768 at 96 dpi unless XVFB_ARGS say
#                               otherwise); sets DISPLAY, X_SESSION_DIR
#   x_session_stop              ends everything the session started (also on EXIT)
#   wait_until SECONDS WHAT CMD polls CMD every 0.1 s; fails with WHAT after SECONDS
#   wait_until_or SECONDS CMD   the same, but returns false after SECONDS
#   window_with_title TITLE     prints the id of the visible window named exactly TITLE

X_SESSION_TOOLS=(Xvfb openbox xdotool xprop import identify timeout)

x_session_tools_missing() {
    local tool missing=()
    for tool in "${X_SESSION_TOOLS[@]}"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    echo "${missing[*]}"
}

x_session_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || x_session_fail "waited ${seconds}s for $what"
        sleep 0.1
    done
}

# Like wait_until, but returns false instead of failing when SECONDS have passed.
wait_until_or() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

window_with_title() {
    timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

X_SESSION_PIDS=()

x_session_stop() {
    local pid
    for pid in "${X_SESSION_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${X_SESSION_PIDS[@]}"; do
        timeout 10 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    done
    X_SESSION_PIDS=()
    [ -n "${X_SESSION_DIR:-}" ] && rm -rf "$X_SESSION_DIR"
    X_SESSION_DIR=
}

x_session_start() {
    X_SESSION_DIR=$(mktemp -d)
    trap x_session_stop EXIT
    # Xvfb picks the first free display itself and writes its number once it accepts clients.
    # A screen of 96 dpi (Xvfb's own is 100), where Qt scales by 1, unless XVFB_ARGS give
    # another -dpi: Qt scales windows by the screen's dpi over 96, fractions included.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp "$@" \
        3>"$X_SESSION_DIR/display" 2>"$X_SESSION_DIR/xvfb.log" &
    X_SESSION_PIDS+=($!)
    wait_until 30 "Xvfb to start ($(cat "$X_SESSION_DIR/xvfb.log" 2>/dev/null))" \
        grep -q . "$X_SESSION_DIR/display"
    export DISPLAY=":$(head -n 1 "$X_SESSION_DIR/display")"

    # The window manager and the programs under test get a home of their own, so that no
    # configuration of the person running the test takes part.
    export HOME=$X_SESSION_DIR/home XDG_CONFIG_HOME=$X_SESSION_DIR/home/.config
    export XDG_RUNTIME_DIR=$X_SESSION_DIR/runtime
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    start_openbox
    local deadline=$((SECONDS + 30))
    until openbox_ready >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] ||
            x_session_fail "waited 30s for openbox to manage the screen: $(cat "$X_SESSION_DIR/openbox.log")"
        sleep 0.1
    done
}

start_openbox() {
    openbox --sm-disable >>"$X_SESSION_DIR/openbox.log" 2>&1 &
    X_SESSION_OPENBOX=$!
    X_SESSION_PIDS+=($!)
}

# Whether openbox manages the screen. Should it have ended before it did (seen once, with the
# whole suite running), it is started again; its log tells why, should it never get there.
openbox_ready() {
    if ! kill -0 "$X_SESSION_OPENBOX" 2>/dev/null; then
        echo "openbox ended before it managed the screen; starting it again" >>"$X_SESSION_DIR/openbox.log"
        start_openbox
        return 1
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Environment for a Qt program in the session: the X platform, Qt's own dialogs (no desktop
# theme), and no accessibility bus to wait for.
qt_env=(QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= QT_ACCESSIBILITY=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0)
