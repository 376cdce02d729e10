// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Where the running program's executable is, so that it can find the files installed beside
// it. One implementation per OS (executable_path_posix.cpp, executable_path_win.cpp). No Qt and
// no OS types in this interface.

#include <string>

// The absolute path of the folder holding the running executable, in UTF-8, symbolic links
// resolved; empty when the system cannot tell.
std::string executable_folder_utf8();
