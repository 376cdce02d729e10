#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# cmake/wine-run.sh --test, which every Windows test runs under: a test's own status is passed
# on as it is, and a program that exits with 0 without having noted its own end (tests/
# finish_note.cpp), as one does whose wine server ended under it, runs once more and then fails.
#   check_wine_run.sh <wine-run.sh>
set -u
wine_run=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
fail() {
    echo "FAIL: $*"
    cat "$errors"
    exit 1
}
ended_by_wine="did not come to its own end"

sh "$wine_run" --test -- cmd /c exit 3 2>"$errors"
status=$?
[ "$status" -eq 3 ] || fail "a test that exited with 3 came out with $status"
! grep -q "$ended_by_wine" "$errors" || fail "a test that failed by itself was taken as ended by wine"
echo "PASS a test's own failure is passed on once"

sh "$wine_run" --test -- cmd /c exit 0 2>"$errors"
status=$?
[ "$status" -ne 0 ] || fail "a program that exited with 0 without its note passed"
[ "$(grep -c "$ended_by_wine" "$errors")" -eq 2 ] || fail "it was not run exactly twice"
echo "PASS a program that exits with 0 without its note runs twice, then fails"
