// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Whether a folder's file names are compared without letter case, so that "Work.txt" and
// "work.txt" are one file there. One implementation per OS (folder_case_posix.cpp,
// folder_case_win.cpp), chosen by the build; no Qt in this interface.

#include <string>

// Whether the folder utf8_folder (UTF-8) takes a name in other letter case for the same file:
// always on Windows; on POSIX systems as the folder answers (a FAT or exFAT drive, a folder
// with case folding on ext4), asked by looking a name of it up in other case. False when the
// folder cannot tell.
bool folder_ignores_case(const std::string &utf8_folder);
