#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Runs a cross-built Windows console test program under wine, headless, in a wine prefix of its
# own that is made afresh for each run (the first start of wine in it takes about 10 s), through
# cmake/wine-run.sh --test: the program passes only when it exits with 0 having come to its own
# end, and one that wine ends (its wine server crashing) runs once more.
#   run_under_wine.sh <wine64> <wineserver> <prefix folder> <program.exe>
set -u
wine=$1
wineserver=$2
prefix=$3
program=$4

rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX="$prefix"
# No Mono or Gecko installer is offered while the prefix is made (wine-run.sh makes it, and
# waits until wine has finished setting it up), and no shortcut saved in the prefix's Start Menu
# becomes a menu entry of the Linux desktop (winemenubuilder would write those into the real home
# folder). No window reaches the user's display: wine-run.sh gives the program an Xvfb of its own.
unset DISPLAY WAYLAND_DISPLAY

wine_run=$(dirname "$0")/../../cmake/wine-run.sh
WINE64="$wine" WINESERVER="$wineserver" sh "$wine_run" --test -- "$program"
status=$?
# Whatever the program started in this prefix ends with the test. The prefix takes some
# 700 MB; it is kept only when the test failed, to look into.
"$wineserver" -k 2>/dev/null
"$wineserver" -w 2>/dev/null
[ $status -eq 0 ] && rm -rf "$prefix" "$prefix.lock"
exit $status
