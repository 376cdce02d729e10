// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Windows compares file names without letter case on every file system it mounts (per-folder
// case sensitivity exists only for WSL's folders, which no profiles folder is).

#include "os/folder_case.h"

bool folder_ignores_case(const std::string &)
{
    return true;
}
