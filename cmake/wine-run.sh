#!/bin/sh
# Runs a cross-built Windows program under wine64: CTest's way into programs built with
# cmake/mingw-w64-x86_64.cmake, which names this script as the emulator of every target.
#   wine-run.sh <DLL folder>... -- <program.exe> [arguments...]
# The DLL folders (Qt's bin, the MinGW-w64 runtime) are put on wine's PATH, so that a program
# finds its DLLs where the build left them. The wine prefix is $WINEPREFIX when set, else one
# kept in the user's cache, made on first use (about 12 s) and reused; a test that needs a
# prefix of its own sets WINEPREFIX. No Mono or Gecko installer is offered, and no shortcut
# made in the prefix becomes a menu entry of the Linux desktop. Wine needs an X display for
# windows and consoles, even with Qt's offscreen platform: without DISPLAY, the program gets
# an Xvfb of its own while it runs (for many programs in a row, as CTest runs them, one Xvfb
# for all is faster: xvfb-run -a ctest).
set -eu
winepath_list=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    winepath_list="$winepath_list${winepath_list:+;}Z:$(printf '%s' "$1" | tr / '\\')"
    shift
done
[ $# -gt 0 ] && shift

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/simple-dovrant/wine-prefix}"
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

if [ -n "${DISPLAY:-}" ] || ! command -v Xvfb >/dev/null; then
    exec "$wine" "$@"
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
status=0
"$wine" "$@" || status=$?
# Wine's own processes (its desktop among them) hold the display until the prefix is idle.
"$wineserver" -w 2>/dev/null || true
exit $status
