// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The Windows side of desktop_shortcut.h, exposed for its test (tests/windows).

#include <string>

// argument quoted for a command line as CommandLineToArgvW splits it: as it is when it holds
// no white space or quote and is not empty; otherwise in double quotes, each quote preceded by
// a backslash and every backslash before a quote or the closing quote doubled.
std::wstring windows_argument(const std::wstring &argument);
