// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "os/executable_path.h"

#include <climits>

#include <unistd.h>

std::string executable_folder_utf8()
{
    // Linux names the executable in /proc/self/exe; elsewhere nothing is found and the caller
    // falls back on its own search.
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || size_t(length) >= sizeof buffer)
        return std::string();
    const std::string path(buffer, size_t(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}
