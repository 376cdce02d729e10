// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// libFuzzer target for the desktop entries of profiles. The input is a profile name; any name a
// profile file can have (valid UTF-8 without NUL, CR, LF or "/") is written as a desktop entry
// in memory and read back as a desktop reads it: GKeyFile, then the Exec line's %% undone and
// split by g_shell_parse_argv, as GDesktopAppInfo does. The command must be exactly
// [program, --run, name], and Path what it was given; so must Name and Comment, for every name
// that an entry file can hold (no control character).

#include "os/desktop_entry.h"

#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, const std::string &name, const std::string &text)
{
    std::fprintf(stderr, "desktop entry: %s for the name \"%s\":\n%s\n", what, name.c_str(),
                 text.c_str());
    std::abort();
}

bool is_profile_file_name(const std::string &name)
{
    if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr))
        return false;
    return name.find_first_of(std::string("\0\r\n/", 4)) == std::string::npos;
}

std::string string_value(GKeyFile *file, const char *key)
{
    gchar *value = g_key_file_get_string(file, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
    std::string text = value ? value : "<missing>";
    g_free(value);
    return text;
}

// The Exec line's field codes expanded as GDesktopAppInfo expands them for an entry started
// without files; false when it holds any but %%.
bool expand_field_codes(const std::string &exec, std::string *command)
{
    for (size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] == '%' && i + 1 < exec.size()) {
            if (exec[++i] != '%')
                return false;
        }
        *command += exec[i];
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string name(reinterpret_cast<const char *>(data), size);
    if (!is_profile_file_name(name))
        return 0;
    ProfileShortcut shortcut;
    shortcut.profile_name = name;
    shortcut.executable = "/opt/Simple Dovrant $1/bin/simple-dovrant";
    shortcut.working_directory = "/home/a \"b\"/100%";
    shortcut.comment = "Start the programs of profile '" + name + "'";
    const std::vector<std::string> expected = {shortcut.executable, "--run", name};

    for (const ShortcutPlace place : {ShortcutPlace::ApplicationsMenu, ShortcutPlace::Login}) {
        const std::string text = desktop_entry_text(place, shortcut);
        GKeyFile *file = g_key_file_new();
        if (!g_key_file_load_from_data(file, text.data(), text.size(), G_KEY_FILE_NONE, nullptr))
            fail("GKeyFile cannot read the entry", name, text);
        // A name with a control character is never written to a file (add_shortcut refuses
        // it); its command line must still come back whole.
        if (desktop_entry_can_hold(name) && string_value(file, G_KEY_FILE_DESKTOP_KEY_NAME) != name)
            fail("Name is read back otherwise", name, text);
        if (desktop_entry_can_hold(name) && string_value(file, G_KEY_FILE_DESKTOP_KEY_COMMENT) !=
                                                "Start the programs of profile '" + name + "'")
            fail("Comment is read back otherwise", name, text);
        if (string_value(file, G_KEY_FILE_DESKTOP_KEY_PATH) != shortcut.working_directory)
            fail("Path is read back otherwise", name, text);

        std::string command;
        if (!expand_field_codes(string_value(file, G_KEY_FILE_DESKTOP_KEY_EXEC), &command))
            fail("Exec holds a field code", name, text);
        gint argc = 0;
        gchar **argv = nullptr;
        if (!g_shell_parse_argv(command.c_str(), &argc, &argv, nullptr))
            fail("Exec does not split", name, text);
        const std::vector<std::string> arguments(argv, argv + argc);
        g_strfreev(argv);
        if (arguments != expected)
            fail("Exec splits into other arguments", name, text);
        g_key_file_free(file);
    }
    return 0;
}
