// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Where the system's own call opens folders (Windows: the shell, through QDesktopServices),
// there is nothing to try first.

#include "os/folder_open.h"

bool open_folder_with_desktop_handler(const std::string &)
{
    return false;
}
