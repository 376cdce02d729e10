// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The freedesktop desktop entry of a profile, as text (desktop_shortcut_xdg.cpp). Exposed for
// the tests and the fuzzer, which read it back with GLib as a desktop would.

#include "os/desktop_shortcut.h"

#include <string>
#include <vector>

// Whether text can be a string value of a desktop entry: it holds no control character, which
// no value may hold, escaped or not (desktop-file-validate refuses the entry, and GKeyFile
// drops those that are white space from a value's start). add_shortcut refuses the others.
bool desktop_entry_can_hold(const std::string &text);

// The desktop-file id's file name of the entry of profile_name:
// "org.dovrant.SimpleDovrant.Profile-<encoded>.desktop", every byte of the name outside
// [A-Za-z0-9] written as _XX (upper-case hex), so that each name has a file of its own. When
// that, or the name of the unit systemd's converter of login entries makes of it, would be
// longer than the 255 bytes a file name may have, <encoded> is the first 160 bytes of the
// encoded name, '-' and 32 hex digits of the name's SHA-256.
std::string desktop_entry_file_name(const std::string &profile_name);

// One argument of an Exec key as freedesktop.org's desktop entry format has it: quoted with
// double quotes unless it holds only characters that need none, with ", `, $ and \ escaped by a
// backslash inside the quotes, and every % written as %%. The key file's own string escapes
// come on top of this, when the key is written.
std::string desktop_exec_argument(const std::string &argument);

// The arguments of the Exec key of shortcut: executable, --run, name.
std::vector<std::string> desktop_exec_arguments(const ProfileShortcut &shortcut);

// The whole entry for place (the applications menu's has Categories), written by GKeyFile.
std::string desktop_entry_text(ShortcutPlace place, const ProfileShortcut &shortcut);
