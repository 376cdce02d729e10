// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The icon a program file carries in its own resources (a Windows program's first icon), as
// pixels, for the launch list where the system's shell gives it no picture for the file (as
// wine's does for every file). Read with ExtractIconExW on Windows (program_icon_win.cpp);
// where programs carry no icons, none is read (program_icon_none.cpp). No Qt and no OS types in
// this interface.

#include <cstdint>
#include <string>
#include <vector>

struct ProgramIconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb; // width * height pixels, row by row, 0xAARRGGBB, alpha
                                     // not premultiplied
};

// The images, at the small and the large size the system draws icons at, of the icon in the
// program file at utf8_path (UTF-8), else of the system's icon for an application; empty when
// neither can be read, and always where programs carry no icons.
std::vector<ProgramIconImage> read_program_icon(const std::string &utf8_path);
