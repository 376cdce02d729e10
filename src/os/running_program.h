// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Whether the program of an entry runs already, for the entries started only when it does not.
// One implementation per system: the process table of /proc on Linux
// (running_program_posix.cpp), the processes of the session on Windows
// (running_program_win.cpp). No Qt in this interface.

#include <string>

// Whether a process of this user (on Windows: of this session) other than the caller runs the
// program file at utf8_path (UTF-8; a relative path is taken against the working directory).
//
// On Linux a process runs it when its executable (/proc/PID/exe) is that file, symbolic links
// and hard links alike (the same device and inode); for a script, which runs as its
// interpreter, when its interpreter was given the file as its script: the process's executable
// is the interpreter of the script's "#!" line (for "#!/usr/bin/env NAME", a program whose name
// begins with NAME), and its argument after the interpreter's own (argv[1], or argv[2] when
// the "#!" line gives the interpreter an argument) is the file, relative to that process's
// working directory. On Windows when its image path (QueryFullProcessImageNameW) is the file's
// full path, compared without letter case.
//
// False when the file is not there, or the processes cannot be listed. Reads the process table
// once: a few milliseconds with hundreds of processes.
bool program_runs(const std::string &utf8_path);
