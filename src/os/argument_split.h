// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The arguments an entry's program gets, as the user writes them. On Linux they are written as
// on a desktop entry's Exec line and split as GLib's g_shell_parse_argv splits them: quotes and
// backslashes as a shell reads them, but no shell runs, and nothing is expanded
// (argument_split_glib.cpp). On Windows they are appended to the command line as written, and the
// program splits them itself; the split shown is the one most programs make (CommandLineToArgvW,
// argument_split_win.cpp). No Qt in this interface.

#include <string>
#include <vector>

struct ArgumentSplit {
    bool ok = true;
    // The arguments, UTF-8, in their order (empty for empty or blank text).
    std::vector<std::string> arguments;
    // Why the text cannot be split (an unmatched quote, a backslash at its end), in the
    // system library's words, UTF-8; empty when ok.
    std::string error;
};

ArgumentSplit split_arguments(const std::string &utf8_text);
