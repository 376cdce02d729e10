// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Where the launch list holds no desktop entries (Windows): no path has a menu's look.

#include "os/desktop_entry_look.h"

DesktopEntryLook read_desktop_entry_look(const std::string &)
{
    return DesktopEntryLook();
}

std::string find_unthemed_icon(const std::string &)
{
    return std::string();
}
