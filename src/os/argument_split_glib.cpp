// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Arguments split as a desktop entry's Exec line is, by GLib.

#include "os/argument_split.h"

#include <glib.h>

ArgumentSplit split_arguments(const std::string &utf8_text)
{
    ArgumentSplit split;
    // GLib refuses text that holds nothing but white space; that is no arguments.
    if (utf8_text.find_first_not_of(" \t\n\r\f\v") == std::string::npos)
        return split;
    gchar **argv = nullptr;
    GError *error = nullptr;
    if (!g_shell_parse_argv(utf8_text.c_str(), nullptr, &argv, &error)) {
        split.ok = false;
        split.error = error ? error->message : "";
        g_clear_error(&error);
        return split;
    }
    for (gchar **argument = argv; *argument; ++argument)
        split.arguments.emplace_back(*argument);
    g_strfreev(argv);
    return split;
}
