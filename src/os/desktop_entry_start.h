// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Starting a freedesktop.org desktop entry (a ".desktop" file) the way the desktop's menu
// starts it: its Exec line with its arguments, in its Path, in a terminal when it asks for
// one. Behind start_detached (process_start.h), which hands such paths here; one
// implementation, through GIO's GDesktopAppInfo (desktop_entry_start_gio.cpp), on every system
// but Windows. No Qt and no OS types in this interface.

#include "os/process_start.h"

#include <string>

// Whether start_detached starts utf8_path as a desktop entry: its name ends in ".desktop".
bool is_desktop_entry_path(const std::string &utf8_path);

// Starts the application of the desktop entry at utf8_path (UTF-8; a relative path is taken
// against the working directory) without waiting for it. Only a Type=Application entry that
// is not hidden and whose TryExec and Exec programs exist is started; no files are passed to
// it. The program gets the caller's environment, with what a desktop launch adds
// (GIO_LAUNCHED_DESKTOP_FILE and GIO_LAUNCHED_DESKTOP_FILE_PID), only the standard streams, a
// session of its own, default signals and an empty signal mask, and is collected when it exits.
// A failure carries the system's errno where there is one (ENOENT for a missing entry file,
// program or working directory; EACCES for a program that cannot be executed), and ENOEXEC
// with a message in words for an entry that is not a launchable application.
StartResult start_desktop_entry(const std::string &utf8_path);
