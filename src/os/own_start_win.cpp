// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Entries that bring their own way of starting, on Windows: shortcuts, whatever the letter case
// of their ".lnk".

#include "os/own_start.h"

bool brings_its_own_start(const std::string &utf8_path)
{
    static const char kEnding[] = ".lnk";
    const size_t length = sizeof kEnding - 1;
    if (utf8_path.size() <= length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        const char c = utf8_path[utf8_path.size() - length + i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kEnding[i])
            return false;
    }
    return true;
}
