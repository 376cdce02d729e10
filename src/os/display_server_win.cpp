// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Windows has neither: its platform draws on the desktop of the session, which is always there.

#include "os/display_server.h"

bool x_server_answers(const char *)
{
    return false;
}

bool wayland_compositor_answers(const char *, const char *)
{
    return false;
}
