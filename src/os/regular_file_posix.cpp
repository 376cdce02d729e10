// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Whether a path names a regular file, on POSIX systems: one stat(), which follows symbolic
// links, on the path's bytes as they stand.

#include "os/regular_file.h"

#include <sys/stat.h>

bool names_regular_file(const char *utf8_path)
{
    struct stat status;
    return ::stat(utf8_path, &status) == 0 && S_ISREG(status.st_mode);
}
