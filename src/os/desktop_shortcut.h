// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// A profile on the desktop: an entry in the applications menu and one that starts it at login,
// each running this program's command line `<executable> --run <name>`, which starts the
// profile with the delay its file holds when it runs (entries made by earlier versions also
// pass `--delay <seconds>`, and keep working as they are). One implementation per OS, chosen
// by the build: freedesktop desktop entries (desktop_shortcut_xdg.cpp) and shell shortcuts
// (desktop_shortcut_win.cpp). No Qt and no OS types in this interface; every text is UTF-8.

#include <string>

enum class ShortcutPlace {
    ApplicationsMenu, // $XDG_DATA_HOME/applications; the Start Menu's Programs folder
    Login,            // $XDG_CONFIG_HOME/autostart; the Startup folder
};

// What an entry starts: the profile named profile_name, by executable (an absolute path), in
// working_directory (absolute), where its profiles folder is. On Windows the shortcut holds
// both paths with backslashes, whichever separators they are given with. comment is what the
// entry says it does (a desktop entry's Comment, a shortcut's description), in the program's
// language.
struct ProfileShortcut {
    std::string profile_name;
    std::string executable;
    std::string working_directory;
    std::string comment;
};

struct ShortcutResult {
    bool ok = false;
    std::string message; // on failure the reason, as the system words it
    // On Windows: the failure is another program's shortcut of that name (message then says so
    // in English, for the caller to word in the program's language).
    bool taken = false;
};

// Whether the system calls ApplicationsMenu the Start menu (Windows), rather than the
// applications menu (freedesktop desktops): what the user is offered is named by it.
bool applications_menu_is_start_menu();

// The file that holds the entry of profile_name at place, whether it exists or not; empty when
// the folder of place cannot be found (no home folder).
std::string shortcut_path(ShortcutPlace place, const std::string &profile_name);

// Whether the entry file of profile_name exists at place (on Windows: and is a profile's, not
// another program's shortcut of the same name, which add_shortcut and remove_shortcut leave).
bool shortcut_exists(ShortcutPlace place, const std::string &profile_name);

// Writes the entry of shortcut.profile_name at place, replacing the one there, as a whole or
// not at all; the folder is created when missing. Fails for what the OS's entries cannot hold
// (on freedesktop desktops, control characters such as a tab in the name, and at login what
// systemd's converter of login entries would hand on changed: $, ` or \ in the name or the
// program's path, the name "~", % or \ in the working directory).
ShortcutResult add_shortcut(ShortcutPlace place, const ProfileShortcut &shortcut);

// Removes the entry of profile_name at place; an entry that is not there is no failure.
ShortcutResult remove_shortcut(ShortcutPlace place, const std::string &profile_name);
