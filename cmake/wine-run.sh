#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Runs a cross-built Windows program under wine64: CTest's way into programs built with
# cmake/mingw-w64-x86_64.cmake, which names this script as the emulator of every target.
#   wine-run.sh [--test] <DLL folder>... -- <program.exe> [arguments...]
# The DLL folders (Qt's bin, the MinGW-w64 runtime) are put on wine's PATH, so that a program
# finds its DLLs where the build left them. The wine prefix is $WINEPREFIX when set, else one
# kept in the user's cache, made on first use (about 12 s) and reused; a test that needs a
# prefix of its own sets WINEPREFIX. WINE64 and WINESERVER name wine's programs when they are
# not the ones on PATH. No Mono or Gecko installer is offered, and no shortcut made in the
# prefix becomes a menu entry of the Linux desktop. Wine needs an X display for
# windows and consoles, even with Qt's offscreen platform: without DISPLAY, the program gets
# an Xvfb of its own while it runs (for many programs in a row, as CTest runs them, one Xvfb
# for all is faster: xvfb-run -a ctest).
#
# --test: the program is one of the tests, which note that they came to their own end
# (tests/finish_note.cpp). Under wine a program whose wine server ends under it (wineserver
# crashing, which wine 8 does now and then with many programs watching folders at once) either
# exits with 0, as if it had passed, or waits on the ended server for ever (with its main
# thread gone or still there); the latter is ended here. Either way it was ended by wine, not
# by itself: it runs once more, and fails if wine ends it again. Its output reaches the caller
# through files, written out when it has ended: wine's own processes, which the first program of
# a session brings up (services.exe, explorer.exe), keep what that program writes to open, and
# CTest waits until nothing holds a test's output open; after a crash of the server they never
# end.
set -eu
test_mode=
if [ "${1:-}" = --test ]; then
    test_mode=1
    shift
fi
winepath_list=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    winepath_list="$winepath_list${winepath_list:+;}Z:$(printf '%s' "$1" | tr / '\\')"
    shift
done
[ $# -gt 0 ] && shift

wine=${WINE64:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
wineserver=${WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/simple-dovrant/wine-prefix}"
# DOVRANT_WINE_HOME: a home folder of the program's own, for a test whose Recycle Bin must not
# be the user's. Wine keeps its Recycle Bin in the freedesktop Trash of $HOME (it reads no
# XDG_DATA_HOME); that Trash is emptied before each run, so every run starts alike. The prefix
# stays the one named above.
if [ -n "${DOVRANT_WINE_HOME:-}" ]; then
    rm -rf "$DOVRANT_WINE_HOME/.local/share/Trash"
    mkdir -p "$DOVRANT_WINE_HOME/.local/share"
    export HOME="$DOVRANT_WINE_HOME"
fi
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
export WINEPATH="$winepath_list${WINEPATH:+;$WINEPATH}"
# Wine leaves the Linux side's QT_* variables out of a Windows program's environment (they are
# meant for the Linux Qt) and hands on each WINEQT_* one as QT_* instead: the variables a test
# sets for Qt (QT_QPA_PLATFORM=offscreen, QT_SCALE_FACTOR) reach the program that way.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "value=\${$name}"
    export "WINE$name=$value"
done

# One test at a time sets a new prefix up; the others wait for it, since a program started
# while wineboot still works on the prefix can fail at random.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -f "$WINEPREFIX/.dovrant-ready" ]; then
        "$wine" wineboot --init >/dev/null 2>&1 || true
        "$wineserver" -w 2>/dev/null || true
        touch "$WINEPREFIX/.dovrant-ready"
    fi
) 9>"$WINEPREFIX.lock"

# run_test <program.exe> [arguments...]: the program as a test (--test).
run_test() {
    output=$(mktemp -d)
    note=$output/finished
    wine_pid=
    trap 'kill "$wine_pid" 2>/dev/null; show_output; rm -rf "$output"; exit 143' TERM INT
    attempt=1
    while :; do
        rm -f "$note"
        DOVRANT_FINISH_NOTE="Z:$(printf '%s' "$note" | tr / '\\')" "$wine" "$@" \
            >"$output/stdout" 2>"$output/stderr" &
        wine_pid=$!
        ended_by_wine=
        wait_for_wine
        test_status=0
        wait "$wine_pid" || test_status=$?
        show_output
        if [ -z "$ended_by_wine" ] && { [ "$test_status" -ne 0 ] || [ -f "$note" ]; }; then
            break
        fi
        echo "wine-run.sh: $1 did not come to its own end: wine ended it" >&2
        if [ "$attempt" -ge 2 ]; then
            test_status=1
            break
        fi
        attempt=$((attempt + 1))
        echo "wine-run.sh: running it once more" >&2
    done
    trap - TERM INT
    rm -rf "$output"
    return "$test_status"
}
# Waits until the program has ended, without reaping it. A program that outlives its wine server
# by 5 s, or whose main thread has gone for 5 s while other threads of it still wait, is ended
# and noted as ended by wine: a client of a server that has gone waits on it for ever, even when
# another program has started a new server for the prefix since.
wait_for_wine() {
    waited=0
    server=
    while :; do
        state=$(sed 's/.*) \(.\).*/\1/' "/proc/$wine_pid/stat" 2>/dev/null || true)
        threads=$(sed -n 's/^Threads:[[:space:]]*//p' "/proc/$wine_pid/status" 2>/dev/null || true)
        [ -n "$state" ] || return 0
        [ "$state" != Z ] || [ "${threads:-1}" -gt 1 ] || return 0
        [ -n "$server" ] || server=$(prefix_server)
        if [ "$state" = Z ] || { [ -n "$server" ] && ! kill -0 "$server" 2>/dev/null; }; then
            waited=$((waited + 1))
            if [ "$waited" -ge 25 ]; then
                ended_by_wine=1
                kill -KILL "$wine_pid" 2>/dev/null || true
                return 0
            fi
        fi
        sleep 0.2
    done
}
# The process id of the wine server of $WINEPREFIX, if one runs: the one whose folder (its
# working directory) is named after the prefix's device and inode numbers.
prefix_server() {
    name=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX")) || return 0
    for pid in $(pgrep wineserver || true); do
        case $(readlink "/proc/$pid/cwd" 2>/dev/null || true) in
        */"$name") echo "$pid" && return 0 ;;
        esac
    done
}
show_output() {
    cat "$output/stdout" 2>/dev/null || true
    cat "$output/stderr" >&2 2>/dev/null || true
}

status=0
if [ -n "${DISPLAY:-}" ] || ! command -v Xvfb >/dev/null; then
    [ -n "$test_mode" ] || exec "$wine" "$@"
    run_test "$@" || status=$?
    exit $status
fi
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
tries=0
while [ ! -s "$display_file" ] && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
export DISPLAY=":$(head -n 1 "$display_file")"
if [ -n "$test_mode" ]; then
    run_test "$@" || status=$?
else
    "$wine" "$@" || status=$?
fi
# Wine's own processes (its desktop among them) hold the display until the prefix is idle.
"$wineserver" -w 2>/dev/null || true
exit $status
