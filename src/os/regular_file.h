// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Whether a path names a regular file: asked of every line of a profile as it is loaded, so it
// costs one system call and no conversion beyond the caller's UTF-8. One implementation per OS
// (regular_file_posix.cpp, regular_file_win.cpp), chosen by the build. No Qt in this interface.

// Whether utf8_path (UTF-8, NUL-terminated) names an existing regular file, symbolic links
// followed; a relative path is taken against the working directory. False when the system
// cannot tell.
bool names_regular_file(const char *utf8_path);
