// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Waiting for a started program's window: whether it can be done here, and (added beside it)
// the watch itself. On X11 (and under XWayland) a window counts once it is a mapped top-level
// window whose _NET_WM_PID is the process or one it started (window_wait_x11.cpp); on Windows
// once the process is idle for input and has a visible top-level window (window_wait_win.cpp).
// No Qt in this interface.

#include <cstdint>
#include <memory>
#include <vector>

enum class WindowWaitSupport {
    available,
    // A Wayland session without X11: its own clients' windows cannot be told apart.
    wayland_session,
    // No display at all.
    no_display,
};

// Whether a run can wait for windows in this session.
WindowWaitSupport window_wait_support();

// What a watch has seen of its process.
enum class WindowWatchState {
    waiting, // no window yet, and the process runs
    shown,   // a window of the process, or of one it started, counts
    ended,   // the process has ended without one
    lost,    // the display went away (the X server closed the connection): no window can come
};

// Why a watch could not begin.
enum class WindowWatchProblem {
    none,
    no_library,    // libxcb cannot be loaded
    no_connection, // the X server does not answer
};

// Watches for the first window of a process that start_detached started (process_id, from its
// StartResult) or of one it started, and for its end. Meant for an event loop: the caller
// waits for one of descriptors() to become readable (or, when poll_milliseconds() is above 0,
// for that long at most) and then calls check(), which takes in everything that happened and
// says what it makes of it.
//
// On X11 a window counts once it is mapped and viewable, a window of the client's own (not
// override-redirect, not input-only) whose _NET_WM_PID is the process or one of its
// descendants (found by their parents in /proc); the watch makes a connection of its own, to
// the server of DISPLAY, selects the creation and mapping of top-level windows on the root
// window, and follows each new one, so that a window counts the moment the server reports it.
// libxcb is loaded with dlopen when the first watch is made, not with the program. The end is
// the process's pidfd becoming readable (without pidfds, the process table asked every 20 ms).
//
// On Windows a window counts once it is a visible top-level window (EnumWindows) of the process
// or of one it started (their parents from a toolhelp snapshot), and the process it belongs to
// is idle for input (WaitForInputIdle; a console program, which has no input queue, is taken as
// idle); asked every 15 ms.
class WindowWatch {
  public:
    explicit WindowWatch(std::int64_t process_id);
    ~WindowWatch();
    WindowWatch(const WindowWatch &) = delete;
    WindowWatch &operator=(const WindowWatch &) = delete;

    // Why the watch could not begin; none when it watches.
    WindowWatchProblem problem() const;
    // The descriptors that become readable when check() may find something new.
    const std::vector<int> &descriptors() const;
    // How often check() must be called besides, in milliseconds; 0: only when a descriptor is
    // readable.
    int poll_milliseconds() const;
    // What the watch makes of everything that has happened up to now. Once it is not waiting,
    // it stays as it is.
    WindowWatchState check();

  private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};
