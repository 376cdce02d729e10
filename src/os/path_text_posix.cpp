// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// POSIX file names are bytes: a backslash is a character of a name and letter case counts (a
// case-insensitive file system is the exception, and says so only when asked on disk).

#include "os/path_text.h"

bool same_path_text(const std::string &utf8_a, const std::string &utf8_b)
{
    return utf8_a == utf8_b;
}
