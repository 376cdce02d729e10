// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Entries that bring their own way of starting, except on Windows: desktop entries.

#include "os/own_start.h"

#include "os/desktop_entry_start.h"

bool brings_its_own_start(const std::string &utf8_path)
{
    return is_desktop_entry_path(utf8_path);
}
