// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// The window, as the program's executable reaches it: a module of the program (a shared
// library in its own library folder, beside the executable on Windows) loaded only when the
// window or a box is asked for, so that the command line runs on Qt Core alone.

class QString;

// Loads the window's module, runs the window and returns the process's exit status; 1, with
// a line on standard error, when the module cannot be loaded.
int run_window_module(int &argc, char **argv);

// The command line's failure box (FailureBox in command_line.h), shown by the window's module;
// when the module cannot be loaded, a line on standard error says so and nothing is shown.
void show_failure_box_of_window_module(int &argc, char **argv, const QString &title,
                                       const QString &text);
