// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Windows compares file names without letter case, as CompareStringOrdinal does with its
// case flag (the file systems' own upper-case table, no locale), and takes / for \.

#include "os/path_text.h"
#include "os/win_text.h"

#include <algorithm>

namespace {

bool native_wide(const std::string &utf8, std::wstring *wide)
{
    if (!to_wide(utf8, wide))
        return false;
    std::replace(wide->begin(), wide->end(), L'/', L'\\');
    return true;
}

} // namespace

bool same_path_text(const std::string &utf8_a, const std::string &utf8_b)
{
    std::wstring a;
    std::wstring b;
    if (!native_wide(utf8_a, &a) || !native_wide(utf8_b, &b))
        return utf8_a == utf8_b;
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}
