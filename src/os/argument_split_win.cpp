// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Arguments as most Windows programs split their command line: by CommandLineToArgvW.

#include "os/argument_split.h"
#include "os/win_text.h"

#include <shellapi.h>

ArgumentSplit split_arguments(const std::string &utf8_text)
{
    ArgumentSplit split;
    if (utf8_text.find_first_not_of(" \t\n\r\f\v") == std::string::npos)
        return split;
    // The program's name comes first on a command line, and is read by other rules: a stand-in
    // takes its place.
    std::wstring wide;
    if (!to_wide(utf8_text, &wide)) {
        split.ok = false;
        split.error = system_message(ERROR_NO_UNICODE_TRANSLATION);
        return split;
    }
    const std::wstring line = L"x " + wide;
    int count = 0;
    LPWSTR *argv = CommandLineToArgvW(line.c_str(), &count);
    if (!argv) {
        split.ok = false;
        split.error = system_message(GetLastError());
        return split;
    }
    for (int i = 1; i < count; ++i)
        split.arguments.push_back(to_utf8(argv[i]));
    LocalFree(argv);
    return split;
}
