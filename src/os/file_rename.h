// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Renaming a file without ever replacing another: QFile::rename checks for the new name first
// and, should the system refuse the rename, falls back to copying into the new name truncated,
// so a file that appears under that name in between can be overwritten. One implementation per
// OS (file_rename_posix.cpp, file_rename_win.cpp), chosen by the build; no Qt in this interface.

#include <string>

struct RenameResult {
    bool ok = false;
    int error_code = 0;  // errno on POSIX, GetLastError() on Windows; 0 on success
    std::string message; // the system's description of error_code, UTF-8
};

// Renames the file at from to to (UTF-8 paths). Fails, touching nothing, when anything exists
// at to, or when the file system offers no rename that is sure to refuse that.
RenameResult rename_no_replace(const std::string &from, const std::string &to);
