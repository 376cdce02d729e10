// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The program's command line: start a profile without the window (--run NAME [--delay
// SECONDS]), list the profiles (--list), --help and --version. The window and the command line
// share the profile reader and the launch engine. Qt Core only: the box that reports --run's
// failures to a person is shown by the caller, through the window's module.

class QString;

// Shows a critical box titled title with text to a person, and returns once it is closed.
// argc and argv are the program's, for the application that shows it; it is made there when
// none exists, and may be left in place where destroying it could hang (Qt 5.15 on Wayland),
// for the caller to end the process without its teardown.
using FailureBox = void (*)(int &argc, char **argv, const QString &title, const QString &text);

// Whether the arguments ask for the command line rather than the window: any argument but
// Qt's own options (-platform, -style, ...). Looks at the bytes only; call before any
// application object exists.
bool wants_command_line(int argc, char **argv);

// Carries out the command line and returns the process's exit status: 0 when everything asked
// for was done; 1 when a program of the profile could not be started or a line was skipped;
// 2 for a usage error or a profile that is missing or cannot be read; 128 plus the signal's
// number when a stop request ended the launch. Makes a QCoreApplication unless an application
// object exists already, which is then used throughout; the one it made is gone before
// show_box is called (the started programs then left to the system to collect), which is only
// when a person on a display must hear of failures or of a profile missing or unreadable.
int run_command_line(int &argc, char **argv, FailureBox show_box);
