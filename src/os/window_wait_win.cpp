// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Waiting for a started program's window on Windows.

#include "os/window_wait.h"

WindowWaitSupport window_wait_support()
{
    // Every interactive session has a desktop whose windows can be listed.
    return WindowWaitSupport::available;
}
