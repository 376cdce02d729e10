#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Simple Dovrant authors

# Runs a Qt Test program of the window on X11 rather than on the offscreen platform: in an X
# session of its own (Xvfb and openbox, x_session.sh), where windows get the window manager's
# frames and the fonts are the X platform's.
#   run_qt_test_x11.sh PROGRAM [TEST FUNCTION...]
# Exits 77 (a skip for CTest) when a tool it needs is missing.
set -euo pipefail
program=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"
missing=$(x_session_tools_missing)
if [ -n "$missing" ]; then
    echo "SKIP: missing $missing (scripts/deps.sh test installs them)"
    exit 77
fi
x_session_start
status=0
# Without OpenGL, as the program's own start-up sets it for its windows (a Qt Test program does
# not go through it): GLX would load the system's OpenGL driver, whose allocations the
# sanitizers' run finds unreachable at exit once the driver is unloaded.
env "${qt_env[@]}" QT_XCB_GL_INTEGRATION=none "$program" "$@" || status=$?
exit "$status"
