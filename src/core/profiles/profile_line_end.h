// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The line end profile files are written with, chosen when the program is built: CR LF where
// Windows programs expect it, LF everywhere else. Kept apart from profile_format.h and free of
// Qt so that the Windows tests, which are built without Qt, check the very constant the
// program writes with.

inline constexpr char kPosixLineEnd[] = "\n";
inline constexpr char kWindowsLineEnd[] = "\r\n";
#ifdef _WIN32
inline constexpr const char *kProfileLineEnd = kWindowsLineEnd;
#else
inline constexpr const char *kProfileLineEnd = kPosixLineEnd;
#endif
