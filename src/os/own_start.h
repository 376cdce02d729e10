// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Entries that bring their own way of starting: a freedesktop.org desktop entry (a path ending
// in ".desktop", except on Windows) or a Windows shortcut (a path ending in ".lnk", in any
// letter case, on Windows only), which start_detached (process_start.h) starts as the desktop
// does, with the arguments and the working folder the file itself gives. Decided by the path
// alone, without touching the file. One implementation per OS (own_start_posix.cpp,
// own_start_win.cpp). No Qt in this interface.

#include <string>

// Whether the entry at utf8_path (UTF-8) starts with the arguments and folder its own file
// gives, so that no start options of the launcher's apply to it.
bool brings_its_own_start(const std::string &utf8_path);
