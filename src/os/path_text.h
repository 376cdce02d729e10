// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Whether two paths, as written, name one file the way the system compares names: on Windows
// either separator is one and letter case does not count (NTFS and FAT compare names so); on
// POSIX systems the text must be the same. One implementation per OS (path_text_posix.cpp,
// path_text_win.cpp), chosen by the build; no Qt in this interface.

#include <string>

// Whether utf8_a and utf8_b (UTF-8) are written as one path: nothing is looked up on disk.
bool same_path_text(const std::string &utf8_a, const std::string &utf8_b);
