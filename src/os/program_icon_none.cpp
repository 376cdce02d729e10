// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Where programs carry no icons of their own (the freedesktop.org desktops, where the icon
// theme has them), no program's icon is read.

#include "os/program_icon.h"

std::vector<ProgramIconImage> read_program_icon(const std::string &)
{
    return {};
}
