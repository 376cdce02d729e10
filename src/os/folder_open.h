// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Opening a folder in the desktop's file manager the way the desktop itself does, without a
// helper program such as xdg-open. On the freedesktop.org desktops that is GIO's default
// handler of the folder (folder_open_gio.cpp): the application that mimeapps.list makes the
// default for inode/directory, else one whose desktop entry takes it, started as a desktop entry
// is. Where the system's own call serves (Windows, folder_open_none.cpp), nothing is tried here
// and the caller uses it. No Qt and no OS types in this interface.

#include <string>

// Starts the desktop's default file manager on the folder at utf8_path (UTF-8, absolute).
// True once it has been started; false when no handler could be found or started, when GIO
// cannot be loaded, and always where the system's own call is to be used instead.
bool open_folder_with_desktop_handler(const std::string &utf8_path);
