#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Runs a cross-built Qt Test program under wine and prints its report: a console program's
# output under wine does not always reach the Linux side whole, a report written to a file does.
#   qt_test_report.sh REPORT EMULATOR... PROGRAM.exe [ARGUMENTS...]
# Exits with the test program's status.
report=$1
shift
rm -f "$report"
status=0
"$@" -o "$report,txt" || status=$?
[ -f "$report" ] && cat "$report"
exit $status
