// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Whether a path names a regular file, on Windows: the path converted from UTF-8 to UTF-16 by
// the standard library, which also follows symbolic links and junctions.

#include "os/regular_file.h"

#include <filesystem>
#include <system_error>

bool names_regular_file(const char *utf8_path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::u8path(utf8_path), ec);
}
