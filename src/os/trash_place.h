// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The system's Trash: what the system calls it, and whether a file the Trash reports as moved
// really lies in it. One implementation per OS (trash_place_posix.cpp, trash_place_win.cpp),
// chosen by the build; no Qt in this interface.

#include <string>

// Whether utf8_location (UTF-8), where a move to the Trash says it put a file, is a file inside
// a Trash from which a file manager can restore it: on freedesktop systems an absolute path in
// the files/ folder of a Trash ($XDG_DATA_HOME/Trash, or .Trash-$uid or .Trash/$uid at the top
// of a drive) with its info/<name>.trashinfo beside; on Windows an absolute path that exists.
bool is_in_trash(const std::string &utf8_location);

// Whether a file named utf8_name (its last component, UTF-8) can go to the Trash at all. On
// freedesktop systems its information file, the name with "-NNNN.trashinfo" at worst, must fit
// in a file name: Qt 5.15 otherwise tries ever longer names and never returns. True on Windows.
bool trash_takes_name(const std::string &utf8_name);

// The name the system's desktop gives its Trash, which the window's texts use.
enum class TrashName {
    Trash,      // freedesktop desktops, as their file managers name it
    RecycleBin, // Windows
};
TrashName system_trash_name();
