// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// How the desktop's applications menu shows a freedesktop.org desktop entry (a ".desktop"
// file): its application's name and icon, for the launch list to show them beside the entry's
// path. Read through GIO's GDesktopAppInfo (desktop_entry_look_gio.cpp), which loads GIO on the
// first call; where there are no desktop entries (Windows), no path has a look
// (desktop_entry_look_none.cpp). No Qt and no OS types in this interface.

#include <string>

struct DesktopEntryLook {
    bool found = false;    // utf8_path is a desktop entry that GIO reads as an application's
    std::string name;      // the application's name, in the user's language (UTF-8)
    std::string icon;      // its Icon key as written: a name in the icon theme, or a file's
                           // absolute path; empty when it has none
    std::string icon_file; // the image file icon names outside any icon theme, as the desktop
                           // finds it (find_unthemed_icon); empty when there is none
};

// The image file that an Icon key names outside the icon theme, where a desktop looks once the
// theme has no icon of that name: the file itself for an absolute path; for a plain name, the
// first of NAME.png, NAME.svg, NAME.xpm and NAME itself in the pixmaps folder of each of
// $XDG_DATA_DIRS (/usr/local/share and /usr/share when unset), then in /usr/share/pixmaps, as
// XTerm's Icon=mini.xterm names /usr/share/pixmaps/mini.xterm.xpm. Empty when there is no such
// regular file, for any other key (a relative path, or one holding a '/'), and where there are
// no desktop entries (Windows).
std::string find_unthemed_icon(const std::string &icon);

// The look of the desktop entry at utf8_path (UTF-8; relative to the working directory when
// relative). Not found for a path that does not end in ".desktop" (decided without touching
// the file system or loading GIO), for an entry GIO does not take as an application's (hidden
// by a missing TryExec program, not a key file, no such file), and when GIO cannot be loaded.
DesktopEntryLook read_desktop_entry_look(const std::string &utf8_path);
