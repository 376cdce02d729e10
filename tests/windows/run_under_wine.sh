#!/bin/sh
# Runs a cross-built Windows console program under wine, headless, in a wine prefix of its own
# that is made afresh for each run (the first start of wine in it takes about 10 s).
#   run_under_wine.sh <wine64> <wineserver> <prefix folder> <program.exe>
set -u
wine=$1
wineserver=$2
prefix=$3
program=$4

rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No Mono or Gecko installer is offered while the prefix is made, and no window is opened; and
# no shortcut saved in the prefix's Start Menu becomes a menu entry of the Linux desktop
# (winemenubuilder would write those into the real home folder).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

# Make the prefix first and wait until wine has finished setting it up: a program started while
# wineboot still updates the prefix in the background can fail at random (seen: a start of a
# file with a non-ASCII path failing with error 1359).
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w 2>/dev/null

"$wine" "$program"
status=$?
# Whatever the program started in this prefix ends with the test. The prefix takes some
# 700 MB; it is kept only when the test failed, to look into.
"$wineserver" -k 2>/dev/null
"$wineserver" -w 2>/dev/null
[ $status -eq 0 ] && rm -rf "$prefix"
exit $status
