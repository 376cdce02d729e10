// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The Recycle Bin: the shell names the file it made there.

#include "os/trash_place.h"
#include "os/win_text.h"

#include <windows.h>

bool is_in_trash(const std::string &utf8_location)
{
    std::wstring location;
    if (utf8_location.empty() || !to_wide(utf8_location, &location))
        return false;
    // Accepts "C:\a" and "\\server\share" but not "C:a", which depends on the drive's current
    // directory; the size test keeps index 2 in range.
    const bool absolute = location.size() > 2 &&
                          ((location[1] == L':' && (location[2] == L'\\' || location[2] == L'/')) ||
                           location.compare(0, 2, L"\\\\") == 0);
    // A folder passes too, since only the existence of attributes is tested.
    return absolute && GetFileAttributesW(location.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool trash_takes_name(const std::string &)
{
    return true;
}

TrashName system_trash_name()
{
    return TrashName::RecycleBin;
}
