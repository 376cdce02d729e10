// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#include "os/executable_path.h"

#include "os/win_text.h"

std::string executable_folder_utf8()
{
    // The path can be longer than MAX_PATH: grow the buffer until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return std::string();
        // A full buffer means a cut path: 260 characters returned for a buffer of 260 asks again
        // with 520.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        if (path.size() >= 32768)
            return std::string();
        path.resize(path.size() * 2);
    }
    const size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return std::string();
    std::string folder = to_utf8(path.substr(0, separator));
    for (char &c : folder) {
        if (c == '\\')
            c = '/';
    }
    return folder;
}
