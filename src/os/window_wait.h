// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Waiting for a started program's window: whether it can be done here, and (added beside it)
// the watch itself. On X11 (and under XWayland) a window counts once it is a mapped top-level
// window whose _NET_WM_PID is the process or one it started (window_wait_x11.cpp); on Windows
// once the process is idle for input and has a visible top-level window (window_wait_win.cpp).
// No Qt in this interface.

enum class WindowWaitSupport {
    available,
    // A Wayland session without X11: its own clients' windows cannot be told apart.
    wayland_session,
    // No display at all.
    no_display,
};

// Whether a run can wait for windows in this session.
WindowWaitSupport window_wait_support();
