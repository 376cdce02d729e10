// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Waiting for a started program's window on X11.

#include "os/window_wait.h"

#include <cstdlib>

namespace {

bool is_set(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

} // namespace

WindowWaitSupport window_wait_support()
{
    // Under XWayland, DISPLAY is set as well: the X11 clients' windows are known.
    if (is_set("DISPLAY"))
        return WindowWaitSupport::available;
    return is_set("WAYLAND_DISPLAY") ? WindowWaitSupport::wayland_session
                                     : WindowWaitSupport::no_display;
}
